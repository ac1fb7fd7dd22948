/*
 * Grants equipment from the development server and follows the popup that offers each new piece
 * for wearing in one tap. A grant reaches the player through the session; the popup then offers a
 * piece, the wear button opens a list of heroes, and a tap on a hero sends the equip request.
 * Pieces not yet dealt with wait in the popup's queue, which other screens, scene changes and
 * guides can empty. The later tests check what a wear does to the trail of screens kept by the
 * obtain viewer, and the last one earns its gear by playing a stage.
 */
#include <gmock/gmock.h>

#include "core/routes/City.h"
#include "core/routes/Formation.h"
#include "core/routes/Heroes.h"
#include "devserver/Server.h"
#include "devserver/account/Grant.h"
#include "engine/audio/Audio.h"
#include "features/campaign/stage/StageTags.h"
#include "features/equipment/Equipment.h"
#include "features/equipment/EquipmentGuide.h"
#include "features/equipment/quickequip/OneKeyTags.h"
#include "features/equipment/quickequip/OneKeyView.h"
#include "features/heroes/Heroes.h"
#include "features/heroes/book/HeroPageView.h"
#include "features/obtain/Obtain.h"
#include "gui/ScrollView.h"
#include "player/Player.h"
#include "protocol/transcode.pb.h"
#include "support/Explorer.h"
#include "support/GameTest.h"
#include "support/RecordingGuides.h"
#include "tables/Equipment.h"
#include "tables/HeroTemplate.h"
#include "tables/Item.h"

namespace equipment {
namespace {

using namespace testing;
namespace onekey = tag::onekey;
using core::route::ObtainReturn;

class QuickEquipTest : public support::GameTest {
protected:
    // The account's level, and also the limit that `gear` searches by, so whatever that method
    // returns can be worn at once.
    static constexpr int kLevel = 20;

    OneKeyView& popup() { return game().feature<Equipment>().oneKeyView(); }
    obtain::Obtain& viewer() { return game().feature<obtain::Obtain>(); }

    /// Five heroes stand on the campaign formation, none wearing anything.
    void SetUp() override {
        // The log-in has to come first: the formation and its heroes exist only once the account's
        // data has arrived.
        logIn({.level = kLevel});
        const auto placed = player().formations.placedHeroes();
        ASSERT_FALSE(placed.empty());
        hero = placed.front()->id;
        heroTemplate = placed.front()->templateId;
    }
    /// Class gear for that slot of the first formation hero.
    int gear(int slot) {
        const int ofClass = tables().getGeneralDataByKey(heroTemplate)->soldierType;
        // The first match in table order wins, so the same slot gives the same template every
        // time. The tests rely on this when they grant `gear(1)` and later compare the offer with
        // `gear(1)`.
        for (const tables::Equipment& kind : tables().equipDataInfo()) {
            if (kind.fits(ofClass) && kind.type == slot && kind.openGrade <= kLevel) return kind.id;
        }
        throw std::logic_error("no such gear");
    }
    int tierPiece(int slot) {
        const auto record = player().cards.heroes().find(hero);
        // The piece the hero's next tier asks for, hence grade + 1. Slots count from 1 but the
        // list from 0, so slot 2 reads element 1. The grade is read afresh, so the answer would
        // change after a tier advance.
        return tables().generalDataInfo().at(heroTemplate).advanceTo(record->soldiersGrade + 1)->equipWear.at(slot - 1);
    }
    /// In one award block, as a drop brings them.
    void grant(const std::vector<int>& templates) {
        devserver::Grant grant(server().context(), account());
        for (const int templateId : templates) grant.add(proto::award::ARMING, 1, templateId);
        // One push carries all the pieces, so they reach the client together; the wait then gives
        // the popup time to take them in.
        grant.push(socket().session());
        wait(0.3);
    }
    long sent(int code) { return std::ranges::count(sentSinceLogin(), code); }

