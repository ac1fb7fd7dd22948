/*
 * Drives the hero book with a seeded account and simulated taps, and compares what is drawn with
 * the entries that list() returns. The order of calls is fixed: log in, open the book, then read
 * the list, because the entries come from the account seeded at login. Page sums rest on eight
 * tiles to a page, so index 7 closes page 1 and index 8 begins page 2. Tests that turn the page,
 * change the gold or open the detail let some time pass before they look at the result.
 */
#include "HeroesTest.h"
#include "core/routes/City.h"
#include "features/heroes/summon/HeroCompoundLayer.h"
#include "features/obtain/Obtain.h"
#include "player/Player.h"
#include "protocol/award.pb.h"
#include "tables/HeroTemplate.h"

namespace {

using namespace heroes;
namespace tag = heroes::book::tag;
using testing::ElementsAre;

class HeroBookTest : public HeroesTest {};

TEST_F(HeroBookTest, ComingBackFromAStageTheBookTurnsToTheHerosPageUnderItsDetailAndTheViewer) {
    books.logIn(30);
    books.openBook();
    const auto& entries = list();
    // The search skips the first eight entries because the book opens on page 1: a hero found
    // there would pass the page check even if the book had not turned.
    const auto far =
        std::find_if(entries.begin() + 8, entries.end(), [](const auto& entry) { return entry.isSummoned(); });
    ASSERT_NE(far, entries.end()) << "a summoned hero past the first page";
    const player::Id hero = far->id;
    // Pages count from 1 and the division drops the remainder: index 8 gives 8 / 8 + 1 = 2, index
    // 15 still gives 2, and index 16 gives 3. Page and id are kept as values, so the checks after
    // the scene change do not read through the iterator.
    const int page = static_cast<int>(far - entries.begin()) / 8 + 1;
    using core::route::ObtainReturn;
    // The way back is handed over with the route: the viewer itself, the detail of this hero, and
    // the city button. The later City route with the ObtainViewer entry has to rebuild the book,
    // the detail and the viewer from it.
    context().navigator.go(core::route::ObtainViewer{
        .templateId = far->tempId,
        .awardKind = proto::award::GENERAL,
        .returnTo = {{ObtainReturn::Viewer}, {ObtainReturn::HeroDetail, 0, hero}, {ObtainReturn::CityButton, 5}}});
    frames(3);
    changeScene();
    context().navigator.go(core::route::City{core::route::CityEntry::ObtainViewer});
    waitUntil([this] { return static_cast<bool>(game().feature<obtain::Obtain>().view()); });
    ASSERT_TRUE(heroes().book() && heroes().detail());
    EXPECT_EQ(heroes().book()->currentPage(), page);
    EXPECT_EQ(heroes().detail()->heroId(), hero);
}

TEST_F(HeroBookTest, TheBookListsEveryOpenHeroOnceSummonedAndPlacedFirstEightToAPage) {
    books.logIn(12, [](devserver::state::Account& account) {
        // One unplaced hero outranks the placed ones in level; a placeholder hero is owned but never listed.
        account.mutable_heroes(5)->set_grade(12);
        auto& placeholder = *account.add_heroes();
        placeholder.set_id(777777);
        placeholder.set_generalid(600013);
        placeholder.set_star(1);
    });
    books.openBook();

    const auto& entries = list();
    EXPECT_EQ(entries.size(), 24u);
    EXPECT_FALSE(std::ranges::any_of(entries, [](const auto& entry) { return entry.tempId == 600013; }));
    const auto placed = std::ranges::count_if(entries, &player::HeroBookInfo::inFormation);
    EXPECT_EQ(placed, 5);
    for (int index = 0; index < 5; ++index) EXPECT_TRUE(entries[index].inFormation) << index;
    EXPECT_EQ(entries[5].grade, 12);
    const auto firstUnsummoned = std::ranges::find_if(entries, [](const auto& entry) { return !entry.isSummoned(); });
    // With everything from the first unsummoned entry onwards also unsummoned, no summoned hero
    // can stand further back.
    EXPECT_TRUE(std::all_of(firstUnsummoned, entries.end(), [](const auto& entry) { return !entry.isSummoned(); }));
    // The seeded fragments are enough to summon, which puts that hero before the other unsummoned ones.
    EXPECT_TRUE(firstUnsummoned->isPlayData && firstUnsummoned->hasRecord);
    // Sorting by template id begins one entry later, since the hero that can be summoned is put
    // first whatever its id.
    EXPECT_TRUE(std::is_sorted(firstUnsummoned + 1, entries.end(),
                               [](const auto& a, const auto& b) { return a.tempId < b.tempId; }));

    EXPECT_EQ(books.book().currentPage(), 1);
    EXPECT_TRUE(guide::heroCard(heroes(), entries[7].id));
    EXPECT_FALSE(guide::heroCard(heroes(), entries[8].id));
    // The 24 entries fill exactly three pages, so page 3 holds indices 16 to 23 and entry 23 is
    // its last tile.
    tap("3");
    wait(0.3);
    EXPECT_EQ(books.book().currentPage(), 3);
    const auto last = books.book().tile(entries[23].id);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->get<gui::Label>(tag::kTileFragments)->text(),
              "0/" + std::to_string(tables().generalDataInfo().at(entries[23].tempId).patch));
    const auto card = last->get(tag::kTileCard)->get(std::to_string(entries[23].id));
    EXPECT_TRUE(card->isTouchable());
    // The name stands on the tile in dark brown, not on the card; a hero not held has only its frame greyed.
    const auto name = last->get<gui::Label>(tag::kTileName);
    EXPECT_EQ(std::tuple(name->text(), name->color()), std::tuple(entries[23].name, engine::Color{0x36, 0x2e, 0x2b}));
    EXPECT_EQ(card->get<gui::Label>(widgets::card::kName)->text(), "");
    EXPECT_EQ(card->get(widgets::card::kFrame)->tint(), (engine::Color{128, 128, 128}));
    EXPECT_EQ(card->get(widgets::card::kPicture)->tint(), (engine::Color{255, 255, 255}));
}

