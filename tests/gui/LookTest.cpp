/*
 * Draws widgets over a plain blue screen and reads single pixels back, so that a colour tells
 * whether a widget, its child or nothing is drawn at a point. The fixture paints the pictures and
 * opens the blue root before a test adds its own widgets above it. Where the result is a size or a
 * percentage, the test asks the widget instead of the screen.
 */
#include "engine/Actions.h"
#include "gui/GuiTest.h"

namespace gui {
namespace {

class LookTest : public GuiTest {
protected:
    LookTest() {
        paint("red.png", 200, 100, kRed);
        paint("green.png", 20, 20, kGreen);
        open(R"({"size": "screen", "color": "#0000ff"})");
    }
};

TEST_F(LookTest, AButtonGivesWithItsChildrenAndIsGreyWhenNotBright) {
    const auto button = open(R"({"type": "button", "image": "red.png", "at": [200, 200],
        "children": [{"image": "green.png", "pin": "right"}]})")
                            ->layout()
                            .as<Button>();
    // The button spans x 100 to 300, so 103 is just inside its left edge and 307 is past its right
    // edge, where the child alone draws. Both turn blue once the button is drawn at less than
    // about 0.97 of its size.
    const Vec2 center{200, 200}, rim{103, 200}, childsRim{307, 200};
    input().touchDown(center);
    EXPECT_EQ(pixelAt(rim), kBlue);
    EXPECT_EQ(pixelAt(childsRim), kBlue);
    EXPECT_LT(pixelAt(center).r, 230);
    // The press changes the drawing, not the widget's own scale, so code that reads or sets the
    // scale meanwhile sees no difference.
    EXPECT_EQ(button->scale(), (Vec2{1, 1}));
    input().touchUp(center);
    EXPECT_EQ(pixelAt(rim), kRed);
    EXPECT_EQ(pixelAt(childsRim), kGreen);

    button->setBright(false);
    EXPECT_EQ(pixelAt(center), kRed.greyed());
    // A disabled picture takes the place of the grey tint: the green comes back exactly, not
    // greyed.
    button->setDisabledImage("green.png");
    EXPECT_EQ(pixelAt(center), kGreen);
}

TEST_F(LookTest, OfWindowsOverEachOtherOnlyTheTopOnesCloseShows) {
    // Each window: a shade that lets the colour beneath through, and a close button. The lower one's is in a panel.
    const auto window = [this](Vec2 close) {
        // Doubled braces are fmt's escape for one brace. The shade's alpha is zero, so a close
        // button that vanishes under it was left undrawn, not painted over. The shade is listed
        // first, which is why front() finds it below.
        return open(fmt::format(R"({{"size": "screen", "children": [
            {{"size": "screen", "color": "#00000000", "backdrop": true, "z": -1}},
            {{"children": [{{"type": "button", "image": "green.png", "closes": true, "name": "close", "at": [{}, {}]}}]}}]}})",
                                close.x, close.y));
    };
    const Vec2 lowerClose{100, 100}, upperClose{300, 100};
    const auto lower = window(lowerClose);
    EXPECT_EQ(pixelAt(lowerClose), kGreen);
    const auto upper = window(upperClose);
    EXPECT_EQ(pixelAt(lowerClose), kBlue);
    EXPECT_EQ(pixelAt(upperClose), kGreen);

    // Unseen, the lower close takes no touch even where the shade over it lets touches through.
    int lowerTaps = 0;
    lower->layout()->get("close")->onTap([&lowerTaps] { ++lowerTaps; });
    upper->layout()->children().front()->setTouchable(false);
    tap(lowerClose);
    EXPECT_EQ(lowerTaps, 0);
    // The backdrop is what covers: hidden, or gone with its window, it gives the close back.
    const auto upperShade = upper->layout()->children().front();
    upperShade->setVisible(false);
    EXPECT_EQ(pixelAt(lowerClose), kGreen);
    upperShade->setVisible(true);
    EXPECT_EQ(pixelAt(lowerClose), kBlue);
    upper->removeFromParent();
    EXPECT_EQ(pixelAt(lowerClose), kGreen);
    tap(lowerClose);
    EXPECT_EQ(lowerTaps, 1);
    EXPECT_FALSE(lower->layout()->get("close")->isUnderBackdrop());
}

TEST_F(LookTest, AnImageFollowsItsPictureUntilItIsSized) {
    const auto image = scene->add<Image>("red.png");
    image->setImage("green.png");
    EXPECT_EQ(image->size(), (Size{20, 20}));
    // Setting the size it already has still counts as sizing: the 200 by 100 picture that follows
    // no longer changes it.
    image->setSize(20, 20);
    image->setImage("red.png");
    EXPECT_EQ(image->size(), (Size{20, 20}));
}

TEST_F(LookTest, ABarFillsFromItsEdgeAndItsActionEndsOnTarget) {
    const auto bar =
        open(R"({"type": "bar", "image": "red.png", "at": [200, 200], "direction": "up"})")->layout().as<Bar>();
    bar->run(engine::act::percentFromTo(0.5f, 100, 30));
    play(1);
    EXPECT_EQ(bar->percent(), 30);
    // The bar spans y 150 to 250, and 30 percent from the bottom ends at 180, between the two
    // points read.
    EXPECT_EQ(pixelAt({200, 175}), kRed);
    EXPECT_EQ(pixelAt({200, 185}), kBlue);

    bar->setProgress(7, 2);
    // 7 of 2 would be 350 percent and is capped at 100; a maximum of zero gives 0 instead of a
    // division.
    EXPECT_EQ(bar->percent(), 100);
    bar->setProgress(7, 0);
    EXPECT_EQ(bar->percent(), 0);
}

TEST_F(LookTest, AScrollViewClipsItsContent) {
    open(R"({"type": "scroll", "at": [100, 100], "size": [100, 50], "children": [{"image": "red.png"}]})");
    EXPECT_EQ(pixelAt({110, 110}), kRed);
    EXPECT_EQ(pixelAt({90, 110}), kBlue);
}

TEST_F(LookTest, ALabelGrowsWrapsOrShrinks) {
    const auto label = scene->add<Label>("众神之王宙斯的儿子", engine::TextStyle{.size = 20});
    const Size line = label->size();
    EXPECT_NEAR(line.width, 180, 1);

    // Height 0 lets the text decide: 70 units hold three characters of 20, so nine make three
    // lines.
    label->setSize(70, 0);
    label->setColor(kRed);
    EXPECT_EQ(label->size(), (Size{70, 3 * line.height}));

    label->setSize({});
    EXPECT_EQ(label->size(), line);
    // Fitting to a width scales the line in both directions instead of wrapping it.
    label->setFitWidth(line.width / 2);
    EXPECT_EQ(label->size(), line * 0.5f);
}

} // namespace
} // namespace gui
