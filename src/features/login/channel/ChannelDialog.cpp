/*
 * Puts a modal popup on the running scene that asks for an account name and hands the outcome to
 * `onEnd`. The close button and the back key give an empty string, the login button gives the text
 * of the field.
 */
#include "features/login/channel/ChannelDialog.h"

#include "core/BackKey.h"
#include "core/Context.h"
#include "core/Layers.h"
#include "gui/Gui.h"
#include "widgets/Popup.h"

namespace login {

void showChannelDialog(core::Context& context, const std::string& title, const std::string& account,
                       std::function<void(const std::string&)> onEnd) {
    constexpr auto kName = "channelDialog";
    const auto scene = context.engine.runningScene();
    scene->childByName(kName).remove();

    const auto dialog = scene->add<widgets::Popup>("newSource/ChannelDialog.json");
    dialog->setName(kName);
    dialog->setZ(core::kModalZ);
    dialog->setTouchPriority(core::kAlertTouchPriority);
    dialog->setTextOf("title", title);
    const auto field = dialog->get<gui::CursorTextField>("field");
    field->setText(account);
    // The popup leaves the scene before `onEnd` runs, so the callback may open the dialog again at
    // once, as LocalStore does.
    const auto end = [dialog, onEnd](const std::string& name) {
        dialog->removeFromParent();
        onEnd(name);
    };
    dialog->get("close")->onClick([end] { end({}); });
    core::backTaps(*dialog, {dialog->get("close")});
    dialog->get("channelLogin")->onClick([end, field] {
        if (!field->text().empty()) end(field->text());
    });
}

} // namespace login
