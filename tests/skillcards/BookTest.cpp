/*
 * Checks the card book against accounts made to order: the order and names of its list, the
 * fragment text and bar, the red dot for a grade up, the tile layout and the way in from the city.
 * A typical test logs in with a chosen card state, opens the book and compares the entries of
 * list() with the nodes drawn for them. Some states are written straight into the player's card
 * record instead of being played for. The fragment table needs no login, as it calls the player
 * functions directly.
 */
#include <limits>
#include <ranges>

#include "SkillCardsTest.h"
#include "widgets/BookPages.h"

namespace {

using testing::ElementsAre;

TEST_F(SkillCardsTest, TheBookListsCardsHeldThenPlayableTemplatesInItsOrder) {
    logInWith(20, 3, 3, 7, [](devserver::state::Account& account) {
        auto& copy = *account.add_armings();
        // The fixture has already grown the first card when this runs, so the copy starts with
        // grade 3, star 3 and 7 fragments. Only its id, star and state are then changed, which is
        // why both entries must show the same patch below.
        copy = *devserver::findArmingOfTemplate(account, kCard);
        copy.set_id(copy.id() + 100000);
        copy.set_star(1);
        copy.set_state(0);
    });
    books.openBook();
    const auto& entries = list();
    ASSERT_GE(entries.size(), 2u);
    const auto copies = std::ranges::count(entries, kCard, &player::SkillCardBookInfo::tempId);
    EXPECT_EQ(copies, 2);
    const auto first = std::ranges::find(entries, kCard, &player::SkillCardBookInfo::tempId);
    const auto second = std::find_if(first + 1, entries.end(), [](const auto& entry) { return entry.tempId == kCard; });
    // The suffix is the star less one: star 3 gives "+2", while the copy at star 1 has the bare
    // name. The order of the two entries also shows that the higher star comes first.
    EXPECT_EQ(first->name, kindOf(kCard).name + "+2");
    EXPECT_EQ(second->name, kindOf(kCard).name);
    EXPECT_EQ(first->patch, second->patch);
    for (const auto& entry : entries) {
        const auto* kind = tables().getSkillCardDataByKey(entry.tempId);
        ASSERT_TRUE(kind);
        // A card that is not held may be listed only if its template is not an NPC card; a held
        // one may be either.
        EXPECT_TRUE(entry.isHeld || !kind->isNpcCard) << entry.tempId;
    }
    // Partitioned means that no composed entry follows one that is not composed.
    EXPECT_TRUE(std::ranges::is_partitioned(entries, &player::SkillCardBookInfo::isComposed));
    std::vector<int> missing;
    for (const auto& entry : entries) {
        if (!entry.isHeld) missing.push_back(entry.tempId);
    }
    // An empty vector counts as sorted, so without this check the next one could pass with nothing
    // compared.
    EXPECT_FALSE(missing.empty());
    EXPECT_TRUE(std::ranges::is_sorted(missing));
    EXPECT_TRUE(sees(kindOf(kCard).name + "+2"));
}

// The percentage is capped, so 12 of 10 gives 100, and a maximum of 0 gives 0 instead of a
// division by zero. At star 5 the maximum is dropped from the text and the bar is full: 7 of 10
// shows "7" and 100, not 70.
TEST_F(SkillCardsTest, FragmentTextsAndBarsTable) {
    const struct {
        int patch, patchMax, star;
        const char* text;
        int percent;
    } cases[]{
        {3, 10, 1, "3/10", 30}, {12, 10, 0, "12/10", 100}, {5, 0, 1, "5/0", 0},
        {0, 0, 0, "0/0", 0},    {7, 10, 5, "7", 100},      {9, 30, 0, "9/30", 30},
    };
    for (const auto& test : cases) {
        const auto shown = player::cardFragments(test.patch, test.patchMax, test.star);
        EXPECT_EQ(shown.text, test.text);
        EXPECT_EQ(shown.percent, test.percent) << test.text;
    }
    EXPECT_EQ(player::fragmentRatio(4, 0), 0);
}

TEST_F(SkillCardsTest, AGradeUpDotShowsOnlyWhereTheLevelAndTheMaterialsAllowIt) {
    // The top grade is the last index of Stairs, not its size.
    const int top = static_cast<int>(kindOf(kCard).Stairs.size()) - 1;
    const struct {
        int level, grade;
        bool lit;
    } cases[]{{20, 1, true}, {9, 1, false}, {60, 6, true}, {80, top, false}};
    // Two cases are dark for different reasons: level 9 is too low for a card at grade 1, and at
    // the top grade even level 80 leaves nothing to reach. Each pass logs in anew, so no dot is
    // left over from the case before.
    for (const auto& test : cases) {
        logInWith(test.level, test.grade, 1);
        books.openBook();
        const auto card = skillcards::guide::bookCard(cards(), cardId());
        ASSERT_TRUE(card);
        const auto dot = card->get(widgets::card::kFrame)->find(widgets::kRedSpot);
        // A dot that was never made and one that is hidden both count as unlit.
        EXPECT_EQ(dot && dot->isVisible(), test.lit) << "grade " << test.grade << " at level " << test.level;
        EXPECT_EQ(player::isTopGrade(player(), *record(cardId())), test.grade == top);
    }
}

TEST_F(SkillCardsTest, AGradeAtEitherEndOfTheRangeHasNoGradeAboveIt) {
    // The extremes of int matter because a check that adds one to the grade would overflow at
    // kMost, and one that uses it as an index would leave the table at either end.
    constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
    const int top = static_cast<int>(kindOf(kCard).Stairs.size()) - 1;
    const struct {
        int grade;
        bool top;
    } cases[]{{1, false}, {top, true}, {top + 1, true}, {-1, true}, {kMost, true}, {kLeast, true}};
    logInWith(80, 1, 1);
    for (const auto& test : cases) {
        // The grade goes straight into the player's record, which lets the test hold values that
        // no grade up would lead to.
        player().cards.refreshSkilCardFromService(cardId(), [&](auto& card) { card.grade = test.grade; });
        EXPECT_EQ(player::isTopGrade(player(), *record(cardId())), test.top) << "grade " << test.grade;
    }
}

TEST_F(SkillCardsTest, CardsHeldAsFragmentsShowTheirProgressAndGlowWhenEnough) {
    // Star 0 is what makes this a card held as fragments; with a patch of 0 the bar starts without
    // its glow.
    logInWith(20, 1, 0, 0,
              [](devserver::state::Account& account) { support::addSkillCard(account, 990001, kMissing, 5); });
    books.openBook();
    const auto& kind = kindOf(kCard);
    const auto tile = cards().book()->tile(cardId());
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->get<gui::Label>(skillcards::book::tag::kTileFragments)->text(), fmt::format("0/{}", kind.patch));
    EXPECT_FALSE(tile->get(skillcards::book::tag::kTileFragmentBar)->childByTag(skillcards::book::tag::kTileGlow));

