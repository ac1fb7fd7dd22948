#pragma once

#include <string>

#include "gui/ScrollView.h"
#include "player/Player.h"
#include "support/Driver.h"

/// For the tests of the screens on which heroes and skill cards are dragged into place.
namespace support {

/// What a new account of level 15 holds: the first two heroes on the cells 2 and 7, others on 3, 8 and 9, and the
/// last on the bench; the first three cards in the slots 1 to 3, and the fourth in its list only.
struct StarterPlacements {
    static constexpr int kAthena = 600001;
    static constexpr int kOnCell7 = 600008;
    static constexpr int kBenched = 600032;
    static constexpr int kBolt = 501;
    static constexpr int kGolem = 508;
    static constexpr int kHeal = 506;
    static constexpr int kFire = 507;
};

inline player::HeroPtr heroOfTemplate(Driver& driver, int templateId) {
    return driver.player().cards.heroes().ofTemplate(templateId).at(0);
}

inline player::ArmingPtr cardOfTemplate(Driver& driver, int templateId) {
    return driver.player().cards.skillCards().ofTemplate(templateId).at(0);
}

/// The middle of the row of that id in a list of the screen, after scrolling to it.
inline engine::Vec2 rowCentre(const gui::Widget& screen, gui::Tag listTag, player::Id id) {
    const auto list = screen.get<gui::ScrollView>(listTag);
    const auto row = list->get(std::to_string(id));
    list->reveal(*row);
    return Driver::centreOf(row);
}

/// Drags and lets the card land or fly back.
inline void dropCard(Driver& driver, engine::Vec2 from, engine::Vec2 to) {
    driver.drag(from, to);
    driver.wait(0.3);
}

} // namespace support
