#include "features/login/account/AccountService.h"

#include <algorithm>

#include "core/Context.h"
#include "features/login/account/FormRules.h"
#include "platform/Http.h"

namespace login {
namespace {

using Look = core::MyLoadingBar::Look;

constexpr int kRegistrationRefusedText = 6003177;
constexpr int kLoginRefusedText = 1000059;
constexpr int kGiftRedeemedText = 6003102;

const GameServer& recommendedOf(const std::vector<GameServer>& servers) {
    if (const auto best = std::ranges::find(servers, 3, &GameServer::status); best != servers.end()) return *best;
    for (const int status : {2, 1}) {
        const auto last = std::ranges::find(servers.rbegin(), servers.rend(), status, &GameServer::status);
        if (last != servers.rend()) return *last;
    }
    return servers.front();
}

int recoveryTextOf(int status) {
    switch (status) {
        case 0: return 1000054;  // Sent.
        case 11: return 1000055; // No such account.
        case 12: return 1000056; // It has no e-mail address.
        default: return 1000057;
    }
}

int giftRefusalTextOf(int result) {
    switch (result) {
        case 0: return 6003103; // No such code.
        case 1: return 6003178; // Expired.
        case 4: return 6003184; // Used.
        default: return 6003179;
    }
}

} // namespace

void AccountService::ask(const Query& query, Spinner spinner, Answer answer) {
    if (spinner) m_context.spinner.showLoadingBar(*spinner);
    m_context.platform.http.get(query.address(), [this, spinner, answer](bool success, const std::string& body) {
        if (spinner) m_context.spinner.hideLoadingBar();
        answer(success ? std::optional(body) : std::nullopt);
    });
}

void AccountService::askForObject(const Query& query, Spinner spinner, std::function<void(const Fields&)> handler) {
    ask(query, spinner, [this, handler](const auto& body) {
        const auto reply = readObject(body.value_or(""));
        reply ? handler(*reply) : m_context.alerts.newByMsg(kRequestFailedText);
    });
}

void AccountService::useServerList(std::vector<GameServer> servers) {
    serverList = std::move(servers);
    const bool isListed = accounts.server && std::ranges::count(serverList, accounts.server->id, &GameServer::id) > 0;
    chooseServer(isListed ? accounts.server->id : recommendedOf(serverList).id);
}

void AccountService::chooseServer(std::optional<int> id) {
    if (!id) return;
    const auto listed = std::ranges::find(serverList, id, &GameServer::id);
    if (listed == serverList.end()) return;
    accounts.server = *listed;
    choiceChanged();
}

void AccountService::chooseAccount(const Credentials& account) {
    accounts.current = account;
    choiceChanged();
}

void AccountService::registerAccount(Credentials account, const std::string& email) {
    askForObject(endpoint.registration(account, email), Look::LoggingIn, [this, account](const Fields& reply) {
        if (reply.number("loginState") == 3) return m_context.alerts.newByMsg(kUserNameTaken);
        if (reply.number("loginState") == 5) return m_context.alerts.newByMsg(kRegistrationRefusedText);
        if (reply.text("uuid").empty()) return m_context.alerts.newByMsg(kRequestFailedText);
        accept(account, reply);
    });
}

void AccountService::checkAccount(Credentials account) {
    askForObject(endpoint.accountCheck(account), Look::LoggingIn, [this, account](const Fields& reply) {
        if (reply.number("loginState") == 1) return m_context.alerts.newByMsg(kLoginRefusedText);
        if (reply.number("loginState") != 0) return m_context.alerts.show("登录失败");
        accept(account, reply);
        getLastLoginData();
    });
}

void AccountService::accept(Credentials account, const Fields& reply) {
    account.takeUuid(reply);
    accounts.adopt(account);
    accountAccepted();
    choiceChanged();
}

void AccountService::recoverPassword(const std::string& userName) {
    askForObject(endpoint.passwordRecovery(userName), Look::Plain, [this](const Fields& reply) {
        m_context.alerts.newByMsg(recoveryTextOf(reply.number("status").value_or(-1)));
    });
}

void AccountService::getLastLoginData() {
    if (accounts.isHaveSaveLastLoginXml) return;
    ask(endpoint.lastServers(), Look::LoggingIn, [this](const auto& body) {
        const auto played = readArray(body.value_or(""));
        if (!played) return;
        accounts.isHaveSaveLastLoginXml = true;
        if (const auto id = lastServerOf(*played)) chooseServer(*id);
    });
}

void AccountService::bindGuest(Credentials account, const std::string& email, const std::string& roleName) {
    ask(endpoint.guestBinding(account, email), std::nullopt, [this, account, roleName](const auto& body) {
        if (!body) return m_context.alerts.show("绑定失败");
        const Fields reply = readObject(*body).value_or(Fields());
        switch (reply.number("bindState").value_or(-1)) {
            case 0: {
                m_context.alerts.show("绑定成功");
                Credentials bound{account.userName, account.passWord};
                bound.takeUuid(reply);
                accounts.adoptForGuest(bound, roleName);
                return accountAccepted();
            }
            case 1: return m_context.alerts.show("该游客已绑定账号:" + reply.text("uuid"));
            case 2: return m_context.alerts.show("服务器异常");
            case 3: return m_context.alerts.show("账号已存在");
        }
    });
}

void AccountService::redeemGiftCode(const std::string& code, Spinner spinner, std::function<void()> onOffline) {
    ask(endpoint.giftCode(code), spinner, [this, onOffline](const auto& body) {
        if (!body) return m_context.alerts.show(m_context.texts.getbyKey(kRequestFailedText), onOffline);
        // An answer that is no JSON is an unknown result, not a lost connection.
        const auto reply = readObject(*body);
        const int result = reply ? reply->number("result").value_or(-1) : -1;
        if (result == 3) return m_context.toasts.create(m_context.texts.getbyKey(kGiftRedeemedText));
        m_context.alerts.newByMsg(giftRefusalTextOf(result));
    });
}

} // namespace login
