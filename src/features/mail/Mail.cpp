/*
 * Opens the mailbox on its route and turns the server's mail replies into changes of the player's
 * mirror. A tapped mail is shown at once if its text is in the mirror; otherwise it is requested,
 * and m_curId remembers which one until the details arrive. The replies are handled with or
 * without the views, so each use of a view first checks that it is running.
 */
#include "features/mail/Mail.h"

#include "core/Context.h"
#include "core/routes/Social.h"
#include "features/mail/EmailShowView.h"
#include "features/mail/EmailView.h"
#include "gui/WhileRunning.h"
#include "player/Player.h"
#include "protocol/ah.pb.h"
#include "protocol/email.pb.h"
#include "protocol/transcode.pb.h"

namespace mail {
namespace {

constexpr int kNewMailText = 5000007;

} // namespace

Mail::Mail(core::Context& context, player::Player& player) : m_context(context), m_player(player) {
    context.navigator.on<core::route::Mailbox>([this] { create(); });
    m_onDetails = player.emails.detailsArrived.connect(
        [this](const player::PlayerEmail&, bool isNew, bool heldAdjunct) { revSTCGetEmailsInfo(isNew, heldAdjunct); });
    // Each reply names the mails that have gone, and only those leave the mirror.
    context.socket.bind<proto::email::STCRemove>(proto::code::EMAIL_REMOVE, [this](const auto& reply) {
        if (reply.id().empty()) return;
        // The ids are used twice: to question the selection and then to remove the mails.
        const std::vector<player::Id> ids(reply.id().begin(), reply.id().end());
        // The selection ends once its mails are gone, so the delete button sees what is left.
        const bool endsSelection = m_panel.isRunning() && m_panel->selectionHoldsAny(ids);
        // The selection has been questioned by now, since the panel drops ids that have left the
        // mirror and could no longer tell that it held them.
        for (const player::Id id : ids) m_player.emails.remove(id);
        if (m_panel.isRunning()) m_panel->removed(endsSelection);
    });
    context.socket.bind<proto::email::STCGetAdjunct>(proto::code::EMAIL_GET_ADJUNCT, [this](const auto& reply) {
        // Attachments without a skill card have no item or one with id 0, and then no card is
        // added.
        if (reply.has_item() && reply.item().id() != 0) {
            player::PlayerSkillCard card;
            card.id = reply.item().id();
            card.templateId = reply.item().armingid();
            card.grade = reply.item().grade();
            card.patch = reply.item().patch();
            card.star = reply.item().star();
            m_player.cards.addPlayerSkillCard(card);
            m_player.cards.changed(player::Collections::Change::SkillCards);
        }
        m_player.emails.takeAttachments(reply.id());
        // The player may have opened another mail since asking, so the button goes only if the
        // open one is the mail of the reply.
        if (m_detail.isRunning() && m_detail->mailId() == reply.id()) m_detail->attachmentsTaken();
    });
    context.socket.bind<proto::ah::STCSkillCardInEmail>(proto::code::AH_SKILLEMAIL, [this](const auto& reply) {
        if (m_detail.isRunning()) m_detail->getSpecilAwardInfoCall(reply);
    });
}

engine::Ref<EmailView> Mail::panel() const {
    return gui::whileRunning(m_panel);
}

engine::Ref<EmailShowView> Mail::detail() const {
    return gui::whileRunning(m_detail);
}

void Mail::create() {
    // Whatever is left of an earlier opening goes first, so there is one panel and no detail above
    // it.
    m_detail.remove();
    m_panel.remove();
    m_panel = m_context.engine.runningScene()->add<EmailView>(m_context, m_player.emails,
                                                              [this](player::Id id) { showEmailInfoBtn(id); });
    m_panel->setCloseFun([this] {
        m_detail.remove();
        // Zero means that no mail is awaited: details that arrive after closing then open nothing.
        m_curId = 0;
    });
    // The list of this login is asked for once; after that the mirror follows every mail message.
    if (!m_player.emails.hasList) sendCTSGetEmails();
}

void Mail::showEmailInfoBtn(player::Id id) {
    const auto found = m_player.emails.byId().find(id);
    if (found == m_player.emails.byId().end()) return;
    m_curId = id;
    // The text is missing until the details have been fetched, so the first opening goes by way of
    // the server and later ones don't.
    if (!found->second.content) {
        proto::email::CTSGetEmailInfo request;
        request.set_id(id);
        m_context.socket.send(proto::code::EMAIL_GET_EMAIL_INFO, request);
        return;
    }
    showCurEmail(found->second.hasAdjunct);
}

void Mail::showCurEmail(bool hasAdjunct) {
    if (!m_panel.isRunning()) return;
    // Deletion isn't offered while a mail is open; closeCurEmail brings the button back.
    m_panel->setBtnEnable(false);
    m_detail.remove();
    m_detail = m_context.engine.runningScene()->add<EmailShowView>(m_context, m_player.emails, m_curId, hasAdjunct,
                                                                   [this] { closeCurEmail(); });
}

void Mail::closeCurEmail() {
    m_detail.remove();
    // The detail can close after the mailbox has gone, and then there is no list to restore.
    if (!m_panel.isRunning()) return;
    m_panel->setBtnEnable(true);
    // Setting the list anew lets the row show the envelope of a mail that has just been read.
    m_panel->showEamilList();
}

void Mail::revSTCGetEmailsInfo(bool isNew, bool heldAdjunct) {
    if (!isNew) {
        // The answer to the last opening, which the view shows with the flag that this mail held.
        if (m_curId != 0) showCurEmail(heldAdjunct);
        return;
    }
    m_context.toasts.create(m_context.texts.getbyKey(kNewMailText));
    newMailCome();
    // The list is asked for again, so that the mirror takes in the new mail.
    sendCTSGetEmails();
}

void Mail::sendCTSGetEmails() {
    proto::email::CTSGetEmails request;
    // The request covers the first page of the system mails.
    request.set_type(proto::email::SYSTEM);
    request.set_page(1);
    m_context.socket.send(proto::code::EMAIL_GET_EMAILS, request);
}

} // namespace mail
