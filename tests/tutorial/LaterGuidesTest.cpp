/*
 * Plays the guides that come after the opening: the first draw, the first rewards, a hero's
 * training, a card's upgrade, the arena and the second hero. A test shapes the server's account
 * before login, or grants things to it later, and m_newbie then follows the highlight step by
 * step. Whether a guide holds the screen is read from guideShade and from whether the city's
 * buttons are still offered. The client keeps its own copy of the player, so a change made on the
 * server after login has to be pushed or made on both sides.
 */
#include "core/WindowTags.h"
#include "core/routes/Challenges.h"
#include "core/routes/City.h"
#include "devserver/account/Grant.h"
#include "devserver/state.pb.h"
#include "engine/Scene.h"
#include "engine/armature/Armature.h"
#include "features/activities/Activities.h"
#include "features/activities/HuodongView.h"
#include "features/activities/Rewards.h"
#include "features/battle/hud/HudTags.h"
#include "features/campaign/stage/StageTags.h"
#include "features/carddraw/CardDraw.h"
#include "features/carddraw/CardDrawGuide.h"
#include "features/carddraw/altar/DrawCardTags.h"
#include "features/city/City.h"
#include "features/city/CityGuide.h"
#include "features/city/Doors.h"
#include "features/city/levelup/LevelUpTags.h"
#include "features/equipment/Equipment.h"
#include "features/equipment/EquipmentGuide.h"
#include "features/heroes/Heroes.h"
#include "features/heroes/HeroesGuide.h"
#include "features/prebattle/Tags.h"
#include "features/tutorial/Tutorial.h"
#include "gui/Image.h"
#include "player/Player.h"
#include "protocol/chooseCard.pb.h"
#include "protocol/error.pb.h"
#include "protocol/general.pb.h"
#include "protocol/gift.pb.h"
#include "protocol/help.pb.h"
#include "protocol/initialLineup.pb.h"
#include "protocol/transcode.pb.h"
#include "support/Explorer.h"
#include "support/GameTest.h"
#include "support/Newbie.h"
#include "tables/Chapters.h"
#include "tables/ExpLadder.h"
#include "tables/Tables.h"

namespace {

namespace draw = proto::chooseCard;

constexpr int kFirstBoss = 10003, kChooseCard = 10004, kGetGradeAward = 10005;
constexpr int kHeroLevelUp = 100004, kGradeUp = 100005, kArena = 100006, kSecondHero = 100007;
constexpr int kJiousheng = 600008, kShouPai = 500029, kFirstOfHeroes = 600005;
constexpr int kCardDrawFunction = 22;
constexpr gui::Tag kConfirmCancel{3988};
constexpr gui::Tag kConfirmOk{3989};
constexpr std::int64_t kFarFuture = 4'000'000'000'000; // in milliseconds since the epoch

/// The guides that follow the tutorial's stage, played by touch from where they start.
class LaterGuidesTest : public support::GameTest {
protected:
    void beginAtTheBoss() { support::logInAtTheBossWithTheAltar(*this); }
    /// A player past the tutorial who has not drawn yet, whose diamond draw is not free.
    void logInWithoutFreeDraw(std::int64_t diamonds) {
        logIn({.level = 20, .edit = [=](devserver::state::Account& account) {
                   account.mutable_member()->set_gold(diamonds);
                   // With the draw not yet noted the draw guide is due at login, and a free time
                   // far ahead makes the altar ask for the price.
                   account.mutable_tutorial()->clear_hasdrawn();
                   account.mutable_carddraws()->set_diamondfreeat(kFarFuture);
               }});
    }
    tutorial::GuideManager& manager() { return game().feature<tutorial::Tutorial>().guideManager; }
    /// The first rewards' guide, started for a player who lacks the hero that it waits for.
    void startRewardsGuideWithoutItsHero() {
        logIn({.level = 20, .edit = [](devserver::state::Account& account) {
                   auto& heroes = *account.mutable_heroes();
                   // The hero goes before login, so the client never hears of it. erase needs an
                   // element that was found, so the starting account has to hold this hero.
                   heroes.erase(std::ranges::find(heroes, kFirstOfHeroes, &proto::general::GeneralGPB::generalid));
               }});
        context().guide.starGuide(kGetGradeAward);
        wait(0.5);
    }
    /// As a battle won in the city's absence would: the server's account and the client's both reach the level.
    void reachLevel(int level) {
        devserver::state::Account& record = account();
        const int before = record.member().grade();
        // Starts below zero by the experience already held, then adds what each level up to the
        // one before the target takes. From level 9 with 30 held, reaching 10 takes exp(9) - 30.
        std::int64_t gain = -record.member().exp();
        for (int grade = before; grade < level; ++grade) gain += *tables().experienceDataInfo().exp(grade);
        devserver::Grant grant(server().context(), record);
        grant.add(proto::award::EXP, gain);
        grant.push(socket().session());
        wait(1);
    }
    int step() { return game().feature<tutorial::Tutorial>().guideManager.curStep(); }
    carddraw::CardDraw& cardDraw() { return game().feature<carddraw::CardDraw>(); }
    int drawsOf(int kind) {
        const auto& counts = account().carddraws().counts();
        // A kind that was never drawn has no entry, and at() needs a key that is present.
        return counts.contains(kind) ? counts.at(kind) : 0;
    }

