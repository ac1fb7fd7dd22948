#include <gmock/gmock.h>

#include "devserver/account/Grant.h"
#include "devserver/state.pb.h"
#include "engine/armature/ArmatureCache.h"
#include "features/carddraw/CardDraw.h"
#include "features/carddraw/CardDrawGuide.h"
#include "features/carddraw/altar/DrawCardTags.h"
#include "features/carddraw/altar/DrawCardView.h"
#include "features/city/City.h"
#include "features/city/Doors.h"
#include "features/city/overlay/OverlayTags.h"
#include "features/city/scene/MainScene.h"
#include "gui/Label.h"
#include "player/Player.h"
#include "protocol/chooseCard.pb.h"
#include "protocol/error.pb.h"
#include "protocol/transcode.pb.h"
#include "support/GameTest.h"
#include "tables/AnimationPaths.h"
#include "tables/HeroTemplate.h"
#include "tables/SkillCard.h"
#include "tables/Tables.h"
#include "widgets/Cards.h"
#include "widgets/Decorations.h"
#include "widgets/Figures.h"

namespace {

using namespace carddraw;
namespace draw = proto::chooseCard;
constexpr gui::Tag kConfirmOk{3989};

/// A gold one-draw's answer: its cost, and the prize if one is given.
draw::STCChoose goldDrawOf(std::optional<std::pair<int, int>> prize) {
    draw::STCChoose reply;
    auto& award = *reply.mutable_award();
    award.set_id(0);
    award.set_awardid(0);
    award.set_type(35);
    award.set_srcid(0);
    const auto line = [&](int type, int id, std::int64_t value) {
        auto& item = *award.add_awarditems();
        item.set_type(type);
        item.set_subvalue(id);
        item.set_value(value);
    };
    line(proto::award::SILVER, 0, -10000);
    if (prize) line(prize->first, prize->second, 0);
    return reply;
}

class CardDrawTest : public support::GameTest {
protected:
    CardDraw& cardDraw() { return game().feature<CardDraw>(); }
    DrawCardView& altar() { return *cardDraw().altar(); }
    player::Player& player() { return game().feature<player::Player>(); }
    std::string textOf(gui::Tag key) { return altar().get<gui::Label>(key)->text(); }

