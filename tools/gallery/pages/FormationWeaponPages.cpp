/*
 * Adds the gallery pages of the hero weapon screen: its main view, help, and the upgrade and wash
 * panels. Each page starts with openWeapons, which logs in and opens the route for one fixed hero,
 * and then taps from the main view into a panel. The wash pages also confirm a dialog, so they end
 * after the wash has been asked for.
 */
#include "../Pages.h"
#include "core/routes/Formation.h"
#include "devserver/state.pb.h"
#include "features/formation/Formation.h"
#include "features/formation/weapon/HeroWeapon.h"
#include "features/formation/weapon/HeroWeaponTags.h"
#include "gui/ScrollView.h"

namespace gallery {
namespace {

using namespace formation::tag::weapon;
using support::Driver;

/// Bacchus has three weapons, two of them twins.
constexpr int kTwinsHero = 600008;

// An empty edit is handed to logIn as it is, which leaves the seeded account for the pages that
// need nothing special.
void openWeapons(Driver& driver, std::function<void(devserver::state::Account&)> edit = {}) {
    driver.logIn({.level = 30, .edit = std::move(edit)});
    driver.context().navigator.go(core::route::HeroWeapon{kTwinsHero});
    driver.wait(0.5);
}

void addFormationWeaponPages(Pages& pages) {
    pages["weapon-main"] = [](Driver& driver) { openWeapons(driver); };
    // Without the level-up's stones: their icon grey, what is held of them under it.
    pages["weapon-main-short"] = [](Driver& driver) {
        openWeapons(driver, [](devserver::state::Account& account) { account.mutable_items()->clear(); });
    };
    pages["weapon-help"] = [](Driver& driver) {
        openWeapons(driver);
        // The help is pushed and not tapped: no release follows, so it stays held while two frames
        // are run to draw it.
        driver.widget(kHelp)->injectPushDown(Driver::centreOf(driver.widget(kHelp)));
        driver.frames(2);
    };
    pages["weapon-skill-up"] = [](Driver& driver) {
        openWeapons(driver);
        driver.tap(kOpenSkillUpgrade);
        const auto grid = driver.widget<gui::ScrollView>(kSkillUpgradeGrid);
        // Picks the second entry of the grid, so the grid must have at least two.
        driver.tapNode(grid->content()->children().at(1));
        driver.wait(0.5);
    };
    pages["weapon-property-wash"] = [](Driver& driver) {
        openWeapons(driver);
        driver.tap(kOpenPropertyWash);
        // The first property line is chosen before the wash button is tapped, so that the wash has
        // a line to act on.
        driver.tapNode(driver.widget(kPropertyWashLines)->children().at(0));
        driver.tap(kWashProperties);
        // The button is found by its caption, which means confirm, so the dialog must be on screen
        // and the caption must match exactly.
        driver.tapText("确定");
        driver.wait(0.5);
    };
    pages["weapon-skill-wash"] = [](Driver& driver) {
        openWeapons(driver);
        driver.tap(kOpenSkillWash);
        driver.tap(kWashSkill);
        driver.tapText("确定");
        driver.wait(0.5);
    };
    pages["weapon-property-up"] = [](Driver& driver) {
        openWeapons(driver);
        driver.tap(kOpenPropertyUpgrade);
        driver.wait(0.3);
    };
}

const PageFile formationWeaponPages(addFormationWeaponPages);

} // namespace
} // namespace gallery
