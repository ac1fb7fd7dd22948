/*
 * Shows one single-button alert at a time, keeps a queue of alerts that must be answered, and
 * turns the server's exception messages into either kind. `insist` puts an entry in the queue, and
 * `showInsistent`, called at once and again on each frame, passes the front entry to `show`
 * whenever no alert is running. An entry leaves the queue when its button is tapped or the player
 * logs out, so an alert that vanished with its scene comes up again. Confirm panels use the same
 * modal setup but stay outside this bookkeeping.
 */
#include "core/SystemAlert.h"

#include <algorithm>

#include "core/BackKey.h"
#include "core/Context.h"
#include "core/Layers.h"
#include "core/WindowTags.h"
#include "core/routes/Login.h"
#include "gui/Layout.h"
#include "gui/Root.h"
#include "protocol/error.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/TextTable.h"

namespace core {
namespace {

using namespace tag;

// Each parameter gets a line of its own: the text "A" with the parameters x and y becomes
// "A\nx\ny\n". A type that the table lacks is shown by its number.
std::string describe(const proto::error::ExceptionRes& report, const tables::Tables& tables) {
    const auto* known = tables.exceptionDataInfo().find(report.type());
    if (!known) return "not find exceptionId:" + std::to_string(report.type());
    std::string message = *known;
    if (!report.params().empty()) message += '\n';
    for (const auto& parameter : report.params()) message += parameter + '\n';
    return message;
}

} // namespace

// Logout empties the queue but leaves an alert that is already standing.
SystemAlert::SystemAlert(Context& context)
    : m_context(context),
      m_onLogout(context.session.loggedOut.connect([this] { m_insistent.clear(); })),
      m_eachFrame(context.engine.frameBegan.connect([this](float) { showInsistent(); })) {
    context.socket.bind<proto::error::ExceptionRes>(proto::code::EXCEPTION_MSG,
                                                    [this](const auto& report) { showException(report); });
}

void SystemAlert::show(std::string message, Callback onOk, std::string okbtnName) {
    if (hasAlert()) return;
    m_alert = openModal("newSource/SystemAlert.json");
    m_alert->setTextOf(kAlertMessage, std::move(message));
    if (!okbtnName.empty()) m_alert->setTextOf(kAlertOk, std::move(okbtnName));
    // The alert is removed before `onOk` runs, so the callback can show another one without
    // `hasAlert` dropping it.
    m_alert->get(kAlertOk)->onTap([this, onOk = std::move(onOk)] {
        m_alert.remove();
        if (onOk) onOk();
    });
    backTaps(*m_alert, {m_alert->get(kAlertOk)});
}

void SystemAlert::newByMsg(int textId) {
    show(m_context.texts.getbyKey(textId));
}

void SystemAlert::insist(std::string message, Callback onOk, std::string okbtnName) {
    // The text identifies an entry: a second one with the same text is dropped together with its
    // callback, even if that differs.
    if (std::ranges::count(m_insistent, message, &Alert::message) > 0) return;
    m_insistent.push_back({std::move(message), std::move(onOk), std::move(okbtnName)});
    showInsistent();
}

bool SystemAlert::hasAlert() const {
    return m_alert.isRunning();
}

engine::Ref<gui::Root> SystemAlert::showOkTipsView(std::string question, Callback onCancel, Callback onOk,
                                                   std::string_view view) {
    const auto panel = openModal("newSource/ConfirmPanel.json");
    // The view has to be loaded first, since it holds the widgets that the tags below look up.
    gui::loadInto(*panel, view)->setPlacement({.pin = gui::Vec2{0.5f, 0.5f}});
    panel->setTextOf(kConfirmQuestion, std::move(question));
    const auto answerWith = [panel](gui::Tag button, Callback callback) {
        panel->get(button)->onClick([panel, callback = std::move(callback)] {
            // An empty callback leaves a button that just closes the panel.
            if (callback) callback();
            panel->removeFromParent();
        });
    };
    answerWith(kConfirmCancel, std::move(onCancel));
    answerWith(kConfirmOk, std::move(onOk));
    backTaps(*panel, {panel->get(kConfirmCancel)});
    return panel;
}

engine::Ref<gui::Root> SystemAlert::openModal(std::string_view layout) {
    const auto root = m_context.engine.runningScene()->add<gui::Root>(layout);
    root->setZ(kModalZ);
    root->setTouchPriority(kAlertTouchPriority);
    return root;
}

void SystemAlert::showInsistent() {
    if (m_insistent.empty() || hasAlert()) return;
    const Alert& alert = m_insistent.front();
    // The lambda copies the text and the callback because `alert` refers into the queue, whose
    // entry is erased before `onOk` runs. Erasing by text also copes with a queue that a logout
    // has emptied meanwhile, where popping the front would be undefined.
    const auto answer = [this, message = alert.message, onOk = alert.onOk] {
        std::erase_if(m_insistent, [&](const Alert& waiting) { return waiting.message == message; });
        if (onOk) onOk();
    };
    show(alert.message, answer, alert.okbtnName);
}

void SystemAlert::showException(const proto::error::ExceptionRes& report) {
    const std::string message = describe(report, m_context.tables);
    // A connection whose member login was refused, for whatever reason, serves nothing, and nothing would log in again.
    const bool endsConnection = report.type() == proto::error::LOGIN || report.transid() == proto::code::MEMBER_LOGIN;
    // Nothing offers to reconnect after the client's own close, so the game cannot go on where it is.
    if (endsConnection && m_context.session.cityEntered) {
        insist(message, [this] { m_context.navigator.go(route::ReturnToLogin{}); });
    } else {
        show(message);
    }
    // The socket closes even before the city is entered, when the message is an ordinary alert.
    // Listeners to `requestRefused` come last and find it closed.
    if (endsConnection) m_context.socket.close();
    requestRefused(report.transid());
}

} // namespace core
