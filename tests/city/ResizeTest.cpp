/*
 * Resizes the window over the city, a stage with a popup open and a running battle, and checks
 * that each is laid out again. A Resizing object measures its pinned widgets when it is made and
 * compares them after every resize, so it has to be made once the screen has settled.
 */
#include "CityTest.h"
#include "features/battle/field/Field.h"
#include "features/battle/hud/Hud.h"
#include "features/battle/hud/HudTags.h"
#include "features/campaign/stage/StageTags.h"
#include "features/city/overlay/OverlayTags.h"
#include "support/Explorer.h"
#include "support/Fights.h"
#include "tables/SideButton.h"
#include "widgets/UpViewTags.h"

namespace {

namespace tag = campaign::tag;

using ResizeTest = CityTest;

enum class Edge { Left, Middle, Right };

/// After each resize the scene and every screen-wide layer cover the window, and what is pinned to an edge or to the
/// middle stays as far from it as before.
class Resizing {
public:
    Resizing(support::Driver& driver, std::vector<std::pair<gui::Key, Edge>> pinned)
        : m_driver(driver), m_pinned(std::move(pinned)) {
        // Reads m_pinned, as the parameter has been moved from. The distances are stored in the
        // same order, and check() pairs the two lists by index.
        for (const auto& [key, edge] : m_pinned) m_distances.push_back(distance(key, edge));
    }

    /// `centred` keeps to the middle of the screen.
    void check(const std::vector<engine::Ref<engine::Node>>& covering,
               const std::vector<engine::Ref<engine::Node>>& centred = {}) {
        for (const auto& [width, height] : {std::pair{960, 640}, {320, 200}, {1136, 640}}) {
            SCOPED_TRACE(fmt::format("{} x {}", width, height));
            m_driver.resizeWindow(width, height);
            const engine::Rect screen = engine::Rect::of(m_driver.engine().screenSize());
            // The height stays 640 and the width follows the window's shape within 960 to 1136. A
            // window of 320 x 200 gives 640 * 320 / 200 = 1024, between the limits that the other
            // two sizes meet exactly.
            EXPECT_EQ(screen.width, std::clamp(std::round(640.f * width / height), 960.f, 1136.f));
            EXPECT_EQ(m_driver.scene()->worldBounds(), screen);
            for (const auto& layer : covering) EXPECT_EQ(layer->worldBounds(), screen);
            for (const auto& node : centred) EXPECT_EQ(node->toWorld(), screen.center());
            for (std::size_t index = 0; index < m_pinned.size(); ++index) {
                const auto& [key, edge] = m_pinned[index];
                EXPECT_EQ(distance(key, edge), m_distances[index]) << index;
            }
        }
    }

private:
    // Looks the widget up by key each time, so one that is rebuilt by a resize is still found.
    float distance(const gui::Key& key, Edge edge) {
        const engine::Rect box = m_driver.widget(key)->worldBounds();
        const float width = m_driver.engine().screenSize().width;
        switch (edge) {
            case Edge::Left: return box.x;
            // Signed offset from the middle: a centre at 600 on a screen 960 wide gives 120, so at
            // 1136 it must be at 688.
            case Edge::Middle: return box.center().x - width / 2;
            case Edge::Right: return width - box.right();
        }
        return 0;
    }

    support::Driver& m_driver;
    std::vector<std::pair<gui::Key, Edge>> m_pinned;
    std::vector<float> m_distances;
};

TEST_F(ResizeTest, TheCityAndTheStageWithAPopupAreLaidOutAgainAtOnce) {
    logIn({.level = 20});
    // Takes the tag of the first button of the top column from the table, so the test names no
    // particular button.
    const auto column = std::ranges::find(tables().rightBtnDataInfo(), tables::SideButton::Direction::TopColumn,
                                          &tables::SideButton::direction);
    ASSERT_NE(column, tables().rightBtnDataInfo().end());
    Resizing city(*this, {{city::tag::kToggle, Edge::Right},
                          {widgets::tag::upView::kGold, Edge::Middle},
                          {gui::Tag{column->tag}, Edge::Right}});
    city.check({});

    support::Explorer explorer(*this);
    explorer.enter(3);
    waitUntil([&] { return offers(tag::kSweep); });
    // The sweep button stands where its first-pass flight ends, from the middle.
    Resizing stage(*this, {{tag::kBack, Edge::Right}, {tag::kSweep, Edge::Middle}, {tag::kAdvance, Edge::Right}});
    // The popup opens after the stage's widgets have been measured; they are then checked beneath
    // it, along with the popup's two covering layers.
    tap(tag::kSweep);
    constexpr gui::Tag kChooserClose{453};
    const auto close = widget(kChooserClose);
    const auto dim = close->parent()->parent();
    stage.check({dim, dim->parent()});
    // The close button must still take a tap after the last resize, not merely be in place.
    EXPECT_TRUE(canTap(close));
}

TEST_F(ResizeTest, TheBattleKeepsItsFieldInTheMiddleAndItsHudAtTheEdges) {
    logIn({.level = 24});
    support::startBattle(*this, support::seededBattle(*this, 1));
    const auto field =
        scene()->findIf([](const engine::Node& node) { return dynamic_cast<const battle::Field*>(&node); });
    const auto hud = scene()->findIf([](const engine::Node& node) { return dynamic_cast<const battle::Hud*>(&node); });
    ASSERT_TRUE(field && hud);
    Resizing battle(*this, {{battle::hud::kAutoButton, Edge::Right}, {battle::hud::kRoundSlot, Edge::Middle}});
    battle.check({}, {field, hud});
}

} // namespace
