/*
 * Limits the length of the typed name and hands the text, read at the tap and not when the dialog
 * opens, to Guild::btnSureClick; of the two buttons, cancel alone removes the dialog here.
 */
#include "features/guild/create/GuildCreatView.h"

#include "core/BackKey.h"
#include "features/guild/Guild.h"
#include "features/guild/create/GuildCreateTags.h"
#include "gui/Gui.h"

namespace guild {

using namespace create::tag;

GuildCreatView::GuildCreatView(engine::Engine& engine, Guild& guild) : Popup(engine, "newSource/GuildCreateView.json") {
    const auto field = get<gui::CursorTextField>(kNameField);
    field->setMaxLength(Guild::kLongestName);
    get(kConfirm)->onTap([&guild, field] { guild.btnSureClick(field->text()); });
    get(kCancel)->onClick([this] { removeFromParent(); });
    core::backTaps(*this, {get(kCancel)});
}

} // namespace guild
