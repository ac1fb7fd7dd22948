#include "EngineTest.h"
#include "engine/Label.h"

namespace engine {
namespace {

using namespace testing;

class TextTest : public EngineTest {
protected:
    Size measure(const std::string& text, float wrapWidth = 0) {
        return TextBlock(engine, text, {.size = 20, .wrapWidth = wrapWidth}).size();
    }
};

TEST_F(TextTest, WrapsChineseAnywhereAndWordsAtSpaces) {
    struct Case {
        std::string text;
        float wrapWidth;
        std::string widestLine;
        int lines;
    };
    const std::vector<Case> cases = {
        {"", 0, "", 1},
        {"一二三\n四\n", 0, "一二三", 3},
        {"一二三四五六七", 60, "一二三", 3},
        {"一二三，四", 60, "三，四", 2},
        {"一二（三四", 60, "（三四", 2},
        {"hero heroes", 100, "heroes", 2},
        {"一1000", 60, "1000", 2},
        {"000000000", 50, "0000", 3},
        {"一二", 5, "一", 2},
    };
    for (const Case& each : cases) {
        const Size size = measure(each.text, each.wrapWidth);
        EXPECT_NEAR(size.width, measure(each.widestLine).width, 0.01f) << each.text;
        EXPECT_EQ(size.height, 25.f * each.lines) << each.text;
    }
    EXPECT_EQ(measure("一二三").width, 60);
    EXPECT_LT(measure("iii").width, measure("WWW").width);
}

TEST_F(TextTest, InvalidUtf8IsDrawnAroundTheDamage) {
    scene->add<Label>("\xFF田\xE4\xB8", TextStyle{.size = 40})->setPosition(200, 200);
    shoot();
    EXPECT_FALSE(extentOf(kWhite).isEmpty());
}

TEST_F(TextTest, TextIsCentredInsideItsOutlineAndAboveItsShadow) {
    const TextStyle style{.size = 60, .outline = 3, .outlineColor = kRed, .shadow = {0, -5}, .shadowColor = kBlue};
    scene->add<Label>("田田", style)->setPosition(200, 200);
    shoot();
    const Rect text = extentOf(kWhite);
    const Rect outline = extentOf(kRed);
    EXPECT_LT((text.center() - Vec2{200, 200}).length(), 3);
    EXPECT_NEAR(text.width, 110, 6);
    EXPECT_NEAR(outline.width, text.width + 6, 1);
    EXPECT_NEAR(outline.height, text.height + 6, 1);
    EXPECT_EQ(extentOf(kBlue).y, outline.y - 5);
}

TEST_F(TextTest, WrappedLinesAreAligned) {
    const auto label = scene->add<Label>("田", TextStyle{.size = 40, .wrapWidth = 200, .align = Align::Right});
    label->setPosition(200, 200);
    shoot();
    EXPECT_NEAR(extentOf(kWhite).center().x, 280, 1);
}

TEST_F(TextTest, IsSharpAtAnyPixelSize) {
    scene->add<Label>("丨", TextStyle{.size = 30})->setPosition(200.3f, 200.3f);
    for (const PixelSize size : {PixelSize{1136, 640}, PixelSize{1920, 1080}, PixelSize{2840, 1600}}) {
        engine.setPixelSize(size);
        shoot();
        const int middle = static_cast<int>(extentOf(kWhite).center().y);
        int blurred = 0;
        for (int x = 0; x < size.width; ++x) blurred += pixel(x, middle) != kWhite && pixel(x, middle) != kBlack;
        EXPECT_LE(blurred, 2) << size.width;
        EXPECT_NEAR(extentOf(kWhite).height, 27.f * size.height / 640, 3);
    }
}

} // namespace
} // namespace engine
