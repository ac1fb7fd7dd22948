#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "base/Signal.h"
#include "engine/Ref.h"

namespace gui {
class Root;
}
namespace proto::error {
class ExceptionRes;
}

namespace core {

struct Context;

/// The modal message with one button, of which one stands at a time; the confirm panel; and the server's refusals.
class SystemAlert {
public:
    using Callback = std::function<void()>;

    explicit SystemAlert(Context& context);

    /// Dropped while another alert stands. `onOk` runs once the alert is gone, and not if its scene goes first.
    void show(std::string message, Callback onOk = {}, std::string okbtnName = {});
    void newByMsg(int textId);
    /// For an alert that is the player's only way on (to reconnect, back to login): it waits for a standing one and
    /// comes back after a scene change, until it is answered or the player is logged out.
    void insist(std::string message, Callback onOk = {}, std::string okbtnName = {});
    bool hasAlert() const;

    /// A question with a cancel and an OK button. Any number may stand; the callback runs before the panel goes.
    /// `view` is a box 500 wide with the question in 3991, cancel 3988 and OK 3989. Returns the panel while it stands.
    engine::Ref<gui::Root> showOkTipsView(std::string question, Callback onCancel, Callback onOk,
                                          std::string_view view = "newSource/newExchange.json");

    /// The server refused the request of this code, and its text has been shown.
    base::Signal<int> requestRefused;

private:
    struct Alert {
        std::string message;
        Callback onOk;
        std::string okbtnName;
    };

    engine::Ref<gui::Root> openModal(std::string_view layout);
    void showInsistent();
    void showException(const proto::error::ExceptionRes& report);

    Context& m_context;
    engine::Ref<gui::Root> m_alert;
    std::deque<Alert> m_insistent;
    base::Connection m_onLogout;
    base::Connection m_eachFrame;
};

} // namespace core
