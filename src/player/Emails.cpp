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

} // namespace

Emails::Emails(core::Context& context) {
    context.socket.bind<proto::email::STCGetEmails>(proto::code::EMAIL_GET_EMAILS, [this](const auto& list) {
        byId.clear();
        hasList = true;
        for (const auto& record : list.emails()) storeHeading(byId, record).hasAdjunct = record.hasadjunct();
        changed();
    });
    context.socket.bind<proto::email::STCGetEmailsInfo>(proto::code::EMAIL_GET_EMAIL_INFO, [this](const auto& details) {
        const auto known = byId.find(details.id());
        const bool isNew = known == byId.end();
        const bool heldAdjunct = !isNew && known->second.hasAdjunct;
        PlayerEmail& mail = storeHeading(byId, details);
        mail.content = details.content();
        mail.award.clear();
        for (const auto& item : details.award()) mail.award.push_back({item.type(), item.value(), item.subvalue()});
        changed();
        detailsArrived(mail, isNew, heldAdjunct);
    });
}

void Emails::markRead(Id id) {
    const auto found = byId.find(id);
    if (found == byId.end() || found->second.state == proto::email::MARK_READ) return;
    found->second.state = proto::email::MARK_READ;
    changed();
}

void Emails::remove(Id id) {
    if (byId.erase(id) != 0) changed();
}

void Emails::takeAttachments(Id id) {
    const auto found = byId.find(id);
    if (found == byId.end()) return;
    found->second.hasAdjunct = false;
    found->second.award.clear();
    changed();
}

void Emails::clear() {
    byId.clear();
    hasList = false;
}

bool Emails::getIsHaveUnReadMail() const {
    return std::ranges::any_of(byId, [](const auto& entry) { return entry.second.state == proto::email::UNREAD; });
}

} // namespace player
