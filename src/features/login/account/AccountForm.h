#pragma once

#include <functional>

#include "features/login/account/FormRules.h"
#include "gui/Widget.h"

namespace gui {
class CursorTextField;
}

/// The behaviour of the forms in which something is typed. The account forms' layouts name the fields "userName",
/// "passWord", "repeated" and "email"; their `submit` is called only with input that has passed the checks.
namespace login {

void bindNewAccountForm(core::Context& context, gui::Widget& form,
                        std::function<void(const Credentials&, const std::string& email)> submit);
void bindLoginForm(core::Context& context, gui::Widget& form, std::function<void(const Credentials&)> submit);
void bindRecoveryForm(core::Context& context, gui::Widget& form,
                      std::function<void(const std::string& userName)> submit);

/// Gives the form's field its placeholder, and lifts the form by `keyboardLift` while the keyboard is up.
gui::Ref<gui::CursorTextField> setUpField(core::Context& context, gui::Widget& form, gui::Key field,
                                          int placeholderText, float keyboardLift);
/// Typing past the field's length says so, at most twice a second.
void toastWhenTooLong(core::Context& context, gui::Widget& form, std::string_view field);

} // namespace login
