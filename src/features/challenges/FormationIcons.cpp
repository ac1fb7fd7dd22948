#include "features/challenges/FormationIcons.h"

#include "core/Context.h"
#include "engine/Actions.h"
#include "gui/Gui.h"
#include "protocol/battle.pb.h"
#include "widgets/LineupIcons.h"

namespace challenges {

namespace act = engine::act;

gui::Ref<gui::Widget> heroIcon(core::Context& context, const proto::battle::BattleGeneralGPB& hero) {
    const auto icon = widgets::lineupHeroIcon(context, hero);
    if (icon && hero.star() > 1) {
        const auto plus = icon->add<gui::Label>("+" + std::to_string(hero.star() - 1));
        plus->setColor({110, 240, 100});
        plus->setPosition(30, 30);
        plus->run(act::forever(act::sequence(act::fadeOut(1), act::fadeIn(1))));
    }
    return icon;
}

void showIcons(gui::Widget& holder, const std::vector<gui::Ref<gui::Widget>>& icons, float y, float step, float scale) {
    std::vector<gui::Ref<gui::Widget>> shown;
    for (const auto& icon : icons) {
        if (icon) shown.push_back(icon);
    }
    for (int index = 0; const auto& icon : shown) {
        icon->setScale(scale);
        icon->setPosition((static_cast<float>(index++) - (std::ssize(shown) - 1) / 2.f) * step, y);
        holder.addChild(icon);
    }
}

void showFormation(core::Context& context, gui::Widget& holder, const proto::battle::BattleLineupGPB& lineup,
                   float heroesY, float cardsY) {
    constexpr float kStep = 100, kScale = 0.85f;
    std::vector<gui::Ref<gui::Widget>> heroes, cards;
    for (const auto& place : lineup.location()) heroes.push_back(heroIcon(context, place.battlegeneral()));
    for (const auto& skillCard : lineup.skillcard()) cards.push_back(widgets::lineupCardIcon(context, skillCard));
    showIcons(holder, heroes, heroesY, kStep, kScale);
    showIcons(holder, cards, cardsY, kStep, kScale);
}

} // namespace challenges
