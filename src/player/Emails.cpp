/*
 * Keeps the mails in a map by id, with a vector of pointers into that map for the display order.
 * Server replies and local edits change the record, repair the order where it may have shifted,
 * and then raise `changed`. The pointers survive other inserts and erasures because std::map does
 * not move its elements. A record therefore has to leave the vector before it leaves the map.
 */
#include "player/Emails.h"

#include <algorithm>

#include "core/Context.h"
#include "protocol/email.pb.h"
#include "protocol/transcode.pb.h"

namespace player {
namespace {

template <class Record>
PlayerEmail& storeHeading(std::map<Id, PlayerEmail>& mails, const Record& record) {
    PlayerEmail& mail = mails[record.id()];
    mail.id = record.id();
    mail.tite = record.tite();
    mail.time = record.time();
    mail.state = record.state();
    mail.sender = record.sender();
    mail.type = record.type();
    return mail;
}

bool listedAbove(const PlayerEmail* first, const PlayerEmail* second) {
    return Emails::scroEmailList(*first, *second);
}

} // namespace

Emails::Emails(core::Context& context) {
    context.socket.bind<proto::email::STCGetEmails>(proto::code::EMAIL_GET_EMAILS, [this](const auto& list) {
        m_listed.clear();
        m_byId.clear();
        hasList = true;
        // The map was emptied first, so a fresh list also drops the content and awards that
        // earlier details had filled in.
        for (const auto& record : list.emails()) storeHeading(m_byId, record).hasAdjunct = record.hasadjunct();
        for (const auto& [id, mail] : m_byId) m_listed.push_back(&mail);
        std::ranges::sort(m_listed, listedAbove);
        changed();
    });
    context.socket.bind<proto::email::STCGetEmailsInfo>(proto::code::EMAIL_GET_EMAIL_INFO, [this](const auto& details) {
        // The lookup has to come before storeHeading, whose operator[] creates a missing record
        // and would make a new mail look known.
        const auto known = m_byId.find(details.id());
        const bool isNew = known == m_byId.end();
        const bool heldAdjunct = !isNew && known->second.hasAdjunct;
        PlayerEmail& mail = storeHeading(m_byId, details);
        mail.content = details.content();
        mail.award.clear();
        for (const auto& item : details.award()) mail.award.push_back({item.type(), item.value(), item.subvalue()});
        place(mail);
        changed();
        detailsArrived(mail, isNew, heldAdjunct);
    });
}

void Emails::markRead(Id id) {
    const auto found = m_byId.find(id);
    if (found == m_byId.end() || found->second.state == proto::email::MARK_READ) return;
    found->second.state = proto::email::MARK_READ;
    place(found->second);
    changed();
}

void Emails::remove(Id id) {
    const auto found = m_byId.find(id);
    if (found == m_byId.end()) return;
    unlist(found->second);
    m_byId.erase(found);
    changed();
}

void Emails::takeAttachments(Id id) {
    const auto found = m_byId.find(id);
    if (found == m_byId.end()) return;
    found->second.hasAdjunct = false;
    found->second.award.clear();
    changed();
}

// Raises no `changed`, unlike the edits above.
void Emails::clear() {
    m_listed.clear();
    m_byId.clear();
    hasList = false;
}

bool Emails::getIsHaveUnReadMail() const {
    // Unread mails sort to the front, so the first entry answers for the whole list.
    return !m_listed.empty() && m_listed.front()->state == proto::email::UNREAD;
}

bool Emails::scroEmailList(const PlayerEmail& first, const PlayerEmail& second) {
    const bool firstUnread = first.state == proto::email::UNREAD;
    const bool secondUnread = second.state == proto::email::UNREAD;
    if (firstUnread != secondUnread) return firstUnread;
    if (first.time != second.time) return first.time > second.time;
    if (first.tite != second.tite) return first.tite > second.tite;
    return first.id > second.id;
}

void Emails::place(const PlayerEmail& mail) {
    unlist(mail);
    m_listed.insert(std::ranges::upper_bound(m_listed, &mail, listedAbove), &mail);
}

void Emails::unlist(const PlayerEmail& mail) {
    // Searches by address, not by order: markRead and the details handler have already changed the
    // sort fields, so a binary search could miss the entry.
    if (const auto found = std::ranges::find(m_listed, &mail); found != m_listed.end()) m_listed.erase(found);
}

} // namespace player
