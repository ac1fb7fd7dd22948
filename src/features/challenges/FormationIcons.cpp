/*
 * Draws a lineup as two centred rows of icons, heroes and skill cards. The icons are made first,
 * with empty handles for those that could not be made, and the row function then decides whether
 * an empty one costs a place.
 */
#include "features/challenges/FormationIcons.h"

#include "core/Context.h"
#include "engine/Actions.h"
#include "gui/BitmapLabel.h"
#include "gui/Gui.h"
#include "protocol/battle.pb.h"
#include "widgets/LineupIcons.h"

namespace challenges {

namespace act = engine::act;

gui::Ref<gui::Widget> heroIcon(core::Context& context, const proto::battle::BattleGeneralGPB& hero, bool digitStars) {
    const auto icon = widgets::lineupHeroIcon(context, hero);
    // Three stars give "+2", and one star or none the bare icon. An empty icon also leaves here,
    // before anything is added to it.
    if (!icon || hero.star() <= 1) return icon;
    const std::string beyond = "+" + std::to_string(hero.star() - 1);
    if (digitStars) {
        // At the icon's top-right corner and small, as on the friend's card: at its middle the digits hide the face.
        const auto plus = icon->add<gui::BitmapLabel>(beyond, "fonts/Num1.fnt");
        plus->setPosition(24, 24);
        plus->setScale(0.45f);
        plus->setZ(50);
        // This cycle begins with the fade-in, so the digits must start unseen; the green label
        // below begins with the fade-out and starts visible.
        plus->setOpacity(0);
        plus->run(act::forever(act::sequence(act::fadeIn(1), act::fadeOut(1))));
        return icon;
    }
    const auto plus = icon->add<gui::Label>(beyond);
    plus->setColor({110, 240, 100});
    plus->setPosition(30, 30);
    plus->run(act::forever(act::sequence(act::fadeOut(1), act::fadeIn(1))));
    return icon;
}

void showIcons(gui::Widget& holder, const std::vector<gui::Ref<gui::Widget>>& icons, float y, float step, float scale,
               bool keepsGaps) {
    // The row is centred on the length of this list. For {a, empty, c} at step 100 the icons stand
    // at -100 and 100 with gaps kept, and at -50 and 50 without.
    std::vector<gui::Ref<gui::Widget>> shown;
    for (const auto& icon : icons) {
        if (icon || keepsGaps) shown.push_back(icon);
    }
    // The index moves on before an empty handle is skipped, which is what leaves its place open.
    for (int index = -1; const auto& icon : shown) {
        ++index;
        if (!icon) continue;
        icon->setScale(scale);
        icon->setPosition((static_cast<float>(index) - (std::ssize(shown) - 1) / 2.f) * step, y);
        holder.addChild(icon);
    }
}

void showFormation(core::Context& context, gui::Widget& holder, const proto::battle::BattleLineupGPB& lineup,
                   float heroesY, float cardsY, const FormationLook& look) {
    std::vector<gui::Ref<gui::Widget>> heroes, cards;
    for (const auto& place : lineup.location())
        heroes.push_back(heroIcon(context, place.battlegeneral(), look.digitStars));
    for (const auto& skillCard : lineup.skillcard()) cards.push_back(widgets::lineupCardIcon(context, skillCard));
    showIcons(holder, heroes, heroesY, look.step, look.scale, look.keepsGaps);
    showIcons(holder, cards, cardsY, look.step, look.scale, look.keepsGaps);
}

} // namespace challenges
