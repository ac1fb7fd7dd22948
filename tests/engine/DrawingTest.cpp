/*
 * Builds small scenes, draws them and compares single pixels, with y counting upwards from the
 * bottom. Many tests also read the engine's statistics, since drawing the right picture in too
 * many calls counts as a failure too. Pictures are packed into shared pages, and quads from one
 * page can go out in one call, so several tests first fill pages in a known order. Pictures
 * written as bitmaps appear at half their pixel size: 800 pixels cover 400 units.
 */
#include "EngineTest.h"
#include "engine/Label.h"
#include "engine/LeakLayer.h"
#include "engine/Stroke.h"
#include "engine/particles/Particles.h"

namespace engine {
namespace {

using namespace testing;

class DrawingTest : public EngineTest {
protected:
    // Each stripe is 10 wide, so x 5, 15 and 25 from the left edge show red, green and blue.
    DrawingTest() { writeStripes("flag.png", {kRed, kGreen, kBlue}); }

    /// The 30 x 20 flag with its lower left corner at `corner`.
    Ref<Sprite> flag(Vec2 corner, const Ref<Node>& parent = {}) {
        // An empty `parent` means the scene.
        const auto sprite = (parent ? parent : scene)->add<Sprite>("flag.png");
        sprite->setAnchor({0, 0});
        sprite->setPosition(corner);
        return sprite;
    }

    /// Hidden 800 x 800 pictures, drawn once: ten fill a large page but for a strip of 240 pixels at its top, and
    /// an eleventh opens a second page.
    std::vector<Ref<Sprite>> cards(int count) {
        std::vector<Ref<Sprite>> cards;
        for (int i = 0; i < count; ++i) {
            const std::string path = fmt::format("card{}.png", i);
            // Every card has its own grey, 0x10 brighter than the one before, so a pixel tells
            // which card is on top.
            writePicture(path, Bitmap({800, 800}, Color::rgb(0x101010 * (i + 1))));
            cards.push_back(scene->add<Sprite>(path));
        }
        engine.buildFrame();
        // Hidden only after the frame is built: a hidden node is not drawn, so its picture would
        // not get its place on a page.
        for (const auto& card : cards) card->setVisible(false);
        return cards;
    }

