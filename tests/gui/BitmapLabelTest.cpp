/*
 * Cuts glyphs from a striped picture and finds each colour on a screenshot, which tells what was
 * drawn where; a malformed font must raise one error that names its file.
 */
#include "gui/GuiTest.h"

namespace gui {
namespace {

using namespace testing;

using BitmapLabelTest = GuiTest;

TEST_F(BitmapLabelTest, BitmapFontAndDigitStripCutTheirGlyphs) {
    writeStripes("digits.png", {kRed, kGreen, kBlue});
    folder.write("digits.fnt", R"({"image": "digits.png", "lineHeight": 20,
                                   "glyphs": {"万": [20, 0, 10, 20, 14], "1": [0, 0, 10, 20, 10]}})");
    const auto fromFont = scene->add<BitmapLabel>("万?1", "digits.fnt");
    fromFont->setPosition(112, 110);
    const auto fromStrip = scene->add<BitmapLabel>("2", engine::DigitStrip{"digits.png", {10, 20}, '1'});
    fromStrip->setPosition(205, 110);
    shoot();
    // The width is the sum of the advances, 14 for 万 and 10 for 1; the ? has no glyph and takes no
    // room. Centred on 112, the label starts at 100 and its 1 at 114.
    EXPECT_EQ(fromFont->size(), (Size{24, 20}));
    EXPECT_EQ(extentOf(kBlue), (Rect{100, 100, 10, 20}));
    EXPECT_EQ(extentOf(kRed), (Rect{114, 100, 10, 20}));
    EXPECT_EQ(extentOf(kGreen), (Rect{200, 100, 10, 20}));
}

TEST_F(BitmapLabelTest, BrokenBitmapFontIsReportedAndKeepsItsText) {
    folder.write("broken.fnt", R"({"image": 7})");
    EXPECT_EQ(scene->add<BitmapLabel>("12", "broken.fnt")->shownText(), "12");
    engine.buildFrame();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("broken.fnt")));
}

} // namespace
} // namespace gui