TEST_F(HeroBookTest, TheHintsFollowWhatThePlayerCanDoAndTheGlowWhatCanBeSummoned) {
    books.logIn(12);
    books.openBook();
    // The first unsummoned entry is the one whose fragments suffice, as the book sorts it ahead of
    // the rest; hence the full bar and the glow expected below.
    const auto& summonable = *std::ranges::find_if(list(), [](const auto& entry) { return !entry.isSummoned(); });
    guide::showHeroPage(heroes(), summonable.id);
    wait(0.3);
    const auto tile = books.book().tile(summonable.id);
    ASSERT_TRUE(tile);
    EXPECT_TRUE(tile->get(tag::kTileFragmentBar)->childByTag(tag::kTileGlow));
    EXPECT_EQ(tile->get<gui::Bar>(tag::kTileFragmentBar)->percent(), 100);
    EXPECT_FALSE(tile->get(tag::kTileCard)->get(widgets::card::kBase)->isVisible());

    guide::showHeroPage(heroes(), list()[0].id);
    wait(0.3);
    const auto first = books.book().tile(list()[0].id);
    // The spot is looked up afresh on every call, and a missing spot counts the same as a hidden
    // one, so the check does not depend on how the card takes it away.
    const auto dot = [&] {
        const auto found = first->get(tag::kTileCard)->find(widgets::kRedSpot);
        return found && found->isVisible();
    };
    EXPECT_TRUE(dot()) << "a skill can be raised with the gold that a new account has";
    // Charging the whole balance leaves exactly 0 gold. The push carries the change to the client,
    // and the dot has to go out without the book being reopened.
    devserver::Grant(server().context(), account())
        .charge(proto::award::SILVER, account().member().silvercoin())
        .push(socket().session());
    wait(0.2);
    EXPECT_FALSE(dot()) << "without gold";
}

TEST_F(HeroBookTest, ATapOpensTheDetailOfASummonedHeroAndTheSummonOfAnyOther) {
    books.logIn(12);
    books.openBook();
    const auto& summonable = *std::ranges::find_if(list(), [](const auto& entry) { return !entry.isSummoned(); });
    guide::showHeroPage(heroes(), summonable.id);
    wait(0.3);
    tapNode(guide::heroCard(heroes(), summonable.id));
    EXPECT_TRUE(heroes().summon());
    // Both layers are asked about, so a tap that opened the summon and the detail together would
    // fail as well.
    EXPECT_FALSE(heroes().detail());
    tapAt({60, 60});
    wait(0.2);
    EXPECT_FALSE(heroes().summon()) << "the backdrop closes it";

    guide::showHeroPage(heroes(), list()[0].id);
    wait(0.3);
    tapNode(guide::heroCard(heroes(), list()[0].id));
    wait(0.5);
    ASSERT_TRUE(heroes().detail());
    EXPECT_EQ(books.detail().heroId(), list()[0].id);
    EXPECT_TRUE(heroes().book()) << "under the detail";
}

} // namespace