    void logInWith(std::int64_t gold, std::int64_t diamonds) {
        logIn({.level = 20, .edit = [=](devserver::state::Account& account) {
                   account.mutable_member()->set_silvercoin(gold);
                   account.mutable_member()->set_gold(diamonds);
               }});
    }
    void openAltar() {
        tapNode(game().feature<city::City>().scene()->building(city::Building::Altar));
        waitUntil([this] { return static_cast<bool>(cardDraw().altar()); });
        wait(0.2);
    }
    /// Until the books are back at their size and OK can be tapped.
    void waitForTheReveal() {
        waitUntil([this] { return static_cast<bool>(guide::okButton(cardDraw())); }, 40);
        wait(4); // touches stay blocked for a while after a draw goes out
    }
    /// The client's heroes, fragments, items and currencies are the server's.
    void expectTheMirrorHoldsWhatTheServerGave() {
        EXPECT_EQ(player().member.gold, account().member().silvercoin());
        EXPECT_EQ(player().member.diamond, account().member().gold());
        EXPECT_EQ(std::ssize(player().cards.heroes().all()), account().heroes_size());
        for (const auto& hero : account().heroes()) {
            const auto mirrored = player().cards.heroes().find(hero.id());
            ASSERT_TRUE(mirrored) << hero.generalid();
            EXPECT_EQ(mirrored->patch, hero.patch()) << hero.generalid();
        }
        for (const auto& [item, count] : account().items()) EXPECT_EQ(player().cards.itemCount(item), count) << item;
    }
    int prizesShown() {
        int count = 0;
        altar().visit([&](engine::Node& node) { count += node.tag() == tag::kPrize && node.isVisible(); });
        return count;
    }
};

TEST_F(CardDrawTest, AFreeOneDrawAsksNothingAndAppliesItsPrizeOnceWhenTheRevealEnds) {
    logInWith(0, 0);
    openAltar();
    EXPECT_EQ(textOf(tag::kDiamondFreeTime), "本次免费");
    EXPECT_EQ(textOf(tag::kGoldFreeTime), "本次免费");
    EXPECT_EQ(textOf(tag::kCountHint), "本次必得英雄");
    EXPECT_TRUE(altar().get(tag::kDiamondOne)->get(widgets::kRedSpot)->isVisible());
    // Each badge stands at its place from its book's lower-left corner, on the book.
    for (const auto& [book, place] : {std::pair{tag::kGoldOne, gui::Vec2{35, 65}}, {tag::kDiamondOne, {70, 45}}}) {
        const auto cover = altar().get(book);
        const gui::Vec2 spot = cover->get(widgets::kRedSpot)->position();
        EXPECT_EQ(spot, (gui::Vec2{cover->bounds().x + place.x, cover->bounds().y + place.y}));
        EXPECT_TRUE(cover->bounds().contains(spot));
    }

    tapNode(altar().get(tag::kDiamondOne));
    waitForTheReveal();
    EXPECT_EQ(prizesShown(), 1);
    expectTheMirrorHoldsWhatTheServerGave();
    EXPECT_EQ(player().drawCards.find(draw::diamond_one)->count, 1);
    EXPECT_THAT(textOf(tag::kDiamondFreeTime), testing::EndsWith("后免费"));
    EXPECT_FALSE(altar().get(tag::kDiamondOne)->get(widgets::kRedSpot)->isVisible());
    EXPECT_FALSE(offers(tag::kClose));

    tapNode(altar().okButton());
    wait(0.5);
    EXPECT_TRUE(offers(tag::kClose));
    EXPECT_FALSE(altar().okButton()->isVisible());
    tapNode(altar().get(tag::kClose));
    wait(0.2);
    EXPECT_FALSE(cardDraw().altar());
}

TEST_F(CardDrawTest, AWholeHerosFigureIsReadAsTheReplyComesBeforeItsCardRises) {
    const std::string soldier = tables::rolePath("xiaobing");
    // A hero that the player does not have, whose figure nothing has shown yet; then one whose figure this build lacks.
    for (const bool isShipped : {true, false}) {
        SCOPED_TRACE(isShipped);
        logInWith(0, 0);
        openAltar();
        auto& hero = const_cast<tables::HeroTemplate&>(*std::prev(context().tables.generalDataInfo().end()));
        const std::string shipped = hero.headPic;
        if (!isShipped) hero.headPic = "wumingshi";
        const std::string figure = tables::rolePath(hero.headPic);
        const auto& figures = context().engine.service<engine::ArmatureCache>();
        ASSERT_FALSE(figures.contains(figure));
        ASSERT_FALSE(figures.contains(soldier));
        socket().edit<draw::STCChoose>(proto::code::CHOOSE_CARD_CHOOSE, [&](draw::STCChoose& reply) {
            auto& prize = *reply.mutable_award()->add_awarditems();
            prize.set_type(proto::award::GENERAL);
            prize.set_subvalue(hero.id);
            prize.set_value(0);
        });
        tapNode(altar().get(tag::kDiamondOne));
        waitUntil([&] { return socket().received().count(proto::code::CHOOSE_CARD_CHOOSE) > 0; });
        EXPECT_EQ(figures.contains(figure), isShipped);
        EXPECT_FALSE(figures.contains(soldier));
        EXPECT_FALSE(altar().find(tag::kPrize));
        waitForTheReveal();
        hero.headPic = shipped;
    }
}

TEST_F(CardDrawTest, ATenDrawIsConfirmedPaidOnceAndLaysOutTenPrizes) {
    logInWith(0, 3000);
    openAltar();
    tapNode(altar().get(tag::kDiamondTen));
    wait(0.5);
    EXPECT_TRUE(sees("确定花费2800钻石抽卡吗？"));
    tap(kConfirmOk);
    waitForTheReveal();
    EXPECT_EQ(prizesShown(), 10);
    // Two rows of five over the altar, the chosen book aside in the lower left.
    std::vector<std::pair<float, float>> slots;
    altar().visit([&](engine::Node& node) {
        if (node.tag() == tag::kPrize && node.isVisible()) slots.emplace_back(node.position().x, node.position().y);
    });
    std::vector<std::pair<float, float>> grid;
    for (const float y : {380.f, 240.f}) {
        for (const float x : {-400.f, -220.f, -40.f, 140.f, 320.f}) grid.emplace_back(x, y);
    }
    EXPECT_THAT(slots, testing::UnorderedElementsAreArray(grid));
    EXPECT_EQ(altar().get(tag::kDiamondTen)->toWorld(), (engine::Vec2{155, 210}));
    EXPECT_EQ(player().member.diamond, 200);
    expectTheMirrorHoldsWhatTheServerGave();
    EXPECT_EQ(textOf(tag::kCountHint), "9次后必得英雄");
    EXPECT_EQ(account().carddraws().counts().at(draw::diamond_one), 10) << "the server counts as the hint does";
}

TEST_F(CardDrawTest, AOneDiamondDrawThatPromisesAHeroBringsAWholeOneOrItsFragmentsWhenHeld) {
    // The last holds every hero that a draw brings.
    for (const int drawn : {0, 1, 19, 39, 59}) {
        SCOPED_TRACE(drawn);
        logIn({.level = 40, .edit = [&](devserver::state::Account& account) {
                   (*account.mutable_carddraws()->mutable_counts())[draw::diamond_one] = drawn;
                   if (drawn < 59) return;
                   account.mutable_tutorial()->set_hasdrawn(true);
                   devserver::Grant grant(server().context(), account);
                   for (const auto& hero : tables().generalDataInfo()) {
                       if (hero.IsOpen && hero.patch > 0) grant.add(proto::award::GENERAL, 0, hero.id);
                   }
               }});
        openAltar();
        EXPECT_EQ(textOf(tag::kCountHint), "本次必得英雄");
        std::optional<proto::award::AwardItemGPB> brought;
        bool wasHeld = false;
        socket().edit<draw::STCChoose>(proto::code::CHOOSE_CARD_CHOOSE, [&](const draw::STCChoose& reply) {
            for (const auto& prize : reply.award().awarditems()) {
                if (prize.type() != proto::award::GENERAL) continue;
                brought = prize;
                const auto held = player().cards.heroes().ofTemplate(static_cast<int>(prize.subvalue()));
                wasHeld = std::ranges::any_of(held, [](const auto& hero) { return hero->isOwned(); });
            }
        });
        tapNode(altar().get(tag::kDiamondOne));
        waitForTheReveal();
        ASSERT_TRUE(brought);
        const int fragmentsOfAWhole = tables().generalDataInfo().at(static_cast<int>(brought->subvalue())).patch;
        EXPECT_EQ(brought->value(), wasHeld ? fragmentsOfAWhole : 0);
        if (drawn == 59) {
            EXPECT_TRUE(wasHeld);
        }
        expectTheMirrorHoldsWhatTheServerGave();
    }
}

TEST_F(CardDrawTest, ShortOfDiamondsNothingIsSentAndShortOfGoldTheExchangeIsOffered) {
    logInWith(5000, 100);
    openAltar();
    tapNode(altar().get(tag::kDiamondTen));
    wait(0.5);
    tap(kConfirmOk);
    wait(0.5);
    tapNode(altar().get(tag::kGoldTen));
    wait(0.5);
    EXPECT_EQ(std::ranges::count(sentSinceLogin(), proto::code::CHOOSE_CARD_CHOOSE), 0);
    EXPECT_TRUE(sees("金币不够啦"));
}

TEST_F(CardDrawTest, TheAwardOfARevealCutShortIsAppliedOnceWhenTheAltarGoes) {
    logInWith(200000, 0);
    openAltar();
    tapNode(altar().get(tag::kGoldTen));
    waitUntil([this] { return altar().isRevealing(); });
    wait(1);
    EXPECT_EQ(player().member.gold, 200000);
    changeScene();
    wait(0.5);
    EXPECT_EQ(player().member.gold, 100000);
    expectTheMirrorHoldsWhatTheServerGave();
}

TEST_F(CardDrawTest, ADrawAnsweredWhileTheAltarIsClosedIsAppliedAtOnce) {
    logInWith(120000, 0);
    cardDraw().curType = draw::gold_ten;
    cardDraw().ChooseCrad(draw::gold_ten);
    wait(0.5);
    EXPECT_EQ(player().member.gold, 20000);
    expectTheMirrorHoldsWhatTheServerGave();
}

TEST_F(CardDrawTest, TheDrawnBooksPriceFreeTimeAndHintStandClearOfTheCitysChatAtBothWidths) {
    for (const int width : {960, 1136}) {
        for (const auto& [book, board, labels] :
             {std::tuple{tag::kGoldOne, tag::kGoldOneBoard, std::vector{tag::kGoldFreeTime}},
              std::tuple{tag::kDiamondOne, tag::kDiamondOneBoard,
                         std::vector{tag::kDiamondFreeTime, tag::kCountHint}}}) {
            SCOPED_TRACE(fmt::format("{} at {}", book.value, width));
            setScreenWidth(width);
            logInWith(0, 0);
            const engine::Rect chat = shown(city::tag::kChat)->shownBounds();
            openAltar();
            tapNode(altar().get(book));
            waitForTheReveal();
            ASSERT_THAT(altar().get<gui::Label>(labels.front())->text(), testing::EndsWith("后免费"));
            // The board's own place is the drawn book's; what it says must not cover the chat.
            engine::Rect drawn = altar().get(board)->get(tag::kPrice)->shownBounds();
            for (const gui::Tag label : labels) drawn = drawn.united(altar().get(label)->shownBounds());
            EXPECT_TRUE(drawn.intersection(chat).isEmpty())
                << drawn.x << "," << drawn.y << " " << drawn.width << "x" << drawn.height << " meets the chat at "
                << chat.x << "," << chat.y << " " << chat.width << "x" << chat.height;
        }
    }
}

TEST_F(CardDrawTest, AFreeGoldDrawCostsNothingAndTheNextWaitsTenMinutesOrIsPaid) {
    logInWith(200000, 3000);
    const auto drawOf = [this](int kind) {
        cardDraw().curType = kind;
        cardDraw().ChooseCrad(kind);
        wait(0.5);
    };
    drawOf(draw::gold_one);
    const player::DrawRecord& gold = *player().drawCards.find(draw::gold_one);
    EXPECT_EQ(std::tuple(player().member.gold, gold.freeCount, gold.freeTime), std::tuple(200000, 4, 600));
    EXPECT_FALSE(player().drawCards.isGoldFree());
    drawOf(draw::gold_one);
    // Every reply of the kind lowers the count that the client shows, until the next info reply.
    EXPECT_EQ(std::tuple(player().member.gold, gold.freeCount), std::tuple(190000, 3));
    drawOf(draw::diamond_ten);
    EXPECT_EQ(player().member.diamond, 200);
    EXPECT_EQ(player().drawCards.find(draw::diamond_one)->count, 10);
    expectTheMirrorHoldsWhatTheServerGave();
}

TEST_F(CardDrawTest, AfterARefusalOrASilentServerTheResultViewOffersOkAgain) {
    logInWith(300000, 0);
    openAltar();
    tapNode(altar().get(tag::kGoldTen));
    waitForTheReveal();
    socket().refuse(proto::code::CHOOSE_CARD_CHOOSE, proto::error::MAX_STORE_NOT_ENOUGH);
    tapNode(altar().get(tag::kGoldTen));
    wait(4.5);
    EXPECT_TRUE(sees("背包已满，请先购买位置哦！"));
    EXPECT_FALSE(altar().okButton()->isVisible()) << "not beneath the alert";
    pressBack();
    wait(0.3);
    EXPECT_TRUE(canTap(altar().okButton()));

    socket().restore(proto::code::CHOOSE_CARD_CHOOSE);
    socket().ignore(proto::code::CHOOSE_CARD_CHOOSE);
    tapNode(altar().get(tag::kGoldTen));
    wait(1);
    EXPECT_FALSE(altar().okButton()->isVisible());
    wait(30);
    EXPECT_TRUE(canTap(altar().okButton()));
}

TEST_F(CardDrawTest, AOneDrawWithoutAShownPrizeStillEndsAndAppliesItsCost) {
    logInWith(50000, 0);
    openAltar();
    draw::STCChoose reply = goldDrawOf({});
    reply.set_freetime(600000);
    socket().replace(proto::code::CHOOSE_CARD_CHOOSE, reply);
    player().drawCards.find(draw::gold_one)->freeTime = 30;
    tapNode(altar().get(tag::kGoldOne));
    waitForTheReveal();
    EXPECT_EQ(player().member.gold, 40000);
    EXPECT_THAT(textOf(tag::kGoldFreeTime), testing::StartsWith("00:09:"));
    EXPECT_FALSE(altar().get(tag::kGoldOne)->get(widgets::kRedSpot)->isVisible());
}

TEST_F(CardDrawTest, AWholeCardRisesWithoutItsBaseWhichPopsInAtTheTopBeforeTheNameShows) {
    struct Case {
        int kind;
        int id;
        float popFrom, popTime, cardScale, nameScale;
    };
    logInWith(50000, 0);
    openAltar();
    for (const Case& drawn : {Case{proto::award::GENERAL, tables().generalDataInfo().begin()->id, 1.3f, 0.3f, 1, 1},
                              Case{proto::award::ARMING, tables().skillCardDataInfo().begin()->id, 2, 0.4f, 0.6f, 2}}) {
        SCOPED_TRACE(drawn.kind);
        socket().replace(proto::code::CHOOSE_CARD_CHOOSE, goldDrawOf(std::pair(drawn.kind, drawn.id)));
        tapNode(altar().get(tag::kGoldOne));
        waitUntil([this] { return static_cast<bool>(altar().find(tag::kLargeCard)); });
        const auto card = altar().get(tag::kLargeCard);
        const auto base = card->get(widgets::card::kBase);
        const auto name = card->get(tag::kCardName);
        EXPECT_FALSE(base->isVisible());
        waitUntil([&] { return base->isVisible(); });
        EXPECT_NEAR(base->scale().x, drawn.popFrom, 0.1);
        EXPECT_FALSE(name->isVisible());
        wait(drawn.popTime + 0.05);
        EXPECT_FLOAT_EQ(base->scale().x, 1);
        EXPECT_FLOAT_EQ(card->scale().x, drawn.cardScale);
        EXPECT_TRUE(name->isVisible());
        EXPECT_FLOAT_EQ(name->scale().x, drawn.nameScale);
        waitForTheReveal();
        EXPECT_FALSE(altar().find(tag::kLargeCard));
        EXPECT_EQ(prizesShown(), 1);
    }
}

TEST_F(CardDrawTest, TheHintAndTheFreeTimesFollowTheDrawState) {
    logInWith(0, 0);
    openAltar();
    const std::pair<int, std::string> hints[]{{0, "本次必得英雄"},   {1, "本次必得英雄"},  {5, "14次后必得英雄"},
                                              {15, "4次后必得英雄"}, {19, "本次必得英雄"}, {39, "本次必得英雄"},
                                              {40, "19次后必得英雄"}};
    for (const auto& [count, hint] : hints) {
        draw::STCGetInfo info;
        for (const int type : {draw::diamond_one, draw::gold_one}) {
            auto& record = *info.add_gpb();
            record.set_type(type);
            record.mutable_award()->set_awardid(0);
            record.mutable_award()->set_type(0);
            record.set_count(count);
            record.set_freecount(type == draw::gold_one ? 0 : -1);
            record.set_freetime(type == draw::gold_one ? 0 : 90500);
        }
        socket().push(proto::code::CHOOSE_CARD_GET_INFO, info);
        frames(2);
        EXPECT_EQ(textOf(tag::kCountHint), hint) << count;
    }
    EXPECT_EQ(textOf(tag::kDiamondFreeTime), "00:01:30后免费");
    EXPECT_EQ(textOf(tag::kGoldFreeTime), "");
    EXPECT_FALSE(altar().get(tag::kGoldOne)->get(widgets::kRedSpot)->isVisible());
}

TEST_F(CardDrawTest, TheAltarKeepsEachKindsLastRecordAcrossRepliesAndLogoutsWhileThePlayersRecordsAreReplacedWhole) {
    logInWith(0, 0);
    openAltar();
    const auto info = [](std::initializer_list<std::pair<int, int>> records) {
        draw::STCGetInfo reply;
        for (const auto& [type, count] : records) {
            auto& record = *reply.add_gpb();
            record.set_type(type);
            record.mutable_award()->set_awardid(0);
            record.mutable_award()->set_type(0);
            record.set_count(count);
            record.set_freecount(0);
            record.set_freetime(type == draw::gold_one ? 60000 : 0);
        }
        return reply;
    };
    const auto& draws = player().drawCards;
    socket().push(proto::code::CHOOSE_CARD_GET_INFO,
                  info({{draw::diamond_one, 5}, {draw::diamond_one, 15}, {draw::gold_one, 0}}));
    frames(2);
    EXPECT_EQ(draws.find(draw::diamond_one)->count, 5);
    EXPECT_EQ(draws.ofAltar(draw::diamond_one)->count, 15);
    EXPECT_EQ(textOf(tag::kCountHint), "4次后必得英雄");

    socket().push(proto::code::CHOOSE_CARD_GET_INFO, info({{draw::gold_one, 0}}));
    frames(2);
    EXPECT_FALSE(draws.find(draw::diamond_one));
    EXPECT_FALSE(player().redSpots.isLit(player::kFreeDiamondDrawDot));
    EXPECT_EQ(textOf(tag::kCountHint), "4次后必得英雄") << "a kind left out keeps the altar's record";

    context().session.releaseAll();
    EXPECT_TRUE(draws.gpb.empty());
    EXPECT_EQ(draws.ofAltar(draw::diamond_one)->count, 15);
    EXPECT_EQ(draws.ofAltar(draw::gold_one)->freeTime, 60);
}

TEST_F(CardDrawTest, EveryPrizeIconCarriesItsNameLabel) {
    logInWith(0, 0);
    const int hero = context().tables.generalDataInfo().begin()->id;
    for (const auto& [kind, id, count] : {std::tuple{proto::award::SILVER, 0, 100},
                                          {proto::award::GENERAL, hero, 0},
                                          {proto::award::GENERAL, 999999, 3},
                                          {proto::award::ITEM, 1, 5}}) {
        const auto icon = getShowCard(context(), id, kind, count);
        ASSERT_TRUE(icon && icon->find(tag::kPrizeName)) << kind << " " << id;
        engine::Strong<gui::Widget> keep(icon);
    }
    EXPECT_EQ(getShowCard(context(), hero, proto::award::GENERAL, 0)->get<gui::Label>(tag::kPrizeName)->text(),
              context().tables.generalDataInfo().begin()->name);
}

} // namespace