    Ref<Layer> block(Color color, const Rect& where, const Ref<Node>& parent = {}) {
        const auto layer = (parent ? parent : scene)->add<Layer>(color, where.size());
        layer->setPosition(where.origin());
        return layer;
    }
};

TEST_F(DrawingTest, SpriteIsUprightTurnsClockwiseAndMirrors) {
    Bitmap corner({40, 40}, kBlue);
    // Bitmap rows start at the top, so this paints the upper left quarter. The 40 pixels show as
    // 20 units, which puts the first sprite between 90 and 110.
    for (int y = 0; y < 20; ++y) std::fill_n(&corner.at(0, y), 20, kRed);
    writePicture("corner.png", corner);
    const auto at = [&](float x) {
        const auto sprite = scene->add<Sprite>("corner.png");
        sprite->setPosition(x, 100);
        return sprite;
    };
    at(100);
    // Clockwise, the red corner moves from the upper left to the upper right. A negative y scale
    // takes it to the lower left, and mirroring to the upper right.
    at(200)->setRotation(90);
    at(300)->setScaleY(-1);
    at(400)->setFlippedX(true);
    shoot();
    EXPECT_EQ(pixel(90, 109), kRed);
    EXPECT_EQ(pixel(109, 90), kBlue);
    EXPECT_EQ(pixel(110, 90), kBlack);
    EXPECT_EQ(pixel(205, 105), kRed);
    EXPECT_EQ(pixel(295, 95), kRed);
    EXPECT_EQ(pixel(405, 105), kRed);
}

TEST_F(DrawingTest, OrderFollowsZAndThenRecency) {
    const auto parent = block(kRed, {0, 0, 10, 10});
    // A negative z goes beneath the parent itself: red still shows at 5, and green only where it
    // sticks out at 15.
    block(kGreen, {0, 0, 30, 10}, parent)->setZ(-1);
    const auto reordered = block(kBlue, {20, 0, 10, 10}, parent);
    block(kWhite, {20, 0, 10, 10}, parent);
    // The z is 0 already, but setting it counts as recent, so blue moves above the white block
    // added after it.
    reordered->setZ(0);
    shoot();
    EXPECT_THAT((std::array{pixel(5, 5), pixel(15, 5), pixel(25, 5)}), ElementsAre(kRed, kGreen, kBlue));
}

TEST_F(DrawingTest, OpacityCascadesOnlyOnRequestAndBlendsShareABatch) {
    const auto faded = block(kTransparent, {0, 0, 1, 1});
    faded->setOpacity(128);
    // A plain node stands between the faded block and the flag, so the later cascade has to pass
    // through it.
    flag({10, 10}, faded->add<Node>());
    block(Color::rgb(0x0000C8), {100, 0, 100, 100});
    flag({100, 10})->setOpacity(128);
    const auto light = flag({150, 10});
    light->setOpacity(128);
    light->setBlend(Blend::Additive);
    shoot();
    EXPECT_EQ(pixel(15, 15), kRed);
    // Half of the red over a blue of 200 gives 128 and 100. The additive flag leaves the blue at
    // its full 200.
    EXPECT_THAT(pixel(105, 15), LooksLike(Color{128, 0, 100}));
    EXPECT_THAT(pixel(155, 15), LooksLike(Color{128, 0, 200}));
    // Normal and additive quads may follow each other in one call; changing the blend does not
    // split the batch.
    EXPECT_EQ(engine.stats().drawCalls, 1);

    faded->setCascadeOpacity(true);
    shoot();
    EXPECT_THAT(pixel(15, 15), LooksLike(Color{128, 0, 0}));
}

TEST_F(DrawingTest, GreyCoversTheSubtreeAndIsReversibleWhileTintMultiplies) {
    const auto parent = flag({0, 0});
    flag({0, 30}, parent);
    block(kGreen, {0, 60, 10, 10}, parent);
    parent->setGrey(true);
    shoot();
    // Grey weighs the channels by brightness: 0.299 of 255 is 76 for red, 0.587 is 150 for green.
    EXPECT_THAT(pixel(5, 5), LooksLike(Color{76, 76, 76}));
    EXPECT_THAT(pixel(15, 35), LooksLike(Color{150, 150, 150}));
    EXPECT_THAT(pixel(5, 65), LooksLike(Color{150, 150, 150}));

    parent->setGrey(false);
    parent->setTint({100, 100, 100});
    shoot();
    EXPECT_THAT(pixel(5, 5), LooksLike(Color{100, 0, 0}));
    // Unlike grey, the tint stays with its own node, so the child flag is pure green again.
    EXPECT_EQ(pixel(15, 35), kGreen);
}

TEST_F(DrawingTest, NineSliceKeepsItsBordersAndBarsCutRatherThanSqueeze) {
    const auto panel = flag({0, 0});
    // The borders match the outer stripes: on a panel 200 wide, red keeps 10 on the left and blue
    // 10 on the right, while green stretches over the 180 between.
    panel->setSlices({.left = 10, .top = 5, .right = 10, .bottom = 5});
    panel->setSize({200, 60});
    // Half of 30 ends at x 15, inside the green stripe. A squeezed flag would show blue there
    // instead of being cut off.
    flag({0, 100})->setPercent(50);
    const auto column = flag({0, 200});
    column->setFillFrom(FillFrom::Top);
    // A quarter of the height of 20 is 5, counted down from the top at 220, so y 215 is filled and
    // 214 is not.
    column->setPercent(25);
    shoot();
    EXPECT_THAT((std::array{pixel(8, 58), pixel(20, 30), pixel(180, 1), pixel(191, 30), pixel(200, 30)}),
                ElementsAre(kRed, kGreen, kGreen, kBlue, kBlack));
    EXPECT_THAT((std::array{pixel(8, 110), pixel(14, 110), pixel(15, 110)}), ElementsAre(kRed, kGreen, kBlack));
    EXPECT_THAT((std::array{pixel(5, 215), pixel(5, 214)}), ElementsAre(kRed, kBlack));
}

TEST_F(DrawingTest, EnlargedPictureDoesNotShowItsAtlasNeighbours) {
    writeStripes("red.png", {kRed});
    writeStripes("green.png", {kGreen});
    for (const char* path : {"red.png", "green.png"}) {
        const auto sprite = scene->add<Sprite>(path);
        sprite->setAnchor({0, 0});
        // At this size, filtering at the edges could mix in whatever lies next to the picture on
        // its page. Green is added last and covers red, so any red in the corners would come from
        // the page.
        sprite->setSize({600, 600});
    }
    shoot();
    EXPECT_THAT((std::array{pixel(0, 0), pixel(599, 599)}), Each(kGreen));
}

/// More pictures than the first shared page holds, and one wider than it: the frame that outgrows it is drawn from the
/// large page alone, and the picture that was on the small one moves over with its own pixels.
TEST_F(DrawingTest, AFrameThatOutgrowsTheFirstSharedPageIsDrawnFromOneLargePage) {
    // Drawn alone first, so that it lies on the small page before the others outgrow it.
    flag({900, 100});
    shoot();
    EXPECT_EQ(engine.stats().atlasPages, 1);

    std::vector<Color> colors;
    for (int i = 0; i < 12; ++i) {
        const std::string path = fmt::format("tile{}.png", i);
        colors.push_back(Color::rgb(0x101010 * (i + 1)));
        writePicture(path, Bitmap({300, 300}, colors.back()));
        const auto sprite = scene->add<Sprite>(path);
        sprite->setAnchor({0, 0});
        // 300 pixels are 150 units, so the tiles form a grid of four by three without gaps.
        sprite->setPosition(150.f * (i % 4), 150.f * (i / 4));
    }
    writePicture("banner.png", Bitmap({1400, 60}, kBlue));
    scene->add<Sprite>("banner.png")->setPosition(350, 500);
    shoot();
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(pixel(75 + 150 * (i % 4), 75 + 150 * (i / 4)), colors[i]) << i;
        // A point near the tile's upper left corner, where a wrong place on the page would show
        // sooner than in the middle.
        EXPECT_EQ(pixel(150 * (i % 4) + 1, 150 * (i / 4) + 148), colors[i]) << i;
    }
    EXPECT_EQ(pixel(350, 500), kBlue);
    EXPECT_THAT((std::array{pixel(905, 110), pixel(915, 110), pixel(925, 110)}), ElementsAre(kRed, kGreen, kBlue));
    EXPECT_EQ(engine.stats().drawCalls, 1);
    EXPECT_EQ(engine.stats().atlasPages, 1);
}

TEST_F(DrawingTest, APictureFirstDrawnAfterAnotherJoinsItsPageWhereThereIsRoom) {
    // Ten of these fill a large page; the first one drawn moves to a second page when the small one is outgrown.
    std::vector<Ref<Sprite>> cards;
    for (int i = 0; i < 11; ++i) {
        const std::string path = fmt::format("card{}.png", i);
        writePicture(path, Bitmap({800, 800}, Color::rgb(0x101010 * (i + 1))));
        cards.push_back(scene->add<Sprite>(path));
        cards.back()->setPosition(300, 300);
    }
    engine.buildFrame();
    ASSERT_EQ(engine.stats().atlasPages, 2);

    for (int i = 1; i < 11; ++i) cards[i]->setVisible(false);
    // Only the first card stays visible, and it is alone on the second page. The flag is new, so
    // it has to join that page for both to go out in one call.
    cards[0]->setScale(0.05f);
    flag({900, 100});
    shoot();
    EXPECT_EQ(engine.stats().drawCalls, 1);
    EXPECT_EQ(engine.stats().atlasPages, 2);
    EXPECT_THAT((std::array{pixel(905, 110), pixel(915, 110), pixel(925, 110)}), ElementsAre(kRed, kGreen, kBlue));
    EXPECT_EQ(pixel(300, 300), Color::rgb(0x101010));
}

TEST_F(DrawingTest, AQuadJoinsTheBatchBeforeOnlyWhereTheOrderCannotShow) {
    const auto all = cards(11);
    int z = 0;
    const auto show = [&z](const Ref<Sprite>& card, float x) {
        // Each call raises z, so the order of the calls is the order of drawing.
        card->setZ(++z);
        card->setVisible(true);
        card->setScale(0.75f); // not so small that it takes the half-size copy
        card->setPosition(x, 300);
        return card;
    };
    // The first and the last on one page, the middle one on the other.
    show(all[1], 150);
    const auto middle = show(all[0], 470);
    const auto last = show(all[2], 790);
    // At three quarters each card is 300 wide: 0 to 300, 320 to 620 and 640 to 940. The last
    // touches nothing of the middle one and can join the first, which makes two calls.
    shoot();
    ASSERT_EQ(engine.stats().atlasPages, 2);
    EXPECT_EQ(engine.stats().drawCalls, 2);

    // It now covers 410 to 710 and overlaps the middle card. Joining the first would put it
    // underneath, so a third call is needed and its grey must be on top at 500.
    last->setX(560);
    shoot();
    EXPECT_EQ(engine.stats().drawCalls, 3);
    EXPECT_EQ(pixel(500, 300), Color::rgb(0x303030));

    // Sums do not depend on their order, so the overlap no longer matters and two calls are
    // enough: 0x10 + 0x30 = 0x40.
    middle->setBlend(Blend::Additive);
    last->setBlend(Blend::Additive);
    shoot();
    EXPECT_EQ(engine.stats().drawCalls, 2);
    EXPECT_THAT(pixel(500, 300), LooksLike(Color::rgb(0x404040)));
    EXPECT_THAT(pixel(150, 300), LooksLike(Color::rgb(0x202020)));
}

TEST_F(DrawingTest, AQuadThatJoinsTheBatchBeforeLeavesTheClipOfTheOneUnderWayBehind) {
    const auto all = cards(11);
    const auto show = [](const Ref<Sprite>& card, Vec2 at, int z) {
        card->setVisible(true);
        card->setScale(0.75f);
        card->setPosition(at);
        card->setZ(z);
    };
    const auto window = scene->add<Node>();
    // The clip reaches from x 330 to 630. The card inside sits at 150 within the window, so it is
    // centred on 480 and fills that width.
    window->setPosition(330, 0);
    window->setSize({300, 640});
    window->setClipping(true);
    window->setZ(2);
    show(all[1], {160, 160}, 1);
    all[0]->removeFromParent();
    window->addChild(all[0]);
    show(all[0], {150, 160}, 0); // the only one on the second page
    // Skips past the clipped card to join the first one's batch. With the window's clip applied,
    // it would vanish, as it lies between 650 and 950.
    show(all[2], {800, 160}, 3);
    // Drawn after the clipped card, outside the window, so it shows that the clip has ended for
    // what follows too.
    block(kWhite, {650, 400, 100, 100})->setZ(4);
    shoot();
    EXPECT_EQ(pixel(480, 160), Color::rgb(0x101010));
    EXPECT_EQ(pixel(800, 160), Color::rgb(0x303030));
    EXPECT_EQ(pixel(700, 450), kWhite);
}

/// Its first picture would fit beside the large page's others, its second would not.
TEST_F(DrawingTest, AnEffectsPicturesGoTogetherToAPageWithRoomForAll) {
    cards(10);
    writePicture("small.png", Bitmap({200, 200}, kRed));
    writePicture("large.png", Bitmap({300, 300}, kBlue));
    // One particle from each emitter, with a life far longer than the test, so exactly two quads
    // are drawn.
    folder.write("effect.json", R"({"emitters": [{"picture": "small.png", "burst": 1, "life": 9, "size": 300},
                                                {"picture": "large.png", "burst": 1, "life": 9, "size": 300}]})");
    scene->add<Particles>("effect.json")->setPosition(300, 300);
    engine.tick(0.1f);
    shoot();
    // One call is possible only if both pictures share a page; placing them one by one would have
    // split them between the two pages.
    EXPECT_EQ(engine.stats().drawCalls, 1);
    EXPECT_EQ(engine.stats().atlasPages, 2);
    // The second emitter draws over the first.
    EXPECT_EQ(pixel(300, 300), kBlue);
}

