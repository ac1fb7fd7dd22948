#pragma once

#include "support/Driver.h"

namespace heroes {
class Heroes;
class HeroInfoView;
class HeroPageView;
} // namespace heroes

namespace support {

/// Takes from a new account what it is given for the hero screens: the larger potions, the stones, the tier pieces and
/// the fragments of a hero and a card.
void withoutGrowthMaterials(devserver::state::Account& account);

/// Opens the hero book and the hero detail by touch.
class HeroBooks {
public:
    explicit HeroBooks(Driver& driver) : m_driver(driver) {}

    heroes::Heroes& heroes();
    heroes::HeroPageView& book();
    heroes::HeroInfoView& detail();

    /// An account with as many heroes as the stand-in gives at that level, and potions of every kind.
    void logIn(int level, const std::function<void(devserver::state::Account&)>& edit = {});
    /// From the city's hero button.
    void openBook();
    /// Taps the summoned hero at that place in the book's order, on its page, and waits for the detail.
    void openDetail(int position);
    /// Taps the first hero in the book that is not summoned: one whose fragments are enough, or the last one, of which
    /// the player has none.
    void openSummon(bool withoutFragments);

private:
    Driver& m_driver;
};

} // namespace support
