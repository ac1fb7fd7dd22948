/*
 * Checks the talks of the guides: a speaker with a bubble of text, placed where its step says.
 * Each talk is created from a GuideStep, put on the scene, given frames to settle and then
 * measured in world coordinates. The tests cover the edges of the screen at two widths, a target
 * the bubble must not cover, and the growth of the bubble with its text.
 */
#include "gui/Label.h"
#include "support/GameTest.h"
#include "tables/Guide.h"
#include "tables/Table.h"
#include "tables/Talks.h"
#include "widgets/GuideTalk.h"

namespace widgets {
namespace {

// Has to match the tag that the talk gives its bubble.
constexpr gui::Tag kBubble{2585};

class GuideTalkTest : public support::GameTest {
protected:
    /// Every talk that the guides and the stage screen show.
    std::vector<tables::GuideStep> allTalks() {
        std::vector<tables::GuideStep> talks;
        for (const tables::Guide& guide : tables().newHelpDataInfo()) {
            for (const auto& [number, step] : guide.steps) {
                // A step without a note has nothing to say and makes no talk. The scripts below
                // are added whole.
                if (!step.note.empty()) talks.push_back(step);
            }
        }
        for (const auto& [key, script] : tables().talkConfig()) talks.insert(talks.end(), script.begin(), script.end());
        return talks;
    }
};

TEST_F(GuideTalkTest, ATalkStandsWhereItsStepSaysAndItsBubbleLeavesWhatItPointsAtInSight) {
    for (const int width : {960, 1136}) {
        // Set before the launch, and read back below, because a step's position depends on the
        // screen width.
        setScreenWidth(width);
        launchOnEmptyScene();
        const engine::Size screen = engine().screenSize();
        const auto talks = allTalks();
        // Without this, empty tables would let the loop pass with nothing checked.
        ASSERT_GT(talks.size(), 10u);
        for (const tables::GuideStep& step : talks) {
            const auto talk = createGuideTalk(context(), step);
            scene()->addChild(talk);
            frames(30);
            const engine::Rect bubble = talk->get(kBubble)->worldBounds();
            const tables::Point place = step.position(screen.width);
            EXPECT_EQ(talk->position(), (engine::Vec2{place.x, place.y})) << step.note << " at " << width;
            EXPECT_TRUE(bubble.x >= 0 && bubble.right() <= screen.width && bubble.y >= 0 &&
                        bubble.top() <= screen.height)
                << step.note << " at " << width;
            talk->removeFromParent();
        }
    }

    // A target right under where the bubble would stand: it comes down beside its speaker instead.
    const tables::GuideStep step{
        .notePos = {40, 300}, .note = "守关的首领现身了！", .name = "雅典娜", .general = "yadianna"};
    // Built first without targets, to learn where the bubble stands when nothing is in its way.
    const auto alone = createGuideTalk(context(), step);
    scene()->addChild(alone);
    frames(30);
    const engine::Rect free = alone->get(kBubble)->worldBounds();
    alone->removeFromParent();
    // Starts 40 right of and 10 above the free bubble's corner, so the two overlap unless the
    // bubble moves.
    const engine::Rect target{free.x + 40, free.y + 10, 120, 300};
    const auto talk = createGuideTalk(context(), step, {&target, 1});
    scene()->addChild(talk);
    frames(30);
    EXPECT_TRUE(talk->get(kBubble)->worldBounds().intersection(target).isEmpty());
}

TEST_F(GuideTalkTest, TheBubbleGrowsALineForEachLineOfItsNoteBeyondTheFirst) {
    launchOnEmptyScene();
    for (const char* note :
         {"点这里前进！", "主神，从这道门出发吧！打倒提丰，夺回众神的王座！路上不只有敌人，也藏着各种奇遇。"}) {
        SCOPED_TRACE(note);
        const auto talk = createGuideTalk(context(), {.notePos = {40, 300}, .note = note, .name = "雅典娜"});
        const auto label = talk->get<gui::Label>(gui::Tag{2588});
        const int lines = label->lineCount();
        // The line height is measured from the label, so the check does not depend on the font.
        const float line = label->textSize().height / static_cast<float>(lines);
        // One line gives a height of 80. Three lines of 20, for example, give 80 + 40 = 120, and
        // the label rises by half of that growth, from 50 to 70.
        EXPECT_EQ(talk->get(kBubble)->size(), (engine::Size{354, 80 + static_cast<float>(lines - 1) * line}));
        EXPECT_FLOAT_EQ(label->position().y, 50 + static_cast<float>(lines - 1) * line / 2);
    }
}

} // namespace
} // namespace widgets
