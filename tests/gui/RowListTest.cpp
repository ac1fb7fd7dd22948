#include "base/Failure.h"
#include "gui/GuiTest.h"

using namespace testing;

namespace gui {
namespace {

/// A thousand rows of 100, two to a line, in a view from (100, 100) to (300, 300); each row names its index.
class RowListTest : public GuiTest {
protected:
    RowListTest() {
        m_list->setGrid({100, 100}, 2, {50, 50});
        m_list->setRows(
            [this] {
                ++m_made;
                const auto row = engine.make<Panel>(Size{100, 100});
                row->setAnchor({0.5f, 0.5f});
                row->setTouchable(true);
                row->onTap([this](const Sender& sender) { m_tapped = m_list->indexOf(*sender); });
                return row.as<Widget>();
            },
            [this](Widget& row, int index) {
                ++m_filled;
                row.setName(std::to_string(index));
            });
        m_list->setCount(1000);
    }

    std::vector<int> shownIndices() const {
        std::vector<int> indices;
        for (const auto& [index, row] : m_list->shown()) {
            EXPECT_EQ(row->name(), std::to_string(index));
            indices.push_back(index);
        }
        return indices;
    }

    Ref<RowList> m_list = open(R"({"type": "rows", "at": [100, 100], "size": [200, 200]})")->layout().as<RowList>();
    int m_made = 0;
    int m_filled = 0;
    int m_tapped = -1;
};

TEST_F(RowListTest, MakesOnlyTheLinesInReachAndPlacesThemByIndex) {
    // Two lines in view and one below: the line above the top doesn't exist.
    EXPECT_EQ(m_list->contentSize().height, 50'000);
    EXPECT_THAT(shownIndices(), ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_EQ(m_made, 6);
    EXPECT_EQ(m_list->rowAt(3)->toWorld(), (Vec2{250, 150}));
    EXPECT_FALSE(m_list->rowAt(6));

    tap({250, 150});
    EXPECT_EQ(m_tapped, 3);
}

TEST_F(RowListTest, RecyclesTheRowsThatLeaveAsItScrollsAndRevealsAnIndex) {
    // Half a line down: a line beyond each edge.
    m_list->setOffset({0, m_list->offset().y + 150});
    EXPECT_THAT(shownIndices(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
    m_list->scrollToBottom();
    EXPECT_THAT(shownIndices(), ElementsAre(994, 995, 996, 997, 998, 999));
    EXPECT_EQ(m_list->rowAt(999)->toWorld(), (Vec2{250, 150}));
    EXPECT_EQ(m_made, 10);

    // Scrolled no further than it takes.
    m_list->reveal(501);
    EXPECT_EQ(m_list->rowAt(501)->toWorld().y, 250);
    m_list->reveal(503);
    EXPECT_EQ(m_list->rowAt(503)->toWorld().y, 150);
    EXPECT_EQ(m_list->rowAt(501)->toWorld().y, 250);
    m_list->reveal(499);
    EXPECT_EQ(m_list->rowAt(499)->toWorld().y, 250);
    EXPECT_EQ(m_made, 10);

    tap({250, 250});
    EXPECT_EQ(m_tapped, 499);
    tap({150, 150});
    EXPECT_EQ(m_tapped, 500);
}

TEST_F(RowListTest, ANewCountOrARefillFillsTheShownRowsAgain) {
    m_list->reveal(400);
    const Widget* held = m_list->rowAt(401).get();
    m_filled = 0;
    m_list->refill();
    EXPECT_EQ(m_filled, static_cast<int>(m_list->shown().size()));
    // A row held elsewhere goes on standing for its index.
    EXPECT_EQ(m_list->rowAt(401).get(), held);

    // Fewer rows than reach: the list keeps its distance from the top as far as it can.
    m_list->setCount(3);
    EXPECT_THAT(shownIndices(), ElementsAre(0, 1, 2));
    EXPECT_EQ(m_list->contentSize(), m_list->size());
    m_list->setCount(0);
    EXPECT_THAT(m_list->shown(), IsEmpty());
    m_list->setCount(1000);
    m_list->scrollToBottom();
    EXPECT_THAT(shownIndices(), ElementsAre(994, 995, 996, 997, 998, 999));
    EXPECT_LE(m_made, 10);
    EXPECT_THROW(m_list->clone(), base::Failure);
}

} // namespace
} // namespace gui