TEST_F(DrawingTest, ClippingNestsFollowsItsNodeAndCanBeSwitchedOff) {
    const auto outer = block(kBlue, {0, 0, 100, 100});
    const auto inner = block(kGreen, {50, 50, 100, 100}, outer);
    // Far wider than both clips, so its visible ends show exactly where they cut.
    block(kRed, {-500, 20, 1000, 10}, inner);
    block(kWhite, {400, 400, 10, 10});
    outer->setClipping(true);
    inner->setClipping(true);
    // Moved after the clipping is switched on, so the clips must follow. The outer one now spans
    // 100 to 200 and the inner one 150 to 250, which leaves 150 to 200 for the red bar.
    outer->setPosition(100, 100);
    shoot();
    EXPECT_THAT((std::array{pixel(149, 175), pixel(150, 175), pixel(199, 175), pixel(200, 175), pixel(175, 200)}),
                ElementsAre(kBlue, kRed, kRed, kBlack, kBlack));
    // The block lies outside both clips, which must end with their subtree.
    EXPECT_EQ(pixel(405, 405), kWhite);

    outer->setClipping(false);
    shoot();
    // The inner clip still reaches to 250, so the bar now shows at 200.
    EXPECT_EQ(pixel(200, 175), kRed);
}

TEST_F(DrawingTest, DimmingLayerLeavesARoundHoleAndNoSeams) {
    scene->add<Layer>(kWhite);
    // A centre off the pixel grid makes gaps or overlaps between the layer's parts more likely to
    // show: a gap would be white, an overlap darkened twice.
    scene->add<LeakLayer>(kBlack.withAlpha(128))->setHole({300.3f, 50.5f}, 80);
    shoot();
    for (int y = 0; y < 200; ++y) {
        for (int x = 150; x < 450; ++x) {
            const float distance = std::hypot(x - 300.f, y - 50.f);
            // The rim is soft, so a band of 7 on either side is left out; everywhere else the
            // colour must be plain white or evenly dimmed.
            if (std::abs(distance - 80) < 7) continue;
            ASSERT_THAT(pixel(x, y), LooksLike(distance < 80 ? kWhite : Color{127, 127, 127})) << x << ", " << y;
        }
    }
}

