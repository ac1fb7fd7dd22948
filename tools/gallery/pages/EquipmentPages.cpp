/*
 * Fills the gallery with pages for the worn-equipment, strengthening and quick-equip screens. A
 * page is a callback that logs in with an edited account, navigates to a screen and taps on until
 * the wanted state shows, so the steps within one must stay in order. openSlot prepares the pages
 * about a single slot, and chooseSecond then picks from the list that is on screen. The
 * quick-equip pages use offerGear instead, which pushes an award from the dev server into the
 * running session.
 */
#include "../Pages.h"
#include "core/routes/Campaign.h"
#include "core/routes/Formation.h"
#include "devserver/Context.h"
#include "devserver/Server.h"
#include "devserver/account/Grant.h"
#include "features/equipment/quickequip/OneKeyTags.h"
#include "features/equipment/strengthen/ArmingStrengthenTags.h"
#include "features/equipment/worn/WornEquipmentTags.h"
#include "gui/ScrollView.h"
#include "player/Player.h"
#include "tables/Equipment.h"
#include "tables/HeroTemplate.h"
#include "tables/Tables.h"

namespace gallery {
namespace {

namespace worn = equipment::tag::worn;
namespace strengthen = equipment::tag::strengthen;
using support::Driver;

// Used for both the account and its first hero, so that the two levels agree.
constexpr int kLevel = 40;

/// The first hero wears the piece of the lowest quality of that slot, strengthened, and has every other weapon and
/// armour of its class, and every other piece of that slot, in the bag.
void openSlot(Driver& driver, int slot, int wornSlot = 1) {
    // slot is the one opened and wornSlot the one filled, and they may differ: openSlot(driver, 2)
    // puts a piece into slot 1 and opens slot 2, which this edit leaves alone.
    driver.logIn({.level = kLevel, .edit = [&driver, wornSlot](devserver::state::Account& account) {
                      auto& hero = account.mutable_heroes()->at(0);
                      hero.set_grade(kLevel);
                      const int heroClass = driver.tables().getGeneralDataByKey(hero.generalid())->soldierType;
                      bool isWorn = false;
                      for (const tables::Equipment& kind : driver.tables().equipDataInfo()) {
                          // Types 1 and 2 pass whatever wornSlot is; a higher type passes only if
                          // it is the worn one. With wornSlot 4 the bag gets types 1, 2 and 4, and
                          // type 3 is still left out, which the page for slot 3 relies on.
                          if (!kind.fits(heroClass) || (kind.type > 2 && kind.type != wornSlot)) continue;
                          auto& piece = *account.add_armings();
                          // The id comes from the server's database, and the hero's slot below
                          // refers to the piece by it, so it has to be set before the slot is.
                          piece.set_id(driver.server().context().database.newId());
                          piece.set_armingid(kind.id);
                          piece.set_type(proto::arming::ARMING_CARD);
                          piece.set_star(1);
                          piece.set_grade(kind.character == 2 ? 3 : 0);
                          // The first row of the right type in table order is the one worn, so the
                          // table's order decides the quality; later rows of that type stay in the
                          // bag.
                          if (kind.type != wornSlot || isWorn) continue;
                          isWorn = true;
                          // Replaces the grade of 3 or 0 given above.
                          piece.set_grade(7);
                          // Wearing is recorded twice, as the state of the piece and as its id in
                          // the hero's slot; the two have to be set together.
                          piece.set_state(1);
                          auto& slots = *hero.mutable_newarming();
                          // Only slots 1 and 4 are told apart here: any wornSlot other than 1
                          // lands in slot 4, so a new page that wears another type needs a branch
                          // of its own.
                          wornSlot == 1 ? slots.set_armingid1(piece.id()) : slots.set_armingid4(piece.id());
                      }
                  }});
    driver.context().navigator.go(core::route::WornEquipment{driver.account().heroes(0).id(), slot});
    driver.wait(0.5);
}

void chooseSecond(Driver& driver) {
    // The list must already be open and hold at least two pieces. For a filled slot that takes a
    // tap on kChange first; the page for the empty slot calls this right after openSlot.
    const auto list = driver.widget<gui::ScrollView>(worn::kList);
    driver.tapNode(list->content()->children().at(1));
    driver.wait(0.5);
}

/// Two pieces of class gear come in one award; the second waits while the first is offered, with its heroes listed.
void offerGear(Driver& driver, bool onStage) {
    // Heroes at the player's level, so that the gear fits them.
    driver.logIn({.level = 20, .edit = [](devserver::state::Account& account) {
                      for (auto& hero : *account.mutable_heroes()) hero.set_grade(20);
                  }});
    // The stage is entered before the award is pushed, and the wait lasts until its text is on
    // screen, so that the offer appears over the stage and not during the change of scene.
    if (onStage) {
        driver.context().navigator.go(core::route::EnterStage{1, 1});
        driver.waitUntil([&driver] { return driver.sees("前进"); });
    }
    // The gear is chosen for the class of the first placed hero, so the formation must have at
    // least one hero in it.
    const auto placed = driver.player().formations.placedHeroes();
    const int heroClass = driver.tables().getGeneralDataByKey(placed.front()->templateId)->soldierType;
    devserver::Grant grant(driver.server().context(), driver.account());
    for (const tables::Equipment& kind : driver.tables().equipDataInfo()) {
        if (kind.fits(heroClass) && kind.type <= 2 && kind.character == 2) grant.add(proto::award::ARMING, 1, kind.id);
    }
    // Pushed once, after the loop, so that the pieces arrive together; a push for each would make
    // separate awards.
    grant.push(driver.socket().session());
    driver.wait(0.5);
    // Takes the first offer, so the page ends on what follows it.
    driver.tap(equipment::tag::onekey::kWear);
    driver.wait(0.5);
}

void addEquipmentPages(Pages& pages) {
    pages["equipment-quick-equip"] = [](Driver& driver) { offerGear(driver, false); };
    pages["equipment-quick-equip-stage"] = [](Driver& driver) { offerGear(driver, true); };
    pages["equipment-worn"] = [](Driver& driver) { openSlot(driver, 1); };
    // A ring carries three attributes and the longest note.
    pages["equipment-worn-ring"] = [](Driver& driver) {
        // Both arguments are needed: with the default wornSlot of 1 no piece of type 4 would be
        // added, and the list would lack the second ring to choose.
        openSlot(driver, 4, 4);
        driver.tap(worn::kChange);
        driver.wait(0.5);
        chooseSecond(driver);
    };
    pages["equipment-swap"] = [](Driver& driver) {
        openSlot(driver, 1);
        driver.tap(worn::kChange);
        driver.wait(0.5);
        chooseSecond(driver);
    };
    pages["equipment-empty-slot"] = [](Driver& driver) {
        openSlot(driver, 2);
        chooseSecond(driver);
    };
    // Only weapons and armour are in the bag.
    pages["equipment-nothing-fits"] = [](Driver& driver) { openSlot(driver, 3); };
    pages["equipment-strengthen"] = [](Driver& driver) {
        openSlot(driver, 1);
        driver.tap(worn::kStrengthenWorn);
        driver.wait(0.5);
    };
    pages["equipment-strengthen-hammer"] = [](Driver& driver) {
        openSlot(driver, 1);
        driver.tap(worn::kStrengthenWorn);
        driver.wait(0.5);
        driver.tap(strengthen::kFiveTimes);
        // Much shorter than the half second elsewhere, so that the page ends early in what the tap
        // sets off.
        driver.wait(0.12);
    };
}

const PageFile equipmentPages(addEquipmentPages);

} // namespace
} // namespace gallery
