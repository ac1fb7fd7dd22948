/*
 * Searches the JSON files of the configured roots and of the assets folder for Chinese texts with
 * half-width punctuation. textsOf cuts the quoted strings out of each line, hasNarrowPunctuation
 * judges them, and the exceptions are taken out before a text is reported with its file's name.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "base/Package.h"
#include "base/Utf8.h"

namespace {

/// Texts that are shown as they stand, with the punctuation that they were given.
const std::set<std::string, std::less<>> kGivenTexts = {
    "使用时消耗的能量点减少1点(强化+1激活) ",
    "使用时消耗的能量点减少1点(强化+2激活）",
    "使用时消耗的能量点减少1点(强化+3激活）",
    "使用时消耗的能量点减少1点(强化+4激活）",
    "使用时消耗的能量点减少1点(强化+5激活）",
    "羁绊：(宙斯)",
    "雷神之力:卡牌伤害提升1000点(雷神之力)",
    "宙斯之怒:卡牌伤害提升1000点(宙斯)",
    "神王之怒:卡牌伤害提升10000点(宙斯,雷神之力)",
    "当前网络连接已经中断,请重新连接网络",
    "该名称已经存在,请更换一个",
    "当前VIP等级过高,不可以使用！",
    "英雄试炼,日常活跃,商店可获得",
    "等级达到10级,开启手牌进阶",
    "邮箱是找回密码的唯一方式,请务必填写您的真实邮箱",
    "下一等级:",
    "特长:",
    "人物介绍:",
    "技能介绍:",
    "原价:",
    "现价:",
    "请输入你获得的兑换码:",
    "你有兑换码么？\\n来兑换各种道具吧!",
};
/// A bond's effect is written "name:与A,B同时上阵" and so on.
constexpr std::string_view kBondEffect = "同时上阵";

// Everything from this code point up counts, full-width punctuation included, so a narrow mark
// beside a full-width one is found too.
bool isChinese(char32_t c) {
    return c >= 0x2E80;
}

/// The quoted texts of a JSON file, escapes left as they are; lines that are comments are skipped.
std::vector<std::string> textsOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> texts;
    for (std::string line; std::getline(in, line);) {
        // The offset is where the text after the indent starts, so only whole-line comments are
        // skipped.
        if (line.find_first_not_of(' ') != line.npos && line.compare(line.find_first_not_of(' '), 2, "//") == 0)
            continue;
        for (std::size_t at = line.find('"'); at != line.npos;) {
            // A backslash takes the next character with it, so an escaped quote does not end the
            // text. The line "a": "b\"c" gives a and b\"c; keys are gathered like values.
            std::size_t end = at + 1;
            while (end < line.size() && line[end] != '"') end += line[end] == '\\' ? 2 : 1;
            // A text that is not closed on its own line is dropped, and the scan of that line
            // ends.
            if (end >= line.size()) break;
            texts.push_back(line.substr(at + 1, end - at - 1));
            at = line.find('"', end + 1);
        }
    }
    return texts;
}

/// Half-width punctuation beside a Chinese character.
bool hasNarrowPunctuation(std::string_view text) {
    // Decoding comes first because the neighbours must be whole characters, not bytes.
    const std::u32string characters = base::utf8::decode(text);
    for (std::size_t index = 0; index < characters.size(); ++index) {
        if (std::u32string_view(U",:;!?()").find(characters[index]) == std::u32string_view::npos) continue;
        const bool before = index > 0 && isChinese(characters[index - 1]);
        const bool after = index + 1 < characters.size() && isChinese(characters[index + 1]);
        // One Chinese neighbour is enough: the comma in "你好,世界" counts, and the one in "1,000"
        // does not.
        if (before || after) return true;
    }
    return false;
}

TEST(ChineseTextsTest, OurTablesAndLayoutsWriteChineseWithFullWidthPunctuation) {
    std::vector<std::filesystem::path> roots = base::package::config().roots();
    roots.push_back(base::package::root() / "assets");
    std::vector<std::string> narrow;
    int files = 0;
    for (const auto& root : roots) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.path().extension() != ".json") continue;
            ++files;
            for (const std::string& text : textsOf(entry.path())) {
                // A given text must match as a whole, with its escapes unread, so any edit to it
                // brings the check back. A bond's effect needs only to contain its phrase.
                if (!hasNarrowPunctuation(text) || kGivenTexts.contains(text) || text.find(kBondEffect) != text.npos)
                    continue;
                narrow.push_back(entry.path().filename().string() + ": " + text);
            }
        }
    }
    // Guards against roots that hold few or no files, where the empty result would prove nothing.
    EXPECT_GT(files, 50);
    EXPECT_THAT(narrow, testing::IsEmpty());
    EXPECT_TRUE(hasNarrowPunctuation("你好,世界")) << "and the check itself finds what it looks for";
}

} // namespace