    support::Newbie m_newbie{*this};
};

TEST_F(LaterGuidesTest, AfterTheBossAFreeDrawAndTheFirstRewardsAreGuidedEndingOnTheDailyList) {
    beginAtTheBoss();
    const int heroes = account().heroes_size();
    const auto diamonds = account().member().gold();
    m_newbie.playUntil([&] { return context().guide.curGuide == kFirstBoss; });
    m_newbie.playUntilStep(kChooseCard, 2);
    EXPECT_TRUE(cardDraw().altar());
    m_newbie.playUntilStep(kChooseCard, 3);
    EXPECT_EQ(drawsOf(draw::diamond_one), 1);
    m_newbie.playUntilStep(kChooseCard, 4);
    // The rewards' guide follows without the gates opening in between.
    m_newbie.playUntil([&] { return context().guide.curGuide == kGetGradeAward; });
    EXPECT_FALSE(cardDraw().altar());
    // An unchanged sum shows that the guided draw was free; the hero it gave stands last in the
    // list.
    EXPECT_EQ(account().member().gold(), diamonds);
    EXPECT_EQ(account().heroes_size(), heroes + 1);
    EXPECT_EQ(account().heroes().rbegin()->star(), 1) << "a whole hero, not its fragments";

    m_newbie.playUntilStep(kGetGradeAward, 10);
    m_newbie.playUntil([&] { return !context().guide.running(); });
    // The step number outlives the guide, so it can still be read after the end.
    EXPECT_EQ(step(), 12);
    EXPECT_EQ(account().rewards().achievementtiers().at(10), 2) << "achievement 1 of the level is claimed";
    wait(1);
    EXPECT_TRUE(game().feature<activities::Activities>().view());
    const auto gate = city::guide::building(game().feature<city::City>(), city::Building::Gate);
    EXPECT_TRUE(gate->findIf([](const engine::Node& node) { return dynamic_cast<const engine::Armature*>(&node); }));

    // Done with, neither is named again.
    logInAgain();
    wait(2);
    EXPECT_FALSE(context().guide.running());
}

TEST_F(LaterGuidesTest, ACancelledOrUnaffordableDrawGivesTheAltarBack) {
    for (const bool canPay : {true, false}) {
        SCOPED_TRACE(canPay ? "cancelled" : "too few diamonds");
        logInWithoutFreeDraw(canPay ? 10'000 : 0);
        ASSERT_EQ(context().guide.curGuide, kChooseCard);
        m_newbie.playUntilStep(kChooseCard, 2);
        // act() does what the highlight asks, here the tap on the diamond draw that brings up the
        // price.
        m_newbie.act();
        // The price is asked either way; without the diamonds its OK sends nothing.
        waitUntil([&] { return offers(kConfirmCancel); }, 5);
        // Both ways leave the draw unmade: with 10,000 diamonds the price is cancelled, with none
        // it is accepted but cannot be paid.
        tap(canPay ? kConfirmCancel : kConfirmOk);
        wait(0.5);
        EXPECT_FALSE(context().guide.running());
        EXPECT_FALSE(shown("guideShade"));
        EXPECT_EQ(drawsOf(draw::diamond_one), 0);
        // The altar answers the player again.
        ASSERT_TRUE(offers(carddraw::tag::kDiamondOne));
        tap(carddraw::tag::kDiamondOne);
        waitUntil([&] { return offers(kConfirmCancel); }, 5);
        tap(kConfirmCancel);
        wait(0.5);
        EXPECT_TRUE(offers(carddraw::tag::kClose));
    }
}

TEST_F(LaterGuidesTest, WhileTheAltarIsLockedTheDrawGuideWaitsForItsBookAndLeavesTheCityToThePlayer) {
    logIn({.level = 1});
    ASSERT_FALSE(player().functions.isOpenFun(kCardDrawFunction));
    context().guide.starGuide(kChooseCard);
    ASSERT_TRUE(m_newbie.act()) << "the altar building is pointed at";
    wait(0.5);
    EXPECT_EQ(context().guide.curGuide, kChooseCard);
    // The tap on the building counts as step 1 even though the altar stays shut, so the guide
    // waits at step 2 without a highlight.
    EXPECT_EQ(step(), 2);
    EXPECT_FALSE(shown("guideShade"));
    EXPECT_TRUE(offers(city::tagOf(city::Building::Gate)));

    // Once it is open, the altar that the player opens leads on to the diamond book.
    account().mutable_member()->add_functionid(kCardDrawFunction);
    // Nothing is pushed here, so the client is told of the open function separately from the
    // server's record.
    player().functions.openFunList.insert(kCardDrawFunction);
    tapNode(city::guide::building(game().feature<city::City>(), city::Building::Altar));
    waitUntil([&] { return static_cast<bool>(shown("guideShade")); }, 5);
    // Still 2: the waiting step was run again on the opened altar, not passed over.
    EXPECT_EQ(step(), 2);
    EXPECT_TRUE(cardDraw().altar());
    EXPECT_FALSE(offers(carddraw::tag::kClose));
}

TEST_F(LaterGuidesTest, TheGradeAwardGuideWaitsForHero600005AndForTheActivityTiers) {
    startRewardsGuideWithoutItsHero();
    EXPECT_EQ(context().guide.curGuide, kGetGradeAward);
    EXPECT_EQ(step(), 1);
    EXPECT_FALSE(shown("guideShade"));
    EXPECT_TRUE(offers(city::tagOf(city::Building::Gate))) << "the player plays on meanwhile";

    devserver::Grant(server().context(), account())
        .add(proto::award::GENERAL, 0, kFirstOfHeroes)
        .push(socket().session());
    // The silenced request and the emptied gift together leave the client without tiers. Both come
    // before the scene change, after which the guide is played up to the step that needs them.
    socket().ignore(proto::code::GIFT_GET_GIFT_INFO);
    game().feature<activities::Rewards>().gifts.activeGift.reset();
    changeScene();
    context().navigator.go(core::route::City{});
    m_newbie.playUntil([&] { return step() == 8; });
    wait(1);
    EXPECT_EQ(step(), 8) << "no tiers yet";
    EXPECT_FALSE(shown("guideShade"));
    socket().restore(proto::code::GIFT_GET_GIFT_INFO);
    // The earlier request was dropped, so lifting the silence is not enough and the tiers are
    // asked for again.
    game().feature<activities::Rewards>().gifts.sendCTSGetGiftInfo(proto::gift::activeGift);
    wait(0.5);
    // The arrival may already have moved the guide on, so a later step is accepted too.
    EXPECT_GE(step(), 8);
    EXPECT_TRUE(shown("guideShade")) << "the tiers have come: the guide points on";
}

TEST_F(LaterGuidesTest, TheGradeAwardGuideWithItsAchievementClaimedAlreadyClosesThePanelAndEnds) {
    // Key 10 with the value 2 is the state that a claim leaves, so the guide finds nothing to
    // claim and still comes to its usual last step, 12.
    logIn({.level = 20, .edit = [](devserver::state::Account& account) {
               (*account.mutable_rewards()->mutable_achievementtiers())[10] = 2;
           }});
    context().guide.starGuide(kGetGradeAward);
    m_newbie.playUntil([&] { return !context().guide.running(); });
    EXPECT_EQ(step(), 12);
    EXPECT_EQ(account().rewards().achievementtiers().at(10), 2) << "nothing more was claimed";
    wait(1);
    EXPECT_TRUE(game().feature<activities::Activities>().view()) << "it ends on the daily list";
}

TEST_F(LaterGuidesTest, AStageEnteredWhileAGuideWaitsInTheOpenStaysThePlayersAndItsRefusalIsOnlyTold) {
    startRewardsGuideWithoutItsHero();
    ASSERT_TRUE(offers(city::tagOf(city::Building::Gate)));

    support::Explorer(*this).enter(tables::Chapters::kFirstStage);
    ASSERT_TRUE(offers(campaign::tag::kAdvance)) << "the stage answers the player";
    socket().refuse(proto::code::PVE_EXPLORE, proto::error::SYSTEM);
    tap(campaign::tag::kAdvance);
    waitUntil([&] { return offers(core::tag::kAlertOk); }, 5);
    tap(core::tag::kAlertOk);
    wait(1);
    socket().restoreAll();
    // A refusal met under a guide's highlight leads back to login; this one answers the player's
    // own tap, so the connection and the waiting guide both survive it.
    EXPECT_TRUE(context().socket.isConnet());
    EXPECT_EQ(context().guide.curGuide, kGetGradeAward);
    EXPECT_TRUE(offers(campaign::tag::kAdvance));
    tap(campaign::tag::kBack);
    waitUntil([&] { return offers("close"); }, 5);

    // Once the hero has come, the guide takes the city again.
    devserver::Grant(server().context(), account())
        .add(proto::award::GENERAL, 0, kFirstOfHeroes)
        .push(socket().session());
    wait(0.5);
    changeScene();
    context().navigator.go(core::route::City{});
    // The guide was left waiting at step 1, so 7 or later with the shade up shows that it leads
    // again.
    m_newbie.playUntil([&] { return step() >= 7 && static_cast<bool>(shown("guideShade")); });
    EXPECT_FALSE(offers(city::tagOf(city::Building::Gate)));
}

TEST_F(LaterGuidesTest, OnStageTwoTheDrawnHeroIsDraggedIntoTheFormationBeforeTheAttack) {
    beginAtTheBoss();
    m_newbie.finishTutorial();
    ASSERT_EQ(player().formations.benchedHeroes().size(), 2u) << "the stage's companion and the drawn hero";
    support::Explorer explorer(*this);
    explorer.closePopups();
    explorer.tapWhenPossible(city::tagOf(city::Building::Gate));
    explorer.tapWhenPossible(std::to_string(tables::Chapters::kFirstStage));
    m_newbie.playUntilStep(kSecondHero, 2);
    // Cell 8 is free, and framed.
    const auto cell = shown(prebattle::tag::kOwnCells + 8);
    // The frame hangs on the cell under the tag -999, and is looked for again after the drop, when
    // it must be gone.
    const auto frame = cell->childByTag(-999);
    ASSERT_TRUE(frame);
    const auto middle = cell->worldBounds().center();
    EXPECT_LT((frame->toWorld() - middle).length(), 1) << frame->toWorld().x << "," << frame->toWorld().y;
    EXPECT_EQ(frame.as<gui::Image>()->picture().slices, engine::Insets::all(20)) << "the picture's rim stays whole";
    m_newbie.playUntilStep(kSecondHero, 4);
    EXPECT_FALSE(shown(prebattle::tag::kOwnCells + 8)->childByTag(-999));
    const auto& points = account().lineups().at(1).point();
    // Two points: one hero beside the dragged one, who now stands at location 8.
    ASSERT_EQ(points.size(), 2);
    EXPECT_TRUE(std::ranges::any_of(points, [](const auto& point) { return point.location() == 8; }));
    m_newbie.playUntil([&] { return !context().guide.running(); });
    EXPECT_TRUE(socket().sent().count(proto::code::PVE_ATACK) > 0);
}

TEST_F(LaterGuidesTest, TheSecondHerosGuideIsDueOnlyWithAHeroToPlace) {
    // The unedited account has both heroes placed. OneBenched drops the last point of the
    // formation, and OnlyOne also deletes that point's hero, which leaves nobody to place.
    enum Heroes { BothPlaced, OneBenched, OnlyOne };
    for (const auto& [heroes, isDue] : {std::pair{BothPlaced, false}, {OneBenched, true}, {OnlyOne, false}}) {
        SCOPED_TRACE(heroes);
        logIn({.level = 1, .edit = [heroes](devserver::state::Account& account) {
                   if (heroes == BothPlaced) return;
                   auto& points = *account.mutable_lineups()->at(1).mutable_point();
                   // Read before RemoveLast, which takes the point away. A point's generalid
                   // matches a hero's id, not the hero's own generalid.
                   const std::int64_t benched = points.rbegin()->generalid();
                   points.RemoveLast();
                   if (heroes == OnlyOne) {
                       auto& all = *account.mutable_heroes();
                       all.erase(std::ranges::find(all, benched, &proto::general::GeneralGPB::id));
                   }
               }});
        // The progress is the same in all three cases, so the heroes alone decide whether the
        // guide is due.
        player().pveInfo.maxPveId = player().pveInfo.pveID = 2;
        player().pveInfo.progress = 1;
        EXPECT_EQ(manager().isOpenHelp(kSecondHero), isDue);
    }
}

TEST_F(LaterGuidesTest, ALevelUpToTwentyLeadsThroughAFirstArenaChallengeToItsStore) {
    logIn({.level = 19});
    reachLevel(20);
    ASSERT_EQ(context().guide.curGuide, kArena);
    m_newbie.playUntilStep(kArena, 2);
    m_newbie.playUntilStep(kArena, 3);
    m_newbie.playUntil([&] { return !context().guide.running(); });
    EXPECT_EQ(socket().sent().count(proto::code::PVP_GET_OPPONENT), 1);
    EXPECT_EQ(step(), 7);
}

TEST_F(LaterGuidesTest, TheArenaGuideEndsWhereTheArenaCannotBeFought) {
    // Locked.
    logIn({.level = 15});
    context().guide.starGuide(kArena);
    // Checked without a wait: at a locked arena the guide is over by the time starGuide returns.
    EXPECT_FALSE(context().guide.running());
    // Open, but the server has no formation for it.
    logIn({.level = 20});
    // Key 2 is the formation that the arena guide needs. With it gone and the request for it
    // unanswered, the guide can neither go on nor give up yet.
    player().formations.lineUp.erase(2);
    socket().ignore(proto::code::LINEUP_GET_INITIALLINEUP);
    context().guide.starGuide(kArena);
    wait(1);
    EXPECT_TRUE(context().guide.running()) << "it waits for the answer";
    // An answer without generals or cards settles the matter, so the guide ends and hands the city
    // back.
    proto::lineup::STCGetInitialLineup empty;
    empty.mutable_generals();
    empty.mutable_cards();
    socket().session().push(proto::code::LINEUP_GET_INITIALLINEUP, empty);
    wait(0.5);
    EXPECT_FALSE(context().guide.running());
    EXPECT_TRUE(offers(city::tagOf(city::Building::Arena)));
}

TEST_F(LaterGuidesTest, TheArenaGuideIsBroughtBackToTheCityWhereItBegins) {
    logIn({.level = 20});
    context().navigator.go(core::route::Arena{});
    // The change of screen takes time; starting the guide while the city still shows would not
    // test the way back.
    waitUntil([&] { return !city::guide::isShown(game().feature<city::City>()); });
    context().guide.starGuide(kArena);
    game().feature<tutorial::Tutorial>().lineUpGuides.toGuideView();
    m_newbie.playUntilStep(kArena, 2);
}

TEST_F(LaterGuidesTest, PastStageEightHero600008IsLevelledAndItsMainSkillRaised) {
    logIn({.level = 12, .edit = [](devserver::state::Account& account) {
               account.set_furtheststage(9);
               for (auto& hero : *account.mutable_heroes()) {
                   hero.set_soldiersgrade(0);
                   if (hero.generalid() != kJiousheng) continue;
                   // Hero 600008 starts at grade 1 with no skill levels, so the guide has both its
                   // level and its skill to raise.
                   hero.set_grade(1);
                   hero.clear_lev();
               }
           }});
    ASSERT_EQ(context().guide.curGuide, kHeroLevelUp);
    m_newbie.playUntilStep(kHeroLevelUp, 4);
    // After the potion the guide slides the detail back to its information panel itself.
    auto& heroes = game().feature<heroes::Heroes>();
    // Taken before the tap, since shownPanel already names the information panel while the slide
    // is still running.
    const auto levelUp = heroes::guide::shownPanel(heroes);
    ASSERT_TRUE(m_newbie.act());
    waitUntil([&] { return heroes::guide::effAction(heroes); }, 5);
    EXPECT_EQ(heroes::guide::shownPanel(heroes), heroes::guide::infoPanel(heroes));
    // The slide has two halves of roughly this length. After the first the old panel and the back
    // buttons are off their places and the action still runs; after the second the new panel and
    // the normal buttons rest at 0.
    wait(0.32);
    EXPECT_FLOAT_EQ(levelUp->position().y, -666);
    EXPECT_FLOAT_EQ(heroes::guide::backButtons(heroes)->position().y, -150);
    EXPECT_TRUE(heroes::guide::effAction(heroes));
    wait(0.32);
    EXPECT_FALSE(heroes::guide::effAction(heroes));
    EXPECT_FLOAT_EQ(heroes::guide::infoPanel(heroes)->position().y, 0);
    EXPECT_FLOAT_EQ(heroes::guide::normalButtons(heroes)->position().y, 0);
    // The guide went from step 4 to step 7 on a single touch.
    EXPECT_EQ(step(), 7);
    EXPECT_TRUE(shown("guideShade"));
    m_newbie.playUntilStep(kHeroLevelUp, 9);
    m_newbie.playUntil([&] { return !context().guide.running(); });
    wait(1);
    const auto& hero = *std::ranges::find(account().heroes(), kJiousheng, &proto::general::GeneralGPB::generalid);
    EXPECT_GT(hero.grade(), 1);
    EXPECT_TRUE(
        std::ranges::any_of(hero.lev(), [](const auto& skill) { return skill.id() == 12 && skill.lev() == 2; }));
    EXPECT_FALSE(manager().isOpenHelp(kHeroLevelUp));
}

TEST_F(LaterGuidesTest, AGuideStartedWithNothingToTeachLetsGoAtOnce) {
    logIn({.level = 12});
    for (const int guide : {kHeroLevelUp, kGradeUp}) {
        proto::help::STCHelpDate push;
        // A guide can also be started by a push from the server. This account has nothing for
        // either guide to teach, so each must end without a touch.
        push.mutable_help()->set_helpid(guide);
        push.mutable_help()->set_type(1);
        socket().session().push(proto::code::HELP_DATE, push);
        wait(0.5);
        EXPECT_FALSE(context().guide.running()) << guide;
        EXPECT_TRUE(offers(city::tagOf(city::Building::Gate)));
    }
}

TEST_F(LaterGuidesTest, ReachingLevelTenLeadsFromItsNoticeToTheFirstGradeUpOfCard500029) {
    logIn({.level = 9});
    ASSERT_TRUE(player().cards.skillCards().ofTemplate(kShouPai).empty());
    reachLevel(10);
    // The level alone does not start the guide; it comes after the notice is closed and accepted.
    ASSERT_FALSE(context().guide.running());
    tap(city::tag::levelUp::kClose);
    tap(city::tag::levelUp::kAccept);
    ASSERT_EQ(context().guide.curGuide, kGradeUp);
    m_newbie.playUntilStep(kGradeUp, 4);
    m_newbie.playUntil([&] { return !context().guide.running(); });
    // The card was missing at level 9, so it has come to the account by now; the guide takes it to
    // grade 2.
    const auto& card = *std::ranges::find(account().armings(), kShouPai, &proto::arming::ArmingGPB::armingid);
    EXPECT_EQ(card.grade(), 2);
    EXPECT_FALSE(manager().isOpenHelp(kGradeUp));
}

TEST_F(LaterGuidesTest, AGradeUpThatSendsNothingEndsTheGuideAndLeavesItDue) {
    logIn({.level = 10, .edit = [](devserver::state::Account& account) {
               // A copy of an existing card fills the fields that are not set here; a new id keeps
               // the two cards apart.
               auto card = account.armings(0);
               card.set_id(987654);
               card.set_armingid(kShouPai);
               card.set_grade(1);
               card.set_state(0);
               *account.add_armings() = card;
               // Without items the upgrade cannot be paid, so the tap sends no request.
               account.mutable_items()->clear();
           }});
    ASSERT_EQ(context().guide.curGuide, kGradeUp);
    m_newbie.playUntilStep(kGradeUp, 4);
    m_newbie.act();
    wait(1);
    EXPECT_FALSE(context().guide.running());
    // Still due, unlike after a real upgrade, so the guide can come again.
    EXPECT_TRUE(manager().isOpenHelp(kGradeUp));
    EXPECT_EQ(socket().sent().count(proto::code::ARMING_UP_GRADE), 0);
}

TEST_F(LaterGuidesTest, TheFirstTierAdvanceClosesWhatLiesOverTheCityAndShowsTheHeroBook) {
    logIn({.level = 12});
    tapNode(city::guide::building(game().feature<city::City>(), city::Building::Altar));
    waitUntil([&] { return static_cast<bool>(cardDraw().altar()); });
    // The first call returns a function and the second runs it, as if a first tier advance had
    // started.
    equipment::guide::firstTierAdvanceStarted(game().feature<equipment::Equipment>())();
    wait(1);
    EXPECT_FALSE(cardDraw().altar());
    EXPECT_TRUE(heroes::guide::bookCloseButton(game().feature<heroes::Heroes>()));
}

} // namespace
