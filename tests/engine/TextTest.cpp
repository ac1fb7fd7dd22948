#include "EngineTest.h"
#include "base/Package.h"
#include "base/Random.h"
#include "base/Utf8.h"
#include "engine/Fonts.h"
#include "engine/Label.h"

namespace engine {
namespace {

using namespace testing;

/// A text, the width it wraps at and the lines it should take.
struct Wrapped {
    std::string text;
    float wrapWidth;
    std::vector<std::string> lines;
};

class TextTest : public EngineTest {
protected:
    Size measure(const std::string& text, float wrapWidth = 0) {
        return TextBlock(engine, text, {.size = 20, .wrapWidth = wrapWidth}).size();
    }
    void expectLines(const std::vector<Wrapped>& cases) {
        for (const Wrapped& each : cases) {
            const TextBlock block(engine, each.text, {.size = 20, .wrapWidth = each.wrapWidth});
            std::vector<std::string> lines;
            for (int index = 0; index < block.lineCount(); ++index) lines.push_back(block.line(index));
            EXPECT_EQ(lines, each.lines) << each.text << " at " << each.wrapWidth;
        }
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

TEST_F(TextTest, AWrappedParagraphNeverEndsInOneCharacterAlone) {
    // Of a card's note and of a story: the last line takes a character from the line before.
    const std::vector<Wrapped> cases = {
        {"一二三四五六七", 60, {"一二三", "四五", "六七"}},
        {"复活一名阵亡英雄，恢复其40%生命", 240, {"复活一名阵亡英雄，恢复其", "40%生命"}},
        {"一二三四。\n五六七八九", 80, {"一二", "三四。", "五六", "七八九"}},
        {"一二三四五", 100, {"一二三四五"}},
        {"一二", 5, {"一", "二"}},
    };
    expectLines(cases);

    // Any sentences that wrap at four characters or more keep every line in its width and end every paragraph on two.
    const std::vector<std::string> characters = {"神", "之", "力", "火", "光"}, stops = {"，", "。"};
    base::Random random(29);
    for (int round = 0; round < 500; ++round) {
        std::string text = random.pick(characters);
        for (int length = random.between(0, 40); length > 0; --length) {
            if (random.chance(0.2)) text += random.pick(stops);
            text += random.chance(0.05) ? "\n" + random.pick(characters) : random.pick(characters);
        }
        const float wrapWidth = static_cast<float>(random.between(80, 200));
        const TextBlock block(engine, text, {.size = 20, .wrapWidth = wrapWidth});
        std::string joined, paragraph;
        for (int index = 0; index < block.lineCount(); ++index) {
            const std::string line = block.line(index);
            EXPECT_LE(TextBlock(engine, line, {.size = 20}).size().width, wrapWidth + 0.01f) << text;
            joined += line;
            paragraph += line;
            const bool ends = joined.size() == text.size() || text.compare(joined.size(), 1, "\n") == 0;
            if (!ends) continue;
            const bool wrapped = paragraph != line;
            const auto company =
                std::ranges::count_if(base::utf8::decode(line), [](char32_t c) { return c != U'，' && c != U'。'; });
            EXPECT_TRUE(!wrapped || company >= 2) << text << " at " << wrapWidth << ": " << line;
            if (joined.size() < text.size()) joined += "\n";
            paragraph.clear();
        }
        EXPECT_EQ(joined, text);
    }
}

TEST_F(TextTest, LinesBreakBetweenWords) {
    // Where words surely meet when that leaves the line two fifths full (a number keeps the unit after it), else after
    // an even count of Chinese characters when that costs the line a quarter at most; and a name's last piece is never
    // one character.
    const std::vector<Wrapped> cases = {
        {"初级经验药水", 84, {"初级经验", "药水"}},
        {"高级体力瓶", 84, {"高级", "体力瓶"}},
        {"确定消耗碎片，再合成一张这样的手牌吗？", 260, {"确定消耗碎片，", "再合成一张这样的手牌吗？"}},
        {"复活一名阵亡英雄，恢复其40%生命", 200, {"复活一名阵亡英雄，", "恢复其40%生命"}},
        {"一二，三四五六七八九十", 200, {"一二，三四五六七八", "九十"}},
        {"对敌方一列造成2380点伤害，并眩晕1回合", 350, {"对敌方一列造成2380点伤害，并眩晕", "1回合"}},
        {"拖动手牌，或者连点两下，就能把它打出去!", 208, {"拖动手牌，", "或者连点两下，", "就能把它打出去!"}},
        {"两下，就能把它打出去！", 180, {"两下，就能把它", "打出去！"}},
        {"众神之王宙斯的儿子", 70, {"众神之", "王宙斯", "的儿子"}},
        {"众神之王宙斯的儿子", 100, {"众神之王", "宙斯的儿子"}},
    };
    expectLines(cases);
}

TEST_F(TextTest, LinesBreakBetweenTheWordsOfTheGamesTexts) {
    // With the pairs of characters that the game's texts keep together, a line breaks where none is split, rather
    // than after an even count of characters, and begins with no little word such as 么 that can go on the line before.
    engine.fonts().wordPairs().setSource([] { return base::package::config().read("wordPairs.txt").value_or(""); });
    const std::vector<Wrapped> cases = {
        {"英雄等级不能超过主神等级，先提升自己吧！", 100, {"英雄等级", "不能超过", "主神等级，", "先提升", "自己吧！"}},
        {"英雄血量增加1500", 108, {"英雄血量", "增加1500"}},
        {"英雄魔法防御增加18", 104, {"英雄魔法", "防御增加18"}},
        {"神界大得很，不走一走怎么知道前面有什么？点这里前进！",
         240,
         {"神界大得很，", "不走一走怎么知道前面有", "什么？点这里前进！"}},
        {"一位披着斗篷的旅人拦住了你：“命运女神说，今天路过这里的人该走运。”说完留下礼物，化作一阵风不见了。",
         200,
         {"一位披着斗篷的旅人", "拦住了你：", "“命运女神说，", "今天路过这里的人该", "走运。”", "说完留下礼物，",
          "化作一阵风不见了。"}},
        {"初级经验药水", 84, {"初级经验", "药水"}},
        {"确定消耗碎片，再合成一张这样的手牌吗？", 140, {"确定消耗碎片，", "再合成一张", "这样的手牌吗？"}},
    };
    expectLines(cases);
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
