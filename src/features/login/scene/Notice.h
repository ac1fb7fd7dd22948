#pragma once

#include <string>
#include <vector>

#include "base/Signal.h"

namespace core {
struct Context;
}

namespace login {

class AccountService;

/// The announcements, which open by themselves once in a run.
class Notice {
public:
    Notice(core::Context& context, AccountService& service) : m_context(context), m_service(service) {}

    /// Asks for them, unless they have been shown in this run.
    void sendHTTP();
    /// Opens the panel with those last received.
    void open();

    /// Also after a failure. Once they have been shown, they are not asked for again in this run.
    base::Signal<> answered;

private:
    struct Announcement {
        std::string announceName;
        std::string announceContent;
    };

    void revHttp(const std::string& body);

    core::Context& m_context;
    AccountService& m_service;
    std::vector<Announcement> m_announcements;
    bool m_hasBeenShown = false;
};

} // namespace login
