#include "features/login/account/AccountForm.h"

#include "core/Context.h"
#include "features/login/account/AccountFormTags.h"
#include "gui/CursorTextField.h"

namespace login {
namespace {

using namespace tag::form;

constexpr double kToastPause = 0.5;

struct FieldSetUp {
    std::string_view name;
    int placeholderText;
    float keyboardLift;
};

void setUp(core::Context& context, gui::Widget& form, std::initializer_list<FieldSetUp> fields) {
    for (const auto& [name, placeholderText, keyboardLift] : fields) {
        setUpField(context, form, name, placeholderText, keyboardLift);
    }
}

const std::string& valueOf(const gui::Widget& form, std::string_view field) {
    return form.get<gui::CursorTextField>(field)->text();
}

Credentials accountIn(const gui::Widget& form) {
    return {valueOf(form, "userName"), valueOf(form, "passWord")};
}

bool passes(core::Context& context, Complaint complaint) {
    if (complaint) context.alerts.newByMsg(*complaint);
    return !complaint;
}

} // namespace

void bindNewAccountForm(core::Context& context, gui::Widget& form,
                        std::function<void(const Credentials&, const std::string&)> submit) {
    setUp(context, form,
          {{"userName", 6003111, 0}, {"passWord", 6003112, 100}, {"repeated", 6003113, 150}, {"email", 6003114, 200}});
    for (const auto* field : {"userName", "passWord", "repeated", "email"}) toastWhenTooLong(context, form, field);
    form.get(kConfirm)->onClick([&context, &form, submit] {
        const Complaint complaint = checkNewAccount(accountIn(form), valueOf(form, "repeated"), valueOf(form, "email"));
        if (passes(context, complaint)) submit(accountIn(form), valueOf(form, "email"));
    });
}

void bindLoginForm(core::Context& context, gui::Widget& form, std::function<void(const Credentials&)> submit) {
    setUp(context, form, {{"userName", 6003115, 200}, {"passWord", 6003116, 250}});
    form.get(kConfirm)->onClick([&context, &form, submit] {
        if (passes(context, checkLogin(accountIn(form)))) submit(accountIn(form));
    });
}

void bindRecoveryForm(core::Context& context, gui::Widget& form, std::function<void(const std::string&)> submit) {
    setUp(context, form, {{"userName", 6003115, 250}});
    form.get(kConfirm)->onClick([&context, &form, submit] {
        if (passes(context, checkUserName(valueOf(form, "userName")))) submit(valueOf(form, "userName"));
    });
}

gui::Ref<gui::CursorTextField> setUpField(core::Context& context, gui::Widget& form, gui::Key field,
                                          int placeholderText, float keyboardLift) {
    const auto typed = form.get<gui::CursorTextField>(field);
    typed->setPlaceholder(context.texts.getbyKey(placeholderText));
    typed->avoidKeyboard(&form, keyboardLift);
    return typed;
}

void toastWhenTooLong(core::Context& context, gui::Widget& form, std::string_view field) {
    form.get<gui::CursorTextField>(field)->onTooLong([&context, quietUntil = std::make_shared<double>()] {
        if (context.engine.elapsed() < *quietUntil) return;
        *quietUntil = context.engine.elapsed() + kToastPause;
        context.toasts.create("输入字符超长");
    });
}

} // namespace login
