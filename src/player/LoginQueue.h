#pragma once

#include <deque>
#include <functional>

#include "base/Signal.h"

namespace core {
struct Context;
}

namespace player {

/// Asks the server for the rest of the account after a login, one request at a time, and then opens the city.
/// It knows only codes and requests: each feature binds the handlers of its own replies.
class LoginQueue {
public:
    explicit LoginQueue(core::Context& context);

    void start();
    void cancel();

    /// The queue has emptied and is about to open the city.
    base::Signal<> finishedBeforeCity;
    /// The queue has emptied while the city was already on screen, as it is for a player who has just taken a name.
    base::Signal<> finishedInCity;

private:
    struct Entry {
        int transId; ///< The code of the request, and of the reply that completes it.
        std::function<void()> transSend;
    };

    template <class Request>
    void add(int code, Request request);
    void refreshCTSData();
    void onReceived(int code);
    void proceed();
    void resend();
    void finish();
    void fail();

    core::Context& m_context;
    std::deque<Entry> m_entries;
    int m_curSendCount = 0;
    base::Connection m_watchdog;
    base::Connection m_onReceived;
};

} // namespace player
