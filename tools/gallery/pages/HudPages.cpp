/*
 * Adds the gallery pages of the battle hud: the hand and its cards, aiming, the enemy's card, the
 * info and quit buttons, and the guides of the opening battle. Most pages start from onOffer,
 * which starts a prepared battle and waits until a card can be played; the guide and dialogue
 * pages start from inOpeningBattle, which needs no login. Touches are left down on purpose, so
 * that tips and arrows stay up when the page ends.
 */
#include "../Pages.h"
#include "engine/Input.h"
#include "features/battle/Battles.h"
#include "features/battle/hud/Cell.h"
#include "features/battle/hud/FightSkillCard.h"
#include "features/battle/hud/Hud.h"
#include "features/battle/hud/HudTags.h"
#include "support/Fights.h"
#include "support/HandCards.h"
#include "tables/SkillCard.h"

namespace gallery {
namespace {

namespace hud = battle::hud;
using support::Driver;
using Target = tables::SkillCard::Target;

constexpr int kNarrow = 960;

void inBattle(Driver& driver) {
    driver.logIn({.level = 30});
    // Turned off before the battle starts, so that the player's cards are not played automatically
    // and the offer stays open.
    support::battlesOf(driver).preferences.isAuto = false;
    support::startBattle(driver, support::seededBattle(driver, 3));
}

void onOffer(Driver& driver) {
    inBattle(driver);
    // The skip button serves as the sign that the offer has begun; the wait after it lets the hud
    // come to rest.
    driver.waitFor(hud::kSkipButton);
    driver.wait(2);
}

// Touches down without ever lifting, so the hold lasts to the end of the page, and moveTo can
// carry on with the same finger.
void hold(Driver& driver, const Driver::NodeRef& node) {
    driver.engine().input().touchDown(Driver::centreOf(node));
    driver.wait(0.4);
}

/// Holds a playable card that is dropped on a cell or, without `needsCell`, on a side.
void holdCard(Driver& driver, bool needsCell) {
    onOffer(driver);
    // Compares two conditions: with needsCell true a card must have a fightType other than None,
    // with false it must have None. The hand has to contain such a playable card.
    hold(driver, support::findHandCard(*driver.scene(), [needsCell](const battle::FightSkillCard& card) {
             return card.isPlayable() && (card.rules().fightType != Target::None) == needsCell;
         }));
}

/// The arrow follows the finger a step behind, so the finger takes two.
void moveTo(Driver& driver, engine::Vec2 fromCentre) {
    // For an offset of {0, 100} the finger goes to 110 above or below the centre, as the axis
    // runs, and then to 100. A single move would leave the arrow short of the target.
    for (const float behind : {10.f, 0.f}) {
        driver.engine().input().touchMove(driver.engine().screenSize().center() + fromCentre + engine::Vec2{0, behind});
        driver.wait(0.15);
    }
}

/// During an offer, the enemy plays its first card.
void playEnemyCard(Driver& driver) {
    onOffer(driver);
    const auto scene = support::battlesOf(driver).fightScene();
    // Reads the enemy's first card from the battle's state, so the right side must still have one.
    const battle::UnitId card = scene->state().right.skillCardData.front().id;
    // Shown directly through the hud, so the enemy's turn need not come; the empty callback means
    // nothing follows when the card is done.
    scene->hud().presentCard({.attackerId = card, .camp = battle::Camp::Right, .isCard = true}, [] {});
}

void inOpeningBattle(Driver& driver) {
    driver.launchOnEmptyScene();
    support::battlesOf(driver).playOpeningBattle([] {});
    driver.waitFor(hud::kBubbleText);
}

void addHandPages(Pages& pages) {
    pages["battle-hud-deal"] = [](Driver& driver) {
        inBattle(driver);
        driver.waitFor(hud::kHandCard);
        // Ends while the cards are still being dealt, unlike the offer page, which waits for the
        // hud to settle.
        driver.wait(0.75);
    };
    pages["battle-hud-offer"] = onOffer;
    pages["battle-hud-long-names"] = [](Driver& driver) {
        driver.logIn({.level = 30});
        // Does not use inBattle, since the names have to be written into the record before
        // startBattle takes the setup over.
        battle::Setup setup = support::seededBattle(driver, 3);
        setup.record.mutable_one()->set_name("奥林匹斯山众神");
        setup.record.mutable_two()->set_name("冥界深渊的永夜亡灵军团");
        support::startBattle(driver, std::move(setup));
        driver.wait(4);
    };
    pages["battle-hud-round-narrow"] = [](Driver& driver) {
        driver.setScreenWidth(kNarrow);
        inBattle(driver);
        driver.waitFor(hud::kSkipButton);
        driver.wait(0.3);
    };
    pages["battle-hud-card-tips"] = [](Driver& driver) { holdCard(driver, true); };
    pages["battle-hud-aim"] = [](Driver& driver) {
        holdCard(driver, true);
        moveTo(driver, {0, 100});
    };
    pages["battle-hud-aim-area"] = [](Driver& driver) {
        holdCard(driver, false);
        // The position of the cell is passed as an offset from the centre of the screen, because
        // moveTo adds that centre itself.
        moveTo(driver, battle::cell::position(5));
    };
    pages["battle-hud-enemy-card"] = [](Driver& driver) {
        playEnemyCard(driver);
        // The card needs time to appear before it can be held.
        driver.wait(0.5);
        hold(driver, driver.shown(hud::kCardCase));
    };
    pages["battle-hud-enemy-card-back"] = [](Driver& driver) {
        playEnemyCard(driver);
        // This page and the next differ only in the wait: 0.24 seconds catches the card early in
        // its showing, 1.5 seconds late.
        driver.wait(0.24);
    };
    pages["battle-hud-enemy-card-out"] = [](Driver& driver) {
        playEnemyCard(driver);
        driver.wait(1.5);
    };
}

} // namespace

void addHudPages(Pages& pages) {
    addHandPages(pages);
    pages["battle-hud-info"] = [](Driver& driver) {
        onOffer(driver);
        hold(driver, driver.shown(hud::kInfoButton));
    };
    pages["battle-hud-quit"] = [](Driver& driver) {
        onOffer(driver);
        // Fires the button directly instead of sending a touch to its place on the screen.
        gui::get<gui::Widget>(*driver.scene(), hud::kQuitButton)->fire();
    };
    pages["battle-hud-dialogue"] = [](Driver& driver) {
        inOpeningBattle(driver);
        driver.wait(0.6);
    };
    pages["battle-hud-guide"] = [](Driver& driver) {
        inOpeningBattle(driver);
        // Plays the script on until the guide's finger is shown, so the page does not depend on
        // how long the dialogue before it takes.
        support::playScriptUntil(driver, [&driver] { return static_cast<bool>(driver.shown(hud::kFinger)); });
        driver.wait(0.9);
    };
    pages["battle-hud-guide-heal"] = [](Driver& driver) {
        inOpeningBattle(driver);
        // The heal card's is the second card guide, and it has no words.
        int guides = 0;
        // Counts the times the finger appears, not the checks that see it. Seen as shown, shown,
        // hidden, shown, it counts 1, 1, 1, 2; without wasShown the second check would already
        // give 2 and stop at the first guide.
        bool wasShown = false;
        support::playScriptUntil(driver, [&] {
            const bool isShown = static_cast<bool>(driver.shown(hud::kFinger));
            if (isShown && !wasShown) ++guides;
            wasShown = isShown;
            return guides == 2;
        });
        driver.wait(1.2);
    };
    pages["battle-hud-boss-dialogue"] = [](Driver& driver) {
        inOpeningBattle(driver);
        // Stops at a line of dialogue found by its text, so the page depends on the wording of the
        // script.
        support::playScriptUntil(driver, [&driver] { return driver.sees("一万年的怒火"); });
        driver.wait(0.6);
    };
}

const PageFile hudPages(addHudPages);

} // namespace gallery
