/*
 * Plays the summon popup of the hero book by touch, from login to the outcome, and checks both the
 * widgets and the player's records. The tests pick an entry from the live book list, turn the book
 * to its page and tap its card to open the popup. With enough fragments the button plays the
 * reveal and sends one blend message; without them it asks for the obtain viewer. Login must come
 * before the book is opened, and the book before an entry is picked.
 */
#include "HeroesTest.h"
#include "features/heroes/summon/HeroCompoundLayer.h"
#include "features/heroes/summon/SummonTags.h"
#include "player/Player.h"
#include "tables/HeroTemplate.h"

namespace {

using namespace heroes;
namespace tag = heroes::summon::tag;
using Record = devserver::state::Account;

class SummonTest : public HeroesTest {
protected:
    // The card can be tapped once its page is showing, so the page turn gets 0.3 seconds. The full
    // second afterwards lets the popup finish unfolding before its widgets are read.
    void openSummonOf(const player::HeroBookInfo& entry) {
        guide::showHeroPage(heroes(), entry.id);
        wait(0.3);
        tapNode(guide::heroCard(heroes(), entry.id));
        wait(1);
    }
    // Reads the first child of the holder, which must be a label; other children are ignored.
    std::string countText() { return widget(tag::kCountHolder)->children().front().as<gui::Label>()->text(); }
};

TEST_F(SummonTest, EnoughFragmentsSummonTheHeroAndTheBookMovesItOnlyWhenReopened) {
    books.logIn(12);
    books.openBook();
    // A copy, because the summon refreshes the list's own entry in place. The seeded account must
    // hold a hero with a record that is not yet summoned.
    const player::HeroBookInfo entry =
        *std::ranges::find_if(list(), [](const auto& e) { return e.hasRecord && !e.isSummoned(); });
    const int need = tables().generalDataInfo().at(entry.tempId).patch;
    EXPECT_EQ(clicksOf([&] { openSummonOf(entry); }), 1);
    // The seeded fragments match the need exactly, which is why the summon leaves a patch of 0.
    EXPECT_EQ(countText(), std::to_string(need) + "/" + std::to_string(need));
    EXPECT_TRUE(widget(tag::kIconHolder)->find(tag::kLight));

    EXPECT_EQ(clicksOf([&] { tapNode(guide::summonButton(heroes())); }), 1);
    // The reveal plays before the request goes out, so the records are read after this turns true.
    waitUntil([this] { return heroes().summon()->isSend(); });
    const auto hero = player().cards.heroes().find(entry.id);
    EXPECT_EQ(std::tuple(hero->star, hero->patch), std::tuple(1, 0));
    EXPECT_EQ(countText(), "0");
    EXPECT_FALSE(widget(tag::kSummon)->isTouchable());
    EXPECT_EQ(sent(proto::code::GENERAL_BLEND), 1);

    tapAt({60, 60});
    EXPECT_FALSE(heroes().summon());
    const auto kept = std::ranges::find(list(), entry.id, &player::HeroBookInfo::id);
    EXPECT_TRUE(kept->isSummoned()) << "refreshed in place";
    // An index above 5 means at least six entries still stand before it.
    EXPECT_GT(kept - list().begin(), 5) << "it keeps its place until the book is opened again";
}

TEST_F(SummonTest, ThePopupUnfoldsTurnsItsCardInAndRevealsTheSummonedCardOverTheCardBeneath) {
    books.logIn(12);
    books.openBook();
    const player::HeroBookInfo entry =
        *std::ranges::find_if(list(), [](const auto& e) { return e.hasRecord && !e.isSummoned(); });
    guide::showHeroPage(heroes(), entry.id);
    wait(0.3);
    tapNode(guide::heroCard(heroes(), entry.id));
    // A single frame, so the starting pose is still visible: turned by -10 and fully transparent.
    // A second later the card rests at -4 and is opaque.
    frames(1);
    const auto background = widget(tag::kBackground);
    const auto card = widget(tag::kCardHolder)->children().front().as<gui::Widget>();
    EXPECT_LT(background->scale().y, 1) << "it unfolds";
    EXPECT_EQ(std::tuple(card->rotation(), card->opacity()), std::tuple(-10.f, 0));
    wait(1);
    EXPECT_FLOAT_EQ(background->scale().y, 1);
    EXPECT_EQ(std::tuple(card->rotation(), card->opacity()), std::tuple(-4.f, 255));
    const auto underCard = heroes().summon()->get(tag::kUnderCard);
    EXPECT_FALSE(underCard->isVisible());

    tapNode(guide::summonButton(heroes()));
    // Stops in the middle of the reveal: the card beneath already shows while the base is at
    // opacity 0 and nothing has been sent.
    waitUntil([&] { return underCard->isVisible(); });
    EXPECT_EQ(card->get(widgets::card::kBase)->opacity(), 0) << "the frames fade in over the card";
    EXPECT_FALSE(heroes().summon()->isSend()) << "the summoned card is drawn once they are in";
    waitUntil([this] { return heroes().summon()->isSend(); });
    EXPECT_EQ(card->get(widgets::card::kBase)->opacity(), 255);
    EXPECT_EQ(std::tuple(underCard->rotation(), underCard->opacity()), std::tuple(-12.f, 255));
}

TEST_F(SummonTest, TheFragmentBarShowsWholePercents) {
    // Every hero at star 0 gets exactly one fragment, so the expected share is 1 out of the need.
    books.logIn(12, [](Record& account) {
        for (auto& hero : *account.mutable_heroes())
            if (hero.star() == 0) hero.set_patch(1);
    });
    books.openBook();
    const player::HeroBookInfo entry =
        *std::ranges::find_if(list(), [](const auto& e) { return e.hasRecord && !e.isSummoned(); });
    const int need = tables().generalDataInfo().at(entry.tempId).patch;
    // Rounding must matter here: a need of 30 gives 3 instead of 3.33, while a need of 10 gives 10
    // either way and would prove nothing.
    ASSERT_NE(100 % need, 0) << "a share that is not whole";
    openSummonOf(entry);
    EXPECT_EQ(countText(), "1/" + std::to_string(need));
    EXPECT_EQ(widget<gui::Bar>(tag::kFragmentBar)->percent(), 100 / need);
}

TEST_F(SummonTest, WithoutAnyFragmentsTheButtonLooksForThemInsteadOfSummoning) {
    books.logIn(12);
    int looked = 0;
    core::route::ObtainViewer asked;
    // Records the requested route and how often it was asked for; the route is copied so it can be
    // checked after the callback returns.
    context().navigator.standIn<core::route::ObtainViewer>([&](const core::route::ObtainViewer& route) {
        ++looked;
        asked = route;
    });
    books.openBook();
    openSummonOf(list().back());
    const int need = tables().generalDataInfo().at(list().back().tempId).patch;
    EXPECT_EQ(countText(), "0/" + std::to_string(need));
    EXPECT_FALSE(widget(tag::kIconHolder)->find(tag::kLight));
    tap(tag::kSummon);
    EXPECT_EQ(looked, 1);
    EXPECT_EQ(std::tuple(asked.templateId, asked.awardKind), std::tuple(list().back().tempId, proto::award::GENERAL));
    // Two steps back are expected, the viewer and then the city button with open id 5, since the
    // popup was opened straight from the book.
    ASSERT_EQ(asked.returnTo.size(), 2u) << "no hero detail was open";
    EXPECT_EQ(asked.returnTo[0].id, core::route::ObtainReturn::Viewer);
    EXPECT_EQ(std::tuple(asked.returnTo[1].id, asked.returnTo[1].openId),
              std::tuple(core::route::ObtainReturn::CityButton, 5));
    EXPECT_FALSE(heroes().summon());
    EXPECT_EQ(sent(proto::code::GENERAL_BLEND), 0);
}

} // namespace
