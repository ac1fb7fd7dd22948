#pragma once

#include <optional>
#include <string_view>

#include "features/login/account/Accounts.h"

/// The checks of the account forms. Each gives the id of the text that says what is wrong first.
namespace login {

using Complaint = std::optional<int>;

/// Also what the server's refusal of a taken name says.
constexpr int kUserNameTaken = 1000060;

Complaint checkUserName(std::string_view userName);
Complaint checkLogin(const Credentials& account);
Complaint checkNewAccount(const Credentials& account, std::string_view repeatedPassword, std::string_view email);

bool isRightEmail(std::string_view text);

} // namespace login
