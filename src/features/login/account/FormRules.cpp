#include "features/login/account/FormRules.h"

#include <algorithm>
#include <cctype>

namespace login {
namespace {

constexpr int kBadUserName = 1000011;
constexpr int kBadPassword = 1000012;
constexpr int kPasswordsDiffer = 1000015;
constexpr int kBadEmail = 1000016;

bool hasAllowedLength(std::string_view text) {
    return text.size() >= 6 && text.size() <= 10;
}

} // namespace

Complaint checkUserName(std::string_view userName) {
    return hasAllowedLength(userName) ? Complaint() : kBadUserName;
}

Complaint checkLogin(const Credentials& account) {
    if (const auto complaint = checkUserName(account.userName)) return complaint;
    if (account.userName == Accounts::kGuestKey) return kUserNameTaken;
    return hasAllowedLength(account.passWord) ? Complaint() : kBadPassword;
}

Complaint checkNewAccount(const Credentials& account, std::string_view repeatedPassword, std::string_view email) {
    if (const auto complaint = checkLogin(account)) return complaint;
    if (repeatedPassword != account.passWord) return kPasswordsDiffer;
    return isRightEmail(email) ? Complaint() : kBadEmail;
}

bool isRightEmail(std::string_view text) {
    const auto at = text.find('@');
    if (text.size() < 6 || at == 0 || at == text.npos) return false;
    const std::string_view domain = text.substr(at + 1);
    const auto stops = std::ranges::count(domain, '.');
    return std::ranges::all_of(text.substr(0, at), [](unsigned char c) { return std::isalnum(c) || c == '_'; }) &&
           stops >= 1 && stops <= 3 && !domain.starts_with('.') && !domain.ends_with('.') &&
           domain.find("..") == domain.npos && domain.find('@') == domain.npos;
}

} // namespace login
