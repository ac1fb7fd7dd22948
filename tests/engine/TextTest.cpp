#include "EngineTest.h"
#include "engine/BitmapLabel.h"
#include "engine/Label.h"

namespace engine {
namespace {

using namespace testing;

class TextTest : public EngineTest {
protected:
    Size measure(const std::string& text, float wrapWidth = 0) {
        return TextBlock(engine, text, {.size = 20, .wrapWidth = wrapWidth}).size();
    }

    /// The box around the pixels of the last shot that have exactly this colour.
    Rect extentOf(Color color) const {
        Vec2 low{1e6f, 1e6f};
        Vec2 high;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                if (pixel(x, y) != color) continue;
                low = {std::min<float>(low.x, x), std::min<float>(low.y, y)};
                high = {std::max<float>(high.x, x + 1), std::max<float>(high.y, y + 1)};
            }
        }
        return {low.x, low.y, high.x - low.x, high.y - low.y};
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

TEST_F(TextTest, BitmapFontAndDigitStripCutTheirGlyphs) {
    writeStripes("digits.png", {kRed, kGreen, kBlue});
    folder.write("digits.fnt", R"({"image": "digits.png", "lineHeight": 20,
                                   "glyphs": {"万": [20, 0, 10, 20, 14], "1": [0, 0, 10, 20, 10]}})");
    const auto fromFont = scene->add<BitmapLabel>("万?1", "digits.fnt");
    fromFont->setPosition(112, 110);
    const auto fromStrip = scene->add<BitmapLabel>("2", DigitStrip{"digits.png", {10, 20}, '1'});
    fromStrip->setPosition(205, 110);
    shoot();
    EXPECT_EQ(fromFont->size(), (Size{24, 20}));
    EXPECT_EQ(extentOf(kBlue), (Rect{100, 100, 10, 20}));
    EXPECT_EQ(extentOf(kRed), (Rect{114, 100, 10, 20}));
    EXPECT_EQ(extentOf(kGreen), (Rect{200, 100, 10, 20}));
}

TEST_F(TextTest, BrokenBitmapFontIsReportedAndKeepsItsText) {
    folder.write("broken.fnt", R"({"image": 7})");
    EXPECT_EQ(scene->add<BitmapLabel>("12", "broken.fnt")->shownText(), "12");
    engine.buildFrame();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("broken.fnt")));
}

} // namespace
} // namespace engine