    player::Id hero = 0;
    int heroTemplate = 0;
};

TEST_F(QuickEquipTest, PiecesWaitingAreOfferedLastFirstAndOneTapOnAHeroWearsThePiece) {
    const int first = gear(1), second = gear(2), third = gear(3);
    grant({first, second, third});
    ASSERT_TRUE(popup().mainView());
    EXPECT_EQ(popup().getedEquipment(), first) << "the first piece is on offer before the others come";
    int clicks = 0;
    const auto counted = engine().audio().effectPlayed.connect([&](auto) { ++clicks; });
    tap(onekey::kClose);
    EXPECT_EQ(clicks, 1);
    // The two pieces left are taken from the end: closing the first brings up the third, and
    // closing that one the second.
    EXPECT_EQ(popup().getedEquipment(), third);
    tap(onekey::kClose);
    EXPECT_EQ(popup().getedEquipment(), second);

    tap(onekey::kWear);
    ASSERT_TRUE(popup().heroView());
    ASSERT_THAT(popup().heros(), Contains(hero));
    // However few the heroes, the list keeps its height and scrolls over at least as much.
    const auto list = popup().heroView()->get<gui::ScrollView>(onekey::kHeroes);
    EXPECT_EQ(list->size().height, 360);
    // Each hero takes 85 units: four need 340, which is raised to 360, while five need 425.
    EXPECT_EQ(list->contentSize().height, std::max(360.f, 85.f * static_cast<float>(popup().heros().size())));
    const player::Id chosen = popup().heros().front();
    tap("hero1");
    EXPECT_EQ(sent(proto::code::GENERAL_EQUIP), 1);
    wait(0.5);
    const auto record = player().cards.heroes().find(chosen);
    // `newArmings` maps a slot to the id of a piece, not to its template. The template is reached
    // through the equipment card with that id, which shows that the piece worn is the one that was
    // offered.
    ASSERT_TRUE(record->newArmings.contains(2));
    EXPECT_EQ(player().cards.equipment().find(record->newArmings.at(2))->templateId, second);
    const std::string name = tables().getGeneralDataByKey(record->templateId)->name;
    EXPECT_TRUE(sees(name + ":" + tables().getArmingDataByKey(second)->primarys.front().text));
    EXPECT_FALSE(popup().mainView()) << "nothing is left to offer";
    EXPECT_FALSE(popup().heroView());
}

TEST_F(QuickEquipTest, APieceThatFitsNobodyIsDroppedAndAScreenThatHoldsTheViewClosesEverything) {
    const int fitsNobody = [&] {
        for (const tables::Equipment& kind : tables().equipDataInfo()) {
            // Level is what rules this piece out: it is ordinary worn gear, but it opens above
            // level 20, so no hero here can put it on.
            if (kind.isWornGear() && kind.openGrade > kLevel) return kind.id;
        }
        throw std::logic_error("no gear above the level");
    }();
    grant({gear(1), fitsNobody});
    EXPECT_EQ(popup().getedEquipment(), gear(1));
    tap(onekey::kClose);
    EXPECT_FALSE(popup().mainView()) << "the piece that fits nobody is never shown";
    EXPECT_TRUE(popup().armings().empty());

    grant({gear(1), gear(2)});
    ASSERT_TRUE(popup().mainView());
    context().navigator.go(core::route::Heroes{});
    wait(0.3);
    EXPECT_FALSE(popup().mainView()) << "the hero book closes it";
    EXPECT_TRUE(popup().armings().empty());
    // Gear that arrives while the book is open isn't kept for later either: after this grant the
    // popup has no piece at all. Once the book is removed, a fresh grant is needed to bring up an
    // offer.
    grant({gear(3)});
    EXPECT_FALSE(popup().mainView()) << "nothing is offered over the book";
    EXPECT_FALSE(popup().getedEquipment());

    game().feature<heroes::Heroes>().book().remove();
    grant({gear(3)});
    ASSERT_TRUE(popup().mainView());
    // A change of scene drops the offer itself along with its view.
    changeScene();
    EXPECT_FALSE(popup().mainView());
    EXPECT_FALSE(popup().getedEquipment());
}

TEST_F(QuickEquipTest, OnePieceStaysOnOfferForAMinute) {
    grant({gear(1)});
    // `grant` has already waited 0.3 s, so this check falls at about 59.8 s and the next at about
    // 61.8 s, one on each side of the minute.
    wait(59.5);
    EXPECT_TRUE(popup().mainView());
    wait(2);
    EXPECT_FALSE(popup().mainView());
    EXPECT_FALSE(popup().getedEquipment());
}

TEST_F(QuickEquipTest, WithNoNewPieceOfTheTemplateLeftTheTapSendsNothingAndTheNextPieceIsOffered) {
    grant({gear(2), gear(1)});
    ASSERT_EQ(popup().getedEquipment(), gear(2));
    // Raising every unworn piece of this template to grade 1 leaves none that still counts as new.
    // The popup is already showing its offer, so the tap finds out only when it looks for a piece
    // to send.
    for (const auto& piece : player().cards.unwornOfTemplate(gear(2)))
        player().cards.refreshArmingFromService(piece->id,
                                                [](player::PlayerEquipmentCard& record) { record.grade = 1; });
    tap(onekey::kWear);
    tap("hero1");
    EXPECT_EQ(sent(proto::code::GENERAL_EQUIP), 0);
    // The popup must not be left waiting for a reply to a request that was not sent, or the next
    // offer would be stuck.
    EXPECT_FALSE(popup().isSend());
    EXPECT_EQ(popup().getedEquipment(), gear(1));
}

TEST_F(QuickEquipTest, WearingTheMissingTierPieceCutsTheWayBackAtItsMaterialPopup) {
    int visits = 0;
    context().navigator.standIn<core::route::HeroTierUp>([&] { ++visits; });
    context().navigator.go(
        core::route::ObtainViewer{.templateId = tierPiece(1),
                                  .awardKind = proto::award::ARMING,
                                  .returnTo = {{.id = ObtainReturn::MaterialSlot, .generalId = hero, .armingType = 1},
                                               {.id = ObtainReturn::TierUp, .generalId = hero},
                                               {.id = ObtainReturn::HeroDetail, .generalId = hero},
                                               {.id = ObtainReturn::CityButton, .openId = 5}}});
    wait(0.3);
    changeScene(); // into a stage
    grant({tierPiece(1)});
    ASSERT_EQ(popup().getedEquipment(), tierPiece(1));
    tap(onekey::kWear);
    // `hero1` is the first entry in the list. It has to be the hero named in the trail, or the
    // wear would have no bearing on it.
    ASSERT_EQ(popup().heros().front(), hero);
    tap("hero1");
    wait(0.5);
    ASSERT_TRUE(player().cards.heroes().find(hero)->armings.contains(1));
    // The front entry is now `Broken` in place of the material slot. When the city replays the
    // trail, the tier-up screen opens again but the material popup for a piece already worn does
    // not.
    EXPECT_EQ(viewer().old().front().id, ObtainReturn::Broken);
    EXPECT_TRUE(viewer().showlist().empty());

    context().navigator.go(core::route::City{core::route::CityEntry::ObtainViewer});
    wait(1);
    EXPECT_EQ(visits, 1) << "the screens under the popup reopen";
    EXPECT_FALSE(game().feature<heroes::Heroes>().materialPopup());
    EXPECT_FALSE(viewer().view());
    EXPECT_FALSE(viewer().isEnter()) << "the way back ends where it was broken";
}

TEST_F(QuickEquipTest, ItsOwnWearOfATierPieceLeavesTheMaterialPopupOpen) {
    grant({tierPiece(2)});
    ASSERT_TRUE(popup().mainView());
    auto& heroes = game().feature<heroes::Heroes>();
    // The material popup is opened for the same hero and slot that the waiting piece fills, while
    // the offer is still on screen. This is the case in which the wear could close it.
    heroes.openMaterial(hero, 2);
    frames(2);
    ASSERT_TRUE(heroes.materialPopup());
    tap(onekey::kWear);
    tap("hero1");
    wait(0.3);
    EXPECT_TRUE(player().cards.heroes().find(hero)->armings.contains(2));
    EXPECT_TRUE(heroes.materialPopup());
}

TEST_F(QuickEquipTest, AWearWhileTheFirstTierAdvanceIsDueStartsItAndThenAGuideKeepsThePopupShut) {
    support::RecordingGuides guides(context().guide);
    // Marks the first tier advance as due without playing up to it; `guides` then records which
    // guides are started.
    guides.due = {core::Guide::kFirstTierAdvance};
    int told = 0;
    const auto listening = guide::firstTierAdvanceStarted(game().feature<Equipment>()).connect([&] { ++told; });
    context().navigator.go(core::route::ObtainViewer{
        .templateId = tierPiece(1), .awardKind = proto::award::ARMING, .returnTo = {{.id = ObtainReturn::Viewer}}});
    wait(0.3);
    changeScene();
    grant({gear(1)});
    tap(onekey::kWear);
    tap("hero1");
    wait(0.3);
    EXPECT_THAT(guides.started, ElementsAre(core::Guide::kFirstTierAdvance));
    // Starting the guide also sets the one that follows it, tells the listener once and clears the
    // viewer's trail.
    EXPECT_EQ(context().guide.nextGuide, core::Guide::kFirstSkillUp);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(viewer().old().empty());

    grant({gear(2)});
    EXPECT_FALSE(popup().mainView()) << "nothing is offered while a guide runs";
    EXPECT_TRUE(popup().armings().empty());
}

class QuickEquipDropTest : public support::GameTest {};

TEST_F(QuickEquipDropTest, GearSweptFromAnEarlyStageIsOfferedOverTheStageAndWornInOneTap) {
    support::Explorer explorer{*this};
    // Ten tickets pay for the tenfold sweep tapped below; the account needs nothing else in its
    // bag, since the gear is to come from the stage.
    logIn({.level = 11, .edit = [](devserver::state::Account& account) {
               account.mutable_member()->set_vipgrad(1);
               (*account.mutable_items())[tables::item::kSweepTicket] = 10;
           }});
    explorer.enter(2);
    explorer.tapWhenPossible(campaign::tag::kSweep);
    tapText("扫荡十次");
    auto& popup = game().feature<Equipment>().oneKeyView();
    // The popup is awaited by its state and not by a fixed time, as the sweep has to finish and
    // its drops arrive first.
    waitUntil([&] { return static_cast<bool>(popup.mainView()); });
    const int offered = *popup.getedEquipment();
    tap(onekey::kWear);
    const player::Id wearer = popup.heros().front();
    const auto before = player().cards.heroes().find(wearer);
    // Worn pieces are spread over two maps, and which one the dropped piece goes into depends on
    // its kind. Adding both sizes makes the check hold either way: the sum must grow by one.
    const std::size_t worn = before->armings.size() + before->newArmings.size();
    tap("hero1");
    wait(0.5);
    const auto after = player().cards.heroes().find(wearer);
    EXPECT_EQ(after->armings.size() + after->newArmings.size(), worn + 1);
    // Ten sweeps may bring several pieces of one template, so it is enough that one of them is in
    // use.
    EXPECT_TRUE(std::ranges::any_of(player().cards.equipment().ofTemplate(offered),
                                    [](const auto& piece) { return piece->state == player::Card::kInUse; }));
}

} // namespace
} // namespace equipment
