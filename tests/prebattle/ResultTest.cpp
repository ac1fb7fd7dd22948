/*
 * Plays through the end of a battle: awards and experience come in, a result shows them, and the
 * player leaves it by some way. The tests feed receiveResult() and showResult() in either order,
 * then read texts, bars, hero records and gold. The routes out are replaced by functions that note
 * the destination in way and city, so no other screen has to load. The result plays for a while
 * before its button kOk can be tapped, which is why so many steps wait for it.
 */
#include <cmath>

#include "PrebattleTest.h"
#include "core/routes/Campaign.h"
#include "core/routes/Challenges.h"
#include "core/routes/City.h"
#include "engine/armature/ArmatureCache.h"
#include "features/prebattle/result/BattleResult.h"
#include "gui/Bar.h"
#include "gui/Label.h"
#include "protocol/awardType.pb.h"
#include "protocol/error.pb.h"
#include "protocol/expedition.pb.h"
#include "support/Awards.h"
#include "support/Clicks.h"
#include "support/Fights.h"

namespace prebattle {
namespace {

using namespace testing;
using namespace proto::award;
using battle::Kind;
using core::route::CityEntry;
using support::awardOf;
using support::generalExp;

class ResultTest : public PrebattleTest {
protected:
    void SetUp() override {
        // The heroes stand at the player's level, where the experience below finds them.
        open(support::engagement(), {.level = 15, .edit = [](auto& account) {
                                         for (auto& hero : *account.mutable_heroes()) hero.set_grade(15);
                                     }});
        feature().closeFun();
        auto& navigator = context().navigator;
        // The whole route is kept, not just its name, because the tests also read which screen it
        // is to open and what it preloads.
        navigator.standIn<core::route::City>([this](const auto& route) { city = route, way = "city"; });
        navigator.standIn<core::route::Arena>([this] { way = "arena"; });
        navigator.standIn<core::route::CurrentStage>([this] { way = "stage"; });
    }

    // Returns only when the way out can be tapped, so a test that looks at the result while it
    // still plays calls showResult() itself.
    void show(bool isWin, Kind kind = Kind::Pve) {
        feature().showResult(isWin, kind);
        waitUntil([&] { return canTap(feature().battleResult()->get(BattleResult::kOk)); }, 4);
    }

    float bar(const char* name) { return feature().battleResult()->get<gui::Bar>(name)->percent(); }

