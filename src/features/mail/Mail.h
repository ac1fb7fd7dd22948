#pragma once

#include "base/Connection.h"
#include "base/Signal.h"
#include "engine/Ref.h"
#include "player/Emails.h"

namespace core {
struct Context;
}

namespace player {
class Player;
}

namespace mail {

class EmailShowView;
class EmailView;

/// The mailbox, served on its route, and the mail replies, which update the mirror whether it is open or not.
class Mail {
public:
    Mail(core::Context& context, player::Player& player);

    /// Each is empty unless it is on screen.
    engine::Ref<EmailView> panel() const;
    engine::Ref<EmailShowView> detail() const;

    /// A mail has arrived unasked. The auction house hears of it.
    base::Signal<> newMailCome;

private:
    void create();
    void showEmailInfoBtn(player::Id id);
    void showCurEmail(bool hasAdjunct);
    void closeCurEmail();
    void revSTCGetEmailsInfo(bool isNew, bool heldAdjunct);
    void sendCTSGetEmails();

    core::Context& m_context;
    player::Player& m_player;
    engine::Ref<EmailView> m_panel;
    engine::Ref<EmailShowView> m_detail;
    player::Id m_curId = 0;
    base::Connection m_onDetails;
};

} // namespace mail