TEST_F(DrawingTest, StrokeSurroundsTheSprite) {
    const auto sprite = flag({100, 100});
    sprite->addChild(createStroke(*sprite, 5, kWhite));
    shoot();
    // The stroke spans 95 to 100 on the left. The corner at 95, 95 stays black because the outline
    // is rounded: that point is more than 5 away from the sprite's corner.
    EXPECT_THAT((std::array{pixel(94, 110), pixel(95, 110), pixel(100, 110), pixel(115, 124), pixel(95, 95)}),
                ElementsAre(kBlack, kWhite, kRed, kWhite, kBlack));
}

TEST_F(DrawingTest, PicturesTextAndFillsBatchAndUnseenNodesCostNothing) {
    for (int i = 0; i < 20; ++i) {
        const std::string path = fmt::format("{}.png", i);
        writeStripes(path, {kRed});
        // Each row makes four quads: the block, the sprite and two for the outlined character.
        // Rows overlap and use different pictures, yet all must fit in one call.
        const auto row = block(kBlue, {50, 50.f + i, 10, 10});
        row->add<Sprite>(path)->add<Label>("关", TextStyle{.outline = 2});
    }
    // The flag is 30 wide and ends at -1, just outside the screen. The hidden one and the one
    // beyond the clipping window must not add quads either.
    flag({-31, 0});
    flag({0, 0})->setVisible(false);
    const auto window = scene->add<Node>();
    window->setSize({10, 10});
    window->setClipping(true);
    flag({20, 0}, window);
    // Building the frame is enough to fill the statistics; no pixels are needed here.
    engine.buildFrame();
    EXPECT_EQ(engine.stats().quads, 20 * 4);
    EXPECT_EQ(engine.stats().drawCalls, 1);
}

