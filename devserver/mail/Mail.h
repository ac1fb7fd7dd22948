#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Connection.h"
#include "devserver/Clock.h"
#include "devserver/state.pb.h"
#include "tables/Award.h"

namespace devserver {

struct Context;
class Population;
class Session;

/// Each account's mailbox: a few letters at the first look, a greeting from another player each day, and whatever
/// other features send. Attachments are granted when taken; a skill card travels as a card of its own.
class Mail {
public:
    Mail(Context& context, Population& population);

    struct Letter {
        std::string title;
        std::string sender;
        std::string content;
        std::vector<tables::Award> attachments{};
        /// Of a whole skill card, sent as an attachment of kind 60 that names the card.
        int cardTemplate = 0;
        /// A card that exists already, such as one coming back from the auction house: it travels as it is, with
        /// its own id, in place of a new card of `cardTemplate`.
        std::optional<proto::arming::ArmingGPB> card{};
    };

    /// Files the mail and, while its player is logged in, tells the client. Returns its id.
    std::int64_t deliver(state::Account& account, const Letter& letter);

private:
    state::Mailbox& mailboxOf(state::Account& account);
    state::Mail* find(state::Account& account, std::int64_t id);
    state::Mail& file(state::Mailbox& mailbox, const Letter& letter, Time time);
    void seed(state::Account& account);
    void greetDaily(Session& session);

    Context& m_context;
    Population& m_population;
    base::Connection m_onTick;
};

} // namespace devserver