    core::route::City city;
    std::string way;
};

// The award arrives after the fight has begun and before it is won, and the fight itself calls
// showResult() through onFinish. SILVER is what raises member.gold, but showing the result and
// leaving it do not pay it out: the award stays pending until applyPendingAward().
TEST_F(ResultTest, AWonBattleEndsInItsAwardsAndExperience) {
    auto setup = support::Skirmish().act(support::Skirmish::kAthena, 1).on(support::Skirmish::kMinotaur, 100).whole();
    setup.onFinish = [this](bool won) { feature().showResult(won); };
    support::startBattle(*this, setup);
    const auto gold = player().member.gold;
    feature().receiveResult(awardOf({{EXP, 0, 6}, {SILVER, 0, 120}, {ATTACK_TOKEN, 0, 77}, {ITEM, 10003, 3}}),
                            {generalExp(hero(kAthena)->id, 15, 60)});
    waitFor(BattleResult::kOk);
    // The button already exists here but must not be on offer while the result still plays.
    EXPECT_FALSE(offers(BattleResult::kOk));
    EXPECT_FALSE(context().sound.isOpenBgMusic());
    wait(1.2);
    // The count 77 occurs nowhere else in this test, so its absence proves that the attack tokens
    // are left out of the row.
    EXPECT_THAT(visibleTexts(), AllOf(IsSupersetOf({":6", ":120", "x3", "EXP:+60"}), Not(Contains("x77"))));
    // Five heroes have a card, though only one of them gains experience. 60 points do not carry
    // her past level 15.
    EXPECT_THAT(visibleTexts(), Contains("LV:15").Times(5));
    EXPECT_EQ(hero(kAthena)->exp, 60);

    tap(BattleResult::kOk);
    EXPECT_EQ(way, "stage");
    EXPECT_TRUE(context().sound.isOpenBgMusic());
    EXPECT_EQ(player().member.gold, gold);
    feature().applyPendingAward();
    // The second call must find nothing left: the gold ends 120 higher, not 240.
    feature().applyPendingAward();
    EXPECT_EQ(player().member.gold, gold + 120);
}

// The hero starts each case at level 15 with nothing. The bar rests at the new level's experience
// as a share of what that level needs, capped at 100: half gives 50, three times the need still
// gives 100. The count adds the need of level 15 to the experience in the new level. The jump to
// 999 shows that the levels between add nothing to it.
TEST_F(ResultTest, TheBarComesToRestWhereverTheExperienceEnds) {
    const int needed = static_cast<int>(tables().getGeneralExpByKey(16));
    const struct {
        int grade, exp;
        float percent;
    } cases[]{{16, 0, 0}, {16, needed / 2, 50}, {16, needed, 100}, {16, needed * 3, 100}, {999, 0, 0}};
    const player::Id id = hero(kAthena)->id;
    for (const auto& [grade, exp, percent] : cases) {
        // The case before has moved the hero on, so her record is put back before the next gain is
        // measured.
        player().cards.refreshGeneralFromService(id, [](auto& record) { record.grade = 15, record.exp = 0; });
        feature().receiveResult({}, {generalExp(id, grade, exp)});
        show(true);
        wait(4);
        EXPECT_THAT(visibleTexts(), Contains("LV:" + std::to_string(grade)));
        EXPECT_THAT(visibleTexts(), Contains("EXP:+" + std::to_string(tables().getGeneralExpByKey(15) + exp)));
        // Half of an odd need is rounded down to a whole point, which leaves the share slightly
        // under 50; hence the tolerance.
        EXPECT_NEAR(bar("LoadingBar_addexp"), percent, 0.1) << exp;
    }
}

// A defeat hands over the experience as well. A result marked late is applied by receiveResult()
// at once, gold included, without a result being shown.
TEST_F(ResultTest, ExperienceOfADefeatOrALateResultIsNotKeptForTheNextVictory) {
    const auto athena = hero(kAthena);
    feature().receiveResult({}, {generalExp(athena->id, 15, 30)});
    show(false);
    EXPECT_EQ(athena->exp, 30);

    const auto gold = player().member.gold;
    support::battlesOf(*this).award.setLate(true);
    feature().receiveResult(awardOf({{SILVER, 0, 5}}), {generalExp(athena->id, 15, 50)});
    EXPECT_EQ(athena->exp, 50);
    EXPECT_EQ(player().member.gold, gold + 5);

    // Level 16 serves as a marker. If the late record for level 15 had been kept, the victory
    // below would write it again and take the hero back to 15.
    player().cards.refreshGeneralFromService(athena->id, [](auto& record) { record.grade = 16; });
    show(true);
    EXPECT_EQ(athena->grade, 16);
}

// Here the result is shown before the server's figures are in. The experience must still be picked
// up by the result that is already playing, not left for another one.
TEST_F(ResultTest, ExperienceThatComesDuringTheFanfareStillReachesTheHeroes) {
    const auto athena = hero(kAthena);
    feature().showResult(true);
    wait(0.2);
    EXPECT_EQ(athena->exp, 0);
    feature().receiveResult({}, {generalExp(athena->id, 15, 60)});
    waitUntil([&] { return canTap(feature().battleResult()->get(BattleResult::kOk)); }, 4);
    EXPECT_TRUE(sees("EXP:+60"));
    EXPECT_EQ(athena->exp, 60);
}

TEST_F(ResultTest, ALevelUpFillsTheOldLevelAndStartsTheNewAfresh) {
    const auto athena = hero(kAthena);
    const auto required = [&](int grade) { return static_cast<double>(tables().getGeneralExpByKey(grade)); };
    // Rounded up, so that the points never fall short of the percentage asked for. Were 130
    // needed, 95 percent would be 123.5 and become 124; 123 would be only 94.6 percent.
    const auto share = [&](int grade, int percent) {
        return static_cast<int>(std::ceil(required(grade) * percent / 100));
    };
    player().cards.refreshGeneralFromService(athena->id,
                                             [&](auto& record) { record.grade = 15, record.exp = share(15, 95); });
    // The count of a level-up starts from nothing; within a level it starts at its first step.
    const HeroGain::Standing before{15, share(15, 95)};
    for (const auto& [after, firstCount] : {std::pair{HeroGain::Standing{16, share(16, 8)}, "EXP:+0"},
                                            {HeroGain::Standing{15, share(15, 99)}, "EXP:+4"}}) {
        const auto card = scene()->add<ExperienceCard>(context(), HeroGain{kAthena, before, after});
        frames();
        EXPECT_EQ(card->get<gui::Label>("lbl_expCount")->text(), firstCount);
        card->removeFromParent();
    }
    // A new level reached in full ends full, once.
    const auto full = scene()->add<ExperienceCard>(context(), HeroGain{kAthena, before, {{16, share(16, 100)}}});
    frames(200);
    const auto fullBar = full->get<gui::Bar>("LoadingBar_addexp");
    // Each frame is looked at by itself, since a bar that emptied and filled again could be back
    // at 100 by the time of a single later check.
    for (int frame = 0; frame < 120; ++frame) {
        frames();
        ASSERT_EQ(fullBar->percent(), 100) << "frame " << frame;
    }
    full->removeFromParent();
    // The same level-up once more, now through the feature: from 95 percent of level 15 to 8
    // percent of level 16. The cards added by hand above did not touch the hero's record, so it
    // still stands at the starting point.
    feature().receiveResult({}, {generalExp(athena->id, 16, share(16, 8))});
    feature().showResult(true);
    std::vector<float> shown;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        frames();
        // Athena's card is the one that counts a gain.
        const auto result = feature().battleResult();
        // The result may not exist in the first frames; an empty list then stands for its cards.
        for (const auto& card :
             result ? result->get("ImageView_118115")->children() : std::vector<engine::Ref<engine::Node>>{}) {
            const auto bar = card.as<gui::Widget>()->get<gui::Bar>("LoadingBar_addexp");
            const bool counts = card.as<gui::Widget>()->get("lbl_expCount")->isVisible();
            // A value is noted only when it differs from the last one, so frames in which the bar
            // stands still do not lengthen the list.
            if (counts && (shown.empty() || shown.back() != bar->percent())) shown.push_back(bar->percent());
        }
    }
    // The old level runs to a full 100 before the new one begins, and the first value seen in the
    // new level is 2. A skipped 100, a step backwards or a second filling would all break this
    // sequence.
    EXPECT_THAT(shown, ElementsAre(95, 96, 97, 98, 99, 100, 2, 3, 4, 5, 6, 7, 8));
}

// The banner's armature file is in the cache one frame after the defeat is shown. By the time the
// panel is visible, both the file and the banner's node under loseOrigin have to be gone.
TEST_F(ResultTest, TheDefeatBannerLetsGoOfItsFileAsItFades) {
    const auto& cache = engine().service<engine::ArmatureCache>();
    // The cache is asked by exact path, so the spelling has to match that of the resource folder.
    const char* path = "newSource/newSource/figthingResult/lose/lose.ExportJson";
    feature().showResult(false);
    frames();
    EXPECT_TRUE(cache.contains(path));
    waitUntil([&] { return feature().battleResult()->get("panel")->isVisible(); }, 4);
    // The panel may appear a little before the file is released, so two more frames pass first.
    frames(2);
    EXPECT_FALSE(cache.contains(path));
    EXPECT_TRUE(feature().battleResult()->get("loseOrigin")->children().empty());
}

// Three awards come in and one icon appears. An ARMING with a count of 0 is reported by a text
// that the bag is full and the equipment lost, while a GENERAL with a count of 0 still gets its
// icon.
TEST_F(ResultTest, DiamondsAndLostEquipmentGetNoIconButAWholeHeroDoes) {
    feature().receiveResult(awardOf({{GOLD, 0, 20}, {ARMING, 1, 0}, {GENERAL, kBenched, 0}}));
    feature().showResult(true);
    wait(0.2);
    EXPECT_TRUE(sees("你背包已满装备丢失"));
    const auto row = feature().battleResult()->get<gui::ScrollView>("ScrollView");
    ASSERT_EQ(row->content()->childCount(), 1u);
    // Places are dealt out before icons are left out: three awards stand at -90, 0 and +90 from
    // the middle, and the hero keeps the last of these although the other two are empty.
    EXPECT_EQ(row->content()->children().front()->position().x, row->size().width / 2 + 90) << "the third place";
}

// The content is as wide as the row or 90 for each icon, whichever is more. Twelve icons need
// 1080, which is more than the row has, so they fill the content and the row scrolls.
TEST_F(ResultTest, TheAwardIconsStandNinetyApartAboutTheMiddleOfTheirRow) {
    const auto row = [this] { return feature().battleResult()->get<gui::ScrollView>("ScrollView"); };
    for (const int count : {1, 3, 12}) {
        feature().receiveResult(awardOf(std::vector<tables::Award>(count, {ITEM, 10003, 1})));
        feature().showResult(true);
        frames();
        const float width = std::max(row()->size().width, 90.f * static_cast<float>(count));
        EXPECT_EQ(row()->contentSize().width, width) << count;
        std::vector<float> xs;
        for (const auto& icon : row()->content()->children()) {
            xs.push_back(icon->position().x);
            EXPECT_EQ(icon->position().y, 45);
        }
        ASSERT_EQ(xs.size(), static_cast<std::size_t>(count));
        // The first and last icon lie equally far from the two ends exactly when their positions
        // add up to the width.
        EXPECT_FLOAT_EQ(xs.front() + xs.back(), width) << count;
        if (count == 3) {
            EXPECT_THAT(xs, ElementsAre(width / 2 - 90, width / 2, width / 2 + 90));
        }
        if (count == 12) {
            // Twelve icons span 11 gaps of 90, that is 990. Half of the remaining 90 lies before
            // the first one.
            EXPECT_EQ(xs.front(), 45);
        }
    }
}

TEST_F(ResultTest, EachKindHasItsWayOut) {
    const struct {
        Kind kind;
        std::string way;
        CityEntry entry = CityEntry::None;
        std::vector<int> sent{};
    } cases[]{{Kind::PveBoss, "stage"},
              {Kind::Pvp, "arena"},
              {Kind::PveHeroTrial, "city", CityEntry::TrialsAfterBattle},
              {Kind::PveActive, "city", CityEntry::InstanceDifficulty},
              {Kind::PveUnderTown, "city", CityEntry::Tower},
              {Kind::PvpMatch, "city"},
              {Kind::Guanzhan, "city"},
              {Kind::WordBoss, "city", CityEntry::None, {proto::code::WORLD_BOSS_GET}},
              {Kind::Friend, "city", CityEntry::None, {proto::code::FRIENDS_IFN_MESSAGE}}};
    bool isWin = false;
    for (const auto& expected : cases) {
        SCOPED_TRACE(static_cast<int>(expected.kind));
        // Victory and defeat take turns from kind to kind, beginning with a victory, so the ways
        // out are tried from both sorts of result.
        show(isWin = !isWin, expected.kind);
        // Cleared after the result has shown and before the tap, so that neither the last kind's
        // route nor an earlier message can pass for the effect of this tap.
        city = {}, way = "";
        socket().sent().clear();
        // The way out counts no click, unlike the shortcuts of a defeat, which count one each.
        EXPECT_EQ(support::clicksOf(*this, [&] { tap(BattleResult::kOk); }), 0);
        EXPECT_FALSE(feature().battleResult());
        EXPECT_EQ(way, expected.way);
        EXPECT_EQ(city.needOpenUiId, expected.entry);
        EXPECT_EQ(sentSinceLogin(), expected.sent);
    }

    // This kind shows no result at all and goes straight to the arena. The last case above left
    // way at "city", so the value checked here is new.
    feature().showResult(true, Kind::OldPvp);
    EXPECT_FALSE(feature().battleResult());
    EXPECT_EQ(way, "arena");
}

// The tower's route asks for the loading scene and preloads the figure's file, whose name is the
// figure's without its level: kulouLV2 becomes kulou. An onLeave given with the engagement takes
// the place of the way that the kind would choose.
TEST_F(ResultTest, AModeMayBringItsOwnWayOutAndTheTowerItsFigures) {
    auto offered = support::engagement(Kind::PveUnderTown);
    offered.towerFigures = {"kulouLV2", ""};
    feature().open(offered);
    show(true, Kind::PveUnderTown);
    tap(BattleResult::kOk);
    EXPECT_TRUE(city.throughLoadingScene);
    EXPECT_THAT(city.alsoPreload, ElementsAre("newSource/role/kulou/kulou.ExportJson"));

    feature().open({.onLeave = [this] { way = "its own"; }});
    show(true);
    tap(BattleResult::kOk);
    EXPECT_EQ(way, "its own");
}

TEST_F(ResultTest, TheExpeditionsResultStaysUntilItsRequestIsAnswered) {
    show(true, Kind::PveDungeons);
    // Left unanswered, the request stays open, and the second press must neither send another nor
    // close the result.
    socket().ignore(proto::code::EXPEDITION_GET_INFO);
    tap(BattleResult::kOk);
    // As the tutorial does, past the spinner.
    feature().battleResult()->get(BattleResult::kOk)->fire();
    EXPECT_EQ(socket().sent().count(proto::code::EXPEDITION_GET_INFO), 1);
    EXPECT_TRUE(feature().battleResult());

    proto::expedition::STCGetInfo reply;
    reply.set_progress(1);
    reply.set_count(0);
    // The reply is what closes the result, not the tap.
    socket().push(proto::code::EXPEDITION_GET_INFO, reply);
    frames(2);
    EXPECT_FALSE(feature().battleResult());
}

// A refusal has to end the wait for an answer. Otherwise the button would stay dead after the
// first request, and the second press could not bring the count to 2.
TEST_F(ResultTest, TheExpeditionsResultAsksAgainAfterARefusal) {
    show(true, Kind::PveDungeons);
    socket().refuse(proto::code::EXPEDITION_GET_INFO, proto::error::SYSTEM);
    tap(BattleResult::kOk);
    wait(0.5);
    ASSERT_TRUE(feature().battleResult());
    socket().restore(proto::code::EXPEDITION_GET_INFO);
    feature().battleResult()->get(BattleResult::kOk)->fire();
    EXPECT_EQ(socket().sent().count(proto::code::EXPEDITION_GET_INFO), 2);
}

// The shortcuts pay the award out themselves, with no call to applyPendingAward(). The music is
// stopped beforehand because a result gives back the state it found: in the first test it was on
// and came on again, here it must stay off.
TEST_F(ResultTest, TheShortcutsOfADefeatApplyTheAwardAndLeaveMusicThatWasOffOff) {
    context().sound.stopBgMusic();
    for (const auto& [button, entry] : {std::pair{40006, CityEntry::HeroBookAfterBattle},
                                        {40007, CityEntry::FormationAfterBattle},
                                        {40008, CityEntry::HeroBookAfterBattle}}) {
        // Read anew in each round, since the shortcut before has already added its 9.
        const auto gold = player().member.gold;
        feature().receiveResult(awardOf({{SILVER, 0, 9}}));
        show(false);
        wait(0.2);
        EXPECT_EQ(support::clicksOf(*this, [&] { tap(gui::Tag{button}); }), 1);
        EXPECT_EQ(city.needOpenUiId, entry);
        EXPECT_EQ(player().member.gold, gold + 9);
        EXPECT_FALSE(feature().battleResult());
    }
    EXPECT_FALSE(context().sound.isOpenBgMusic());
}

TEST_F(ResultTest, AnAwardTakenByAShortcutIsCountedUnderItsKindsReason) {
    for (const auto& [kind, reason] : {std::pair{Kind::Pve, "PVE奖励"},
                                       {Kind::PveActive, "活动副本奖励"},
                                       {Kind::PveHeroTrial, "英雄试炼奖励"},
                                       {Kind::PveBoss, ""}}) {
        feature().open(support::engagement(kind));
        feature().closeFun();
        // The round before may have set a reason, which would otherwise still be there to be read.
        context().analytics.setReason("");
        feature().receiveResult(awardOf({{SILVER, 0, 9}}));
        show(false, kind);
        tap(gui::Tag{40006});
        EXPECT_EQ(context().analytics.reason, reason);
    }
}

// The key obeys the same rule as the button: three frames in it does nothing, and once kOk can be
// tapped it closes the result and takes the kind's own route.
TEST_F(ResultTest, TheBackKeyLeavesByTheWayOutOnceItShows) {
    feature().showResult(true, Kind::PveBoss);
    frames(3);
    pressBack();
    EXPECT_TRUE(feature().battleResult());
    waitUntil([&] { return canTap(feature().battleResult()->get(BattleResult::kOk)); }, 4);
    pressBack();
    EXPECT_FALSE(feature().battleResult());
    EXPECT_EQ(way, "stage");
}

} // namespace
} // namespace prebattle
