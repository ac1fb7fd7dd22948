#pragma once

#include <functional>

#include "features/login/account/FormRules.h"
#include "gui/Widget.h"

/// The behaviour of the forms in which an account is typed. Their layouts name the fields "userName", "passWord",
/// "repeated" and "email". `submit` is called only with input that has passed the checks.
namespace login {

void bindNewAccountForm(core::Context& context, gui::Widget& form,
                        std::function<void(const Credentials&, const std::string& email)> submit);
void bindLoginForm(core::Context& context, gui::Widget& form, std::function<void(const Credentials&)> submit);
void bindRecoveryForm(core::Context& context, gui::Widget& form,
                      std::function<void(const std::string& userName)> submit);

/// Typing past the field's length says so, at most twice a second.
void toastWhenTooLong(core::Context& context, gui::Widget& form, std::string_view field);

} // namespace login
