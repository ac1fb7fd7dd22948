/*
 * Keeps each account's mailbox and serves the requests to list, read, collect from and remove its
 * mails. Other code sends through deliver(), which stores the letter with file() and tells the
 * player if online. seed() puts the first letters in a new mailbox, and must run before any other
 * mail is added, since the list takes its order from the order of storing. A tick adds one
 * greeting a day from a resident. An attached card lives in the mail itself until it is collected,
 * apart from the award lines that describe it.
 */
#include "devserver/mail/Mail.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "devserver/Context.h"
#include "devserver/account/Grant.h"
#include "devserver/population/Population.h"
#include "protocol/ah.pb.h"
#include "protocol/email.pb.h"
#include "tables/SkillCard.h"
#include "tables/Tables.h"

namespace devserver {
namespace {

using namespace proto::email;
using tables::AwardType;

/// The source that marks an award block as a mail's attachments.
constexpr int kAttachmentSource = -5;
// Measured from the first tick that a session sees, not from the login request.
constexpr std::chrono::minutes kGreetingDelay{2};
constexpr std::chrono::hours kHour{1};
constexpr int kCardGrade = 2;
constexpr int kScrollItem = 786;  ///< The sweep scroll.
constexpr int kAuctionHouse = 32; ///< Its function id.

EmailsGPB headingOf(const state::Mail& mail) {
    const STCGetEmailsInfo& record = mail.record();
    EmailsGPB heading;
    heading.set_id(record.id());
    heading.set_tite(record.tite());
    heading.set_time(record.time());
    heading.set_state(record.state());
    heading.set_sender(record.sender());
    heading.set_type(record.type());
    heading.set_hasadjunct(mail.hasadjunct());
    return heading;
}

/// A card that the account holds nothing of, so that the mailed one stands alone in its collection.
int unheldCardTemplate(const tables::Tables& tables, const state::Account& account) {
    for (const tables::SkillCard& card : tables.skillCardDataInfo()) {
        const bool held = std::ranges::any_of(account.armings(), [&](const auto& arming) {
            return arming.type() == proto::arming::SKILL_CARD && arming.armingid() == card.id;
        });
        // Takes the first card in table order that is not an NPC card and not held.
        if (!card.isNpcCard && !held) return card.id;
    }
    // A template of 0 makes file() attach no card, so the letter still goes out when every card is
    // held.
    return 0;
}

} // namespace

Mail::Mail(Context& context, Population& population) : m_context(context), m_population(population) {
    context.socket.bind<CTSGetEmails>(proto::code::EMAIL_GET_EMAILS, [this](Session& session, const CTSGetEmails&) {
        state::Account& account = session.account();
        // The mailbox is seeded on its first listing or its first delivery, whichever comes
        // sooner.
        seed(account);
        STCGetEmails reply;
        reply.set_page(1);
        reply.set_totalpage(1);
        // The newest first, as a mailbox shows them.
        const auto& mails = mailboxOf(account).mails();
        for (auto mail = mails.rbegin(); mail != mails.rend(); ++mail) *reply.add_emails() = headingOf(*mail);
        session.reply(reply);
    });
    context.socket.bind<CTSGetEmailInfo>(proto::code::EMAIL_GET_EMAIL_INFO,
                                         [this](Session& session, const auto& request) {
                                             state::Mail* mail = find(session.account(), request.id());
                                             require(mail != nullptr, proto::error::EMAIL_NOT_EMAIL);
                                             // Another state is left as it is, so reading a mail
                                             // again changes nothing.
                                             if (mail->record().state() == UNREAD)
                                                 mail->mutable_record()->set_state(MARK_READ);
                                             STCGetEmailsInfo reply = mail->record();
                                             // The stored record keeps its award lines after
                                             // collection. They are taken out of this copy so that
                                             // the client does not offer them again.
                                             if (!mail->hasadjunct()) reply.clear_award();
                                             session.reply(reply);
                                         });
    context.socket.bind<CTSGetAdjunct>(proto::code::EMAIL_GET_ADJUNCT, [this](Session& session, const auto& request) {
        state::Account& account = session.account();
        state::Mail* mail = find(account, request.id());
        require(mail != nullptr, proto::error::EMAIL_NOT_EMAIL);
        require(mail->hasadjunct(), proto::error::EMAIL_NOT_HAS_ADJUNCT);
        Grant grant(m_context, account);
        bool grants = false;
        for (const auto& line : mail->record().award()) {
            // This line only points to the card by its id. The card itself is copied from the mail
            // below.
            if (line.type() == proto::award::SKILLCARD) continue;
            grant.add(static_cast<AwardType>(line.type()), line.value(), static_cast<int>(line.subvalue()));
            grants = true;
        }
        STCGetAdjunct reply;
        reply.set_id(request.id());
        AdjunctItem& item = *reply.mutable_item();
        item.set_id(0);
        if (mail->has_card()) {
            // The reference is to the copy now in the account, so it stays valid when the mail's
            // card is cleared further down.
            const proto::arming::ArmingGPB& card = *account.add_armings() = mail->card();
            item.set_id(card.id());
            item.set_armingid(card.armingid());
            item.set_grade(card.grade());
            item.set_patch(card.patch());
            item.set_star(card.star());
        }
        // Stops a second collection and allows the mail to be removed, which is refused while
        // attachments wait.
        mail->set_hasadjunct(false);
        mail->clear_card();
        // A mail with nothing but a card pushes no award; the client learns of the card from the
        // item in the reply.
        if (grants) grant.push(session, 0, kAttachmentSource);
        session.reply(reply);
    });
    context.socket.bind<CTSRemove>(proto::code::EMAIL_REMOVE, [this](Session& session, const CTSRemove& request) {
        auto& mails = *mailboxOf(session.account()).mutable_mails();
        const auto found =
            std::ranges::find_if(mails, [&](const auto& mail) { return mail.record().id() == request.id(); });
        require(found != mails.end(), proto::error::EMAIL_NOT_EMAIL);
        require(!found->hasadjunct(), proto::error::EMAIL_NOT_HAS_ADJUNCT);
        mails.erase(found);
        STCRemove reply;
        reply.add_id(request.id());
        session.reply(reply);
    });
    context.socket.bind<proto::ah::CTSSkillCardInEmail>(
        proto::code::AH_SKILLEMAIL, [this](Session& session, const auto& request) {
            const auto& mails = mailboxOf(session.account()).mails();
            // sb_value is matched with the id of the card, not of the mail. A collected card is no
            // longer found, as collecting clears it from the mail.
            const auto found = std::ranges::find_if(
                mails, [&](const auto& mail) { return mail.has_card() && mail.card().id() == request.sb_value(); });
            require(found != mails.end(), proto::error::PARAM);
            proto::ah::STCSkillCardInEmail reply;
            reply.set_armingid(found->card().armingid());
            reply.set_star(found->card().star());
            reply.set_grade(found->card().grade());
            session.reply(reply);
        });
    m_onTick = context.ticked.connect([this](Session& session) { greetDaily(session); });
}

std::int64_t Mail::deliver(state::Account& account, const Letter& letter) {
    // Without this, a later seeding would store its backdated letters after this one, and the list
    // would show them as newer.
    seed(account);
    const STCGetEmailsInfo& record = file(mailboxOf(account), letter, m_context.now()).record();
    // A new mail comes as its details, with no attachments until the list names them.
    if (m_context.sessions.isOnline(account.id())) {
        // Cleared on a copy, so the stored record keeps its attachments.
        STCGetEmailsInfo push = record;
        push.clear_award();
        m_context.sessions.push(account.id(), proto::code::EMAIL_GET_EMAIL_INFO, push);
    }
    return record.id();
}

// Appends without sorting, so callers must file letters in order of time. The time is passed in
// because seed() dates its letters in the past.
state::Mail& Mail::file(state::Mailbox& mailbox, const Letter& letter, Time time) {
    state::Mail& mail = *mailbox.add_mails();
    STCGetEmailsInfo& record = *mail.mutable_record();
    record.set_id(m_context.database.newId());
    record.set_tite(letter.title);
    record.set_time(time.time_since_epoch().count());
    record.set_state(UNREAD);
    record.set_sender(letter.sender);
    record.set_content(letter.content);
    record.set_type(SYSTEM);
    for (const tables::Award& attachment : letter.attachments) {
        auto& line = *record.add_award();
        line.set_type(attachment.type);
        line.set_value(attachment.value);
        line.set_subvalue(attachment.subValue);
    }
    // A letter may bring a finished card or a template to make one from. If it has both, the card
    // wins. A finished card keeps its id, while one made here gets a new id, one star and grade 2.
    if (letter.card || letter.cardTemplate != 0) {
        proto::arming::ArmingGPB& card = *mail.mutable_card();
        if (letter.card) {
            card = *letter.card;
            card.set_state(0);
        } else {
            card.set_id(m_context.database.newId());
            card.set_armingid(letter.cardTemplate);
            card.set_type(proto::arming::SKILL_CARD);
            card.set_grade(kCardGrade);
            card.set_star(1);
            card.set_patch(0);
        }
        auto& line = *record.add_award();
        line.set_type(proto::award::SKILLCARD);
        line.set_value(1);
        // Holds the card's own id and not its template, which is what the AH_SKILLEMAIL request
        // searches by.
        line.set_subvalue(card.id());
    }
    // Counts the card's line too, so a mail with just a card can be collected.
    mail.set_hasadjunct(record.award_size() > 0);
    return mail;
}

state::Mailbox& Mail::mailboxOf(state::Account& account) {
    return *account.mutable_mailbox();
}

state::Mail* Mail::find(state::Account& account, std::int64_t id) {
    for (state::Mail& mail : *mailboxOf(account).mutable_mails()) {
        if (mail.record().id() == id) return &mail;
    }
    return nullptr;
}

/// The letters that a new mailbox holds, the oldest first, hours apart.
void Mail::seed(state::Account& account) {
    state::Mailbox& mailbox = mailboxOf(account);
    if (mailbox.isseeded()) return;
    mailbox.set_isseeded(true);
    std::vector<Letter> letters{
        {"欢迎来到奥林匹斯",
         "众神议会",
         "年轻的英雄，欢迎你！\\n;愿诸神的荣光照耀你的征程。\\n;这是议会为你准备的一点心意。",
         {{proto::award::SILVER, 0, 20000}, {proto::award::GOLD, 0, 100}}},
        {"德尔斐的神谕", "神谕祭司", "神谕说：勇者将在第三次日出时遇见命运。\\n;好好准备吧。"},
    };
    // A card won at the auction tells of bidding, which only a player who can reach the auction house has done.
    const auto& opened = account.member().functionid();
    // Judged once, when the mailbox is seeded. A player who opens the auction house later does not
    // get this letter.
    if (std::ranges::find(opened, kAuctionHouse) != opened.end()) {
        letters.push_back({"拍卖行的包裹",
                           "赫尔墨斯商会",
                           "你在拍卖行竞得的技能卡已送达，请查收。",
                           {},
                           unheldCardTemplate(m_context.tables, account)});
    }
    letters.push_back(
        {"远征补给",
         "斯巴达军需官",
         "前线送来的补给，请收下。",
         {{proto::award::ATTACK_TOKEN, 0, 20}, {proto::award::SILVER, 0, 5000}, {proto::award::ITEM, kScrollItem, 2}}});
    const Time now = m_context.now();
    for (std::size_t index = 0; index < letters.size(); ++index) {
        // With four letters they are dated 4, 3, 2 and 1 hours ago; without the auction letter, 3,
        // 2 and 1. The newest is thus still older than a mail delivered right after.
        file(mailbox, letters[index], now - kHour * static_cast<int>(letters.size() - index));
    }
}

/// Another player writes once a day, a minute into a login.
void Mail::greetDaily(Session& session) {
    struct Login {
        std::optional<Time> since;
    };
    // Kept with the session, so a new session starts the wait again, while greetingday is in the
    // account and holds across sessions.
    auto& [since] = session.local<Login>();
    if (!since) since = m_context.now();
    state::Account& account = session.account();
    const int today = dayOf(m_context.now());
    if (m_context.now() - *since < kGreetingDelay || mailboxOf(account).greetingday() == today) return;
    // Returns before the day is marked, so a player who reaches grade 2 later the same day is
    // still greeted.
    if (account.member().grade() < 2) return;
    mailboxOf(account).set_greetingday(today);
    const auto& residents = m_population.residents();
    if (residents.empty()) return;
    // The day number picks the sender, so residents take turns: with 10 of them, day 20005 picks
    // index 5 and the next day index 6.
    const state::Resident& resident = residents[today % residents.size()];
    deliver(account, {"问候",
                      m_population.accountOf(resident).member().name(),
                      "今天也一起努力吧！送你一些体力，路上用。",
                      {{proto::award::ATTACK_TOKEN, 0, 10}}});
}

} // namespace devserver