TEST_F(DrawingTest, WidthFollowsTheWindowWithBarsBeyond) {
    // Resizes first, then brings in a fresh scene, which the tick of 0 puts in place before
    // drawing. The clipped layer shows whether clips also land correctly between the bars.
    const auto showAt = [&](PixelSize size) {
        engine.setPixelSize(size);
        const auto next = engine.make<Scene>();
        next->add<Layer>(kRed)->setClipping(true);
        next->add<Label>("字", TextStyle{.color = kRed, .outline = 2, .outlineColor = kRed});
        engine.replaceScene(next);
        engine.tick(0);
        shoot();
        return engine.screenSize().width;
    };
    // The height stays at 640 units, so the width is 640 x 800 / 500 = 1024 and the window is
    // filled.
    EXPECT_EQ(showAt({800, 500}), 1024);
    EXPECT_THAT((std::array{pixel(0, 0), pixel(799, 499)}), Each(kRed));
    // A square would give only 640, below the least width of 960. At half a pixel per unit the
    // picture is 320 high, which leaves bars of 80 above and below.
    EXPECT_EQ(showAt({480, 480}), 960);
    EXPECT_THAT((std::array{pixel(9, 79), pixel(9, 80), pixel(9, 399), pixel(9, 400)}),
                ElementsAre(kBlack, kRed, kRed, kBlack));
    // The ratio would give 2000, above the greatest width of 1136. That takes 568 of the 1000
    // pixels, so each side bar is 216.
    EXPECT_EQ(showAt({1000, 320}), 1136);
    EXPECT_THAT((std::array{pixel(215, 9), pixel(216, 9), pixel(783, 9), pixel(784, 9)}),
                ElementsAre(kBlack, kRed, kRed, kBlack));
    // A window without any size must not lead to a division by zero; the least width is used.
    EXPECT_EQ(showAt({0, 0}), 960);
}

