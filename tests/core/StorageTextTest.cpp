/*
 * Pins down the text form of stored values: what T2S writes, that S2T reads it back as an equal
 * value, and that malformed text gives nullopt.
 */
#include <gmock/gmock.h>

#include "core/StorageText.h"

using core::S2T;
using core::StoredValue;

TEST(StorageTextTest, WritesTheLiteralSyntax) {
    // Fourteen significant digits are kept, which is why 1e15 is written with an exponent.
    EXPECT_EQ(T2S(StoredValue(1.0 / 3)), "0.33333333333333");
    EXPECT_EQ(T2S(StoredValue(1e15)), "1e+15");
    EXPECT_EQ(T2S(StoredValue().append(-3).append("a\"\n").set("open", true)), "{\n-3,\n\"a\\\"\\\n\",\nopen=true,\n}");
}

TEST(StorageTextTest, ReadsBackWhatItWrote) {
    // The explicit length of 13 keeps the embedded zero byte, and the split literal stops \0 and
    // 12 from merging into one octal escape.
    const auto account = StoredValue()
                             .set("name", std::string("宙斯\\\r\n\"\0"
                                                      "12",
                                                      13))
                             .set("level", 12);
    const auto record = StoredValue().append(0.5).append(false).set("keydefault", account).set("true_", 1);
    EXPECT_EQ(S2T(T2S(record)), record);
    EXPECT_EQ((*S2T("{ a = 1, a = 2 }"))["a"].integer(), 2);
}

TEST(StorageTextTest, AnythingElseReadsAsNothing) {
    // \256 is above the byte limit of 255, and the 100,000 open braces must be refused without
    // exhausting the stack.
    const std::vector<std::string> texts{"",       "name",  "1+1",   "{1 2}", "{a=}",      "{1=2}",
                                         "\"open", "{1,,}", "truex", "inf",   "\"\\256\"", std::string(100'000, '{')};
    for (const auto& text : texts) EXPECT_EQ(S2T(text), std::nullopt) << text.substr(0, 20);
}
