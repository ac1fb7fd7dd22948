#include "features/battle/hud/SpeechBubble.h"

#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "features/battle/hud/HudTags.h"
#include "gui/Gui.h"
#include "tables/BattleDialogue.h"

namespace battle {
namespace {

constexpr float kTopBar = 64;      ///< Its plate with the round and both camps' energy.
constexpr float kHeadShare = 0.3f; ///< Of a figure's height, from its top.
constexpr float kTailHeight = 10;  ///< Below the rim of the picture.
/// A short line is easier to read, a wide bubble covers less height.
constexpr float kTextWidths[]{220, 300, 380, 460};

} // namespace

gui::Ref<Actor> getTalkCard(const Roster& roster, const tables::BattleDialogue& line) {
    if (line.isNpc) return roster.getGeneralCardByID(line.generalId);
    return roster.find([&line](const Unit& unit) {
        return unit.pic == line.generalPic && static_cast<int>(unit.camp) == line.camp &&
               (line.generalId == 0 || line.generalId == unit.location);
    });
}

gui::Ref<Actor> getGuideSpeaker(const Roster& roster, const tables::BattleDialogue& line, bool isScripted) {
    if (isScripted) return roster.getGeneralCardByID(line.generalId);
    return roster.find([&line](const Unit& unit) { return unit.pic == line.generalPic; });
}

gui::Ref<gui::Widget> addSpeechBubble(engine::Node& parent, const std::string& text, const Roster& roster,
                                      const Actor& speaker, engine::Vec2 tail,
                                      std::span<const engine::Rect> alsoClear) {
    const auto root = gui::loadInto(parent, "newSource/talkKuang.json");
    const auto bubble = root->get<gui::Image>(hud::kBubble);
    const auto label = root->get<gui::Label>(hud::kBubbleText);
    label->setText(text);
    const engine::Size empty = bubble->size();
    const float rim = empty.width - label->size().width;
    const float nearEdge = bubble->position().x - empty.width / 2; // where the tail is
    const float side = speaker.data().camp == Camp::Right ? -1 : 1;
    bubble->setFlippedX(side < 0);

    // The heads on the field, the speaker's own too, and the bar over it, in the parent's space.
    const engine::Rect screen = engine::Rect::around({}, parent.engine().screenSize());
    std::vector<engine::Rect> keepClear{{screen.x, screen.top() - kTopBar, screen.width, kTopBar}};
    keepClear.insert(keepClear.end(), alsoClear.begin(), alsoClear.end());
    for (const auto& other : roster.all()) {
        if (!other->isShown() || other->isDead()) continue;
        const engine::Rect body = other->figureBounds();
        const engine::Vec2 corner = parent.toLocal({body.x, body.top() - body.height * kHeadShare});
        keepClear.push_back({corner.x, corner.y, body.width, body.height * kHeadShare});
    }
    const auto covered = [&](const engine::Rect& box) {
        float area = 0;
        for (const engine::Rect& clear : keepClear) {
            const engine::Rect shared = box.intersection(clear);
            area += shared.width * shared.height;
        }
        return area;
    };

    // Of the shapes that it may take, rising from the tail or hanging from it, the first that covers least.
    struct Shape {
        float textWidth = 0;
        bool hangs = false;
        engine::Size size;
        engine::Vec2 origin;
    };
    std::optional<Shape> best;
    float bestCover = 0;
    for (const float textWidth : kTextWidths) {
        label->setSize(textWidth, 0);
        const engine::Size size{textWidth + rim, empty.height + label->textSize().height};
        const float left = side > 0 ? nearEdge : -nearEdge - size.width;
        for (const bool hangs : {false, true}) {
            const engine::Vec2 origin{tail.x, hangs ? tail.y : std::min(tail.y, screen.top() - kTopBar - size.height)};
            const float cover =
                covered({origin.x + left, origin.y - (hangs ? size.height : 0), size.width, size.height});
            if (best && cover >= bestCover) continue;
            best = Shape{textWidth, hangs, size, origin};
            bestCover = cover;
        }
    }

    label->setSize(best->textWidth, 0);
    bubble->setSize(best->size);
    bubble->setPosition(side * (nearEdge + best->size.width / 2), best->hangs ? -best->size.height : 0);
    if (best->hangs) {
        bubble->setFlippedY(true);
        label->setY(label->position().y - kTailHeight);
    }
    root->setPosition(best->origin);
    return root;
}

} // namespace battle
