#include "features/battle/hud/SpeechBubble.h"

#include "engine/Engine.h"
#include "features/battle/hud/HudTags.h"
#include "gui/Gui.h"
#include "tables/BattleDialogue.h"

namespace battle {
namespace {

/// The layout's picture is as high as it needs to be around no text.
void aoutSize(gui::Image& bubble, const gui::Label& label) {
    bubble.setSize(bubble.size().width, bubble.size().height + label.textSize().height);
}

} // namespace

gui::Ref<Actor> getTalkCard(const Roster& roster, const tables::BattleDialogue& line) {
    if (line.isNpc) return roster.getGeneralCardByID(line.generalId);
    return roster.find([&line](const Unit& unit) {
        return unit.pic == line.generalPic && static_cast<int>(unit.camp) == line.camp &&
               (line.generalId == 0 || line.generalId == unit.location);
    });
}

gui::Ref<gui::Widget> addSpeechBubble(engine::Node& parent, const std::string& text, Camp speaker, engine::Vec2 tail) {
    const auto root = gui::loadInto(parent, "newSource/talkKuang.json");
    const auto bubble = root->get<gui::Image>(hud::kBubble);
    const auto label = root->get<gui::Label>(hud::kBubbleText);
    label->setText(text);
    aoutSize(*bubble, *label);
    if (speaker == Camp::Right) {
        bubble->setFlippedX(true);
        bubble->setX(-bubble->position().x);
    }
    const float highest = parent.engine().screenSize().center().y - bubble->size().height;
    root->setPosition(tail.x, std::min(tail.y, highest));
    return root;
}

} // namespace battle