    // The book is closed before the count changes and opened again after it, so that the tile is
    // built from the new number.
    books.cards().book()->removeFromParent();
    // The empty callback leaves the other fields alone; only the fragment count is given, at
    // exactly the number needed, the lowest that should glow.
    player().cards.refreshSkilCardFromService(cardId(), {}, kind.patch);
    books.openBook();
    const auto full = cards().book()->tile(cardId());
    EXPECT_TRUE(full->get(skillcards::book::tag::kTileFragmentBar)->childByTag(skillcards::book::tag::kTileGlow));
    const auto dot = cards().book()->card(cardId())->get(widgets::card::kFrame)->find(widgets::kRedSpot);
    EXPECT_TRUE(dot && dot->isVisible());
}

TEST_F(SkillCardsTest, EveryTileFitsItsCardItsBadgeItsNameAndItsBarEachRightUnderTheOneAbove) {
    logInWith(20, 1, 1);
    books.openBook();
    // Shared edges count as inside. The vertical axis points up, so y is the lower edge and top()
    // the upper one.
    const auto inside = [](const engine::Rect& inner, const engine::Rect& outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() && inner.top() <= outer.top();
    };
    int tiles = 0;
    for (const auto& entry : list() | std::views::take(widgets::BookPages::kTilesPerPage)) {
        SCOPED_TRACE(entry.tempId);
        const auto tile = cards().book()->tile(entry.id);
        ASSERT_TRUE(tile);
        ++tiles;
        const engine::Rect ground = tile->children().front()->worldBounds();
        const engine::Rect card = cards().book()->card(entry.id)->worldBounds();
        const engine::Rect frame = cards().book()->card(entry.id)->get(widgets::card::kFrame)->worldBounds();
        const engine::Rect bar = tile->get(skillcards::book::tag::kTileFragmentBar)->worldBounds();
        const auto nameLabel = tile->get<gui::Label>(skillcards::book::tag::kTileName);
        const engine::Rect name = nameLabel->worldBounds();
        EXPECT_TRUE(inside(frame, ground));
        EXPECT_TRUE(inside(bar, ground));
        EXPECT_TRUE(inside(name, ground));
        EXPECT_TRUE(inside(tile->get(skillcards::book::tag::kTileInCase)->worldBounds(), frame));
        // No empty band: the name starts where the card ends, and the bar where the name ends.
        EXPECT_GE(card.y, name.top());
        // The gap may be 0 to 6: the check above forbids an overlap, and this one a wider band.
        EXPECT_LE(card.y - name.top(), 6) << card.y << " over " << name.top();
        EXPECT_GE(name.y, bar.top());
        EXPECT_LE(name.y - bar.top(), 6) << name.y << " over " << bar.top();
        EXPECT_EQ(std::tuple(nameLabel->text(), nameLabel->color()),
                  std::tuple(entry.name, engine::Color{0x36, 0x2e, 0x2b}));
        // A card not held has only its frame greyed.
        const auto shown = cards().book()->card(entry.id);
        const engine::Color grey{128, 128, 128}, white{255, 255, 255};
        EXPECT_EQ(shown->get(widgets::card::kFrame)->tint(), entry.isPlayData ? white : grey);
        EXPECT_EQ(shown->get(widgets::card::kPicture)->tint(), white);
    }
    // Guards the loop: with fewer entries than a page holds, it would have checked fewer tiles and
    // still passed.
    EXPECT_EQ(tiles, widgets::BookPages::kTilesPerPage);

    // The first page may hold no greyed card at all, so the first entry without play data is
    // looked up and its page shown before its tints are read.
    const auto lacking = std::ranges::find_if(list(), [](const auto& entry) { return !entry.isPlayData; });
    ASSERT_NE(lacking, list().end());
    cards().book()->showPage(widgets::BookPages::pageOfPlace(static_cast<int>(lacking - list().begin())));
    wait(0.3);
    const auto card = cards().book()->card(lacking->id);
    EXPECT_EQ(card->get(widgets::card::kFrame)->tint(), (engine::Color{128, 128, 128}));
    EXPECT_EQ(card->get(widgets::card::kPicture)->tint(), (engine::Color{255, 255, 255}));
}

} // namespace

namespace {

TEST_F(SkillCardsTest, TheCityOpensTheBookOnItsEntryThree) {
    logInWith(20, 1, 1);
    // The book is opened by the city itself from the id in the route, without the openBook call of
    // the other tests. Hence the wait for it to appear before anything is read from it.
    context().navigator.go(core::route::City{.needOpenUiId = core::route::CityEntry::SkillCards});
    waitUntil([this] { return static_cast<bool>(cards().book()); });
    wait(0.5);
    EXPECT_EQ(cards().book()->currentPage(), 1);
    EXPECT_TRUE(skillcards::guide::bookCard(cards(), cardId()));
}

} // namespace