TEST_F(DrawingTest, AResizeLaysOutTheRunningSceneAtOnceAndItsLayersCoverTheWindow) {
    engine.setPixelSize({960, 640});
    // Hides the fixture's scene of the same name; the engine keeps drawing that one until the
    // replacement below takes effect.
    const auto scene = engine.make<Scene>();
    const auto dim = scene->add<Layer>(kRed);
    const auto sized = scene->add<Layer>(kRed, Size{100, 100});
    struct Follower : Node {
        using Node::Node;
        // Notes the width from before each change, which should be 960 and then 1024, the width
        // that 320 x 200 gives.
        void screenResized(Size before) override { heard.push_back(before.width); }
        std::vector<float> heard;
    };
    const auto follower = dim->add<Follower>();
    int raised = 0;
    // Connected after the first resize, so only the two in the loop are counted.
    const auto counting = engine.screenResized.connect([&] { ++raised; });
    engine.replaceScene(scene);
    engine.tick(0);
    for (const PixelSize size : {PixelSize{320, 200}, PixelSize{1136, 640}}) {
        engine.setPixelSize(size);
        // No tick comes between the resize and the drawing, so the layout has to be finished when
        // setPixelSize() returns.
        shoot();
        EXPECT_EQ(scene->size(), engine.screenSize());
        EXPECT_EQ(dim->size(), engine.screenSize());
        EXPECT_THAT((std::array{pixel(0, 0), pixel(size.width - 1, size.height - 1)}), Each(kRed)) << size.width;
    }
    // A layer that was given a size keeps it; only the one made without follows the screen.
    EXPECT_EQ(sized->size(), (Size{100, 100}));
    EXPECT_THAT(follower->heard, ElementsAre(960, 1024));
    EXPECT_EQ(raised, 2);
    // The size is unchanged, so nothing is announced.
    engine.setPixelSize({1136, 640});
    EXPECT_EQ(raised, 2);
}

} // namespace
} // namespace engine
