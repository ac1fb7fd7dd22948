/*
 * Writes small JSON layouts and styles into the asset folder, opens them and checks the widgets
 * that come out: inherited styles, repeated children, pins and percentages, resizing, caching and
 * lookup by tag or name. Positions are compared in the parent's coordinates, or through toWorld
 * where the screen is the measure. A broken layout goes through open like a good one and still
 * yields a root; its complaint is collected with takeErrors.
 */
#include "base/Failure.h"
#include "gui/GuiTest.h"

using namespace testing;

namespace gui {
namespace {

using LayoutTest = GuiTest;

TEST_F(LayoutTest, StylesExtendEachOtherBringChildrenAndYieldToTheWidget) {
    folder.write("styles/a.json", R"({"text": {"type": "label", "fontSize": 30, "color": "#ff0000"}})");
    folder.write("styles/b.json", R"({
        "title": {"style": "text", "color": "#00ff00", "outline": [2, "#000000"]}, // from the other file
        "window": {"size": [200, 100], "children": [
            {"name": "plate", "children": [{"style": "title", "name": "title"}]}, {"name": "close"}]}})");
    // The widget's own size replaces the style's. Names under parts reach nested children of the
    // style: title, inside plate, gains a text and a tag and loses its outline, while the null
    // removes close from this widget.
    const auto root = open(R"({"style": "window", "size": [300, 100],
        "parts": {"title": {"text": "Mail", "tag": 7, "outline": null}, "close": null},
        "children": [{"style": ["title", "text"], "name": "own"}]})");

    const auto title = root->get<Label>(Tag{7});
    EXPECT_EQ(title->text(), "Mail");
    EXPECT_EQ(title->style().size, 30);
    EXPECT_EQ(title->color(), kGreen);
    EXPECT_EQ(title->style().outline, 0);
    // In a list of styles the later one wins, so the red of text replaces the green of title.
    EXPECT_EQ(root->get<Label>("own")->color(), kRed);
    EXPECT_FALSE(root->find("close"));
    EXPECT_EQ(root->layout()->size(), (Size{300, 100}));
    EXPECT_TRUE(styled(engine, "window")->find("close")) << "a part changed the style itself";
}

TEST_F(LayoutTest, RepeatsNumberAndPlaceTheirWidgets) {
    folder.write("Cell.json", R"({"size": [10, 10], "children": [{"tag": 1, "text": "cell {n}"}]})");
    const auto root = open(R"({"children": [
        {"include": "Cell.json", "tag": 501, "at": [10, 300], "repeat": {"count": 5, "columns": 3, "step": [100, -50]}},
        {"text": "same", "tag": 20, "repeat": {"step": [5, 7], "tagStep": 10,
                                               "each": [{}, {"text": "other"}, {"tag": 9}]}}
    ]})");

    // Copies fill rows of three. Tag 503 is the third, two steps right of x 10; tag 505 is the
    // fifth, in the second column of the second row, at 10 + 100 and 300 - 50.
    EXPECT_EQ(root->get(Tag{503})->position(), (Vec2{210, 300}));
    EXPECT_EQ(root->get(Tag{505})->position(), (Vec2{110, 250}));
    // The number put in for {n} counts from 1.
    EXPECT_EQ(root->get(Tag{505})->get<Label>(Tag{1})->text(), "cell 5");
    EXPECT_FALSE(root->find(Tag{506}));
    EXPECT_EQ(root->get<Label>(Tag{30})->text(), "other");
    // An entry's own tag replaces the counted one, which would be 40, but the place still follows
    // the count: two steps of 5 and 7.
    EXPECT_EQ(root->get(Tag{9})->position(), (Vec2{10, 14}));
}

TEST_F(LayoutTest, PinsAndPercentagesFollowTheParentAndKeepWhatCodeMoved) {
    const auto root = open(R"({"size": [200, 100], "anchor": "center", "children": [
        {"name": "corner", "pin": "top-right", "at": [-10, -5]},
        {"name": "inner", "size": ["100%-20", "50%"], "children": [{"name": "deep", "pin": "right"}]}]})");
    // The root is anchored at its centre, so its top right corner is at 100, 50 for the children,
    // and the offset brings that to 90, 45.
    EXPECT_EQ(root->get("corner")->position(), (Vec2{90, 45}));

    root->get("corner")->setX(70);
    root->layout()->setSize(400, 300);
    // Code moved the widget 20 to the left of its pin, and the resize keeps that shift: 200 - 10 -
    // 20 = 170, while y follows the pin to 150 - 5 = 145.
    EXPECT_EQ(root->get("corner")->position(), (Vec2{170, 145}));
    EXPECT_EQ(root->get("inner")->size(), (Size{380, 150}));
    // The pin is resolved against the new size of inner, 380 by 150, so a parent has to be laid
    // out before its children.
    EXPECT_EQ(root->get("deep")->position(), (Vec2{380, 75}));
}

TEST_F(LayoutTest, ScreenPinsHoldAtAnyWidthWhereverTheLayoutIsPut) {
    folder.write("Hud.json", R"({"size": [960, 640], "children": [
        {"name": "back", "pin": "top-right", "of": "screen", "at": [-50, -40]}, {"name": "dim", "size": "screen"}]})");
    // Loaded once, before the widths change, so a clone has to take its pins and sizes from the
    // screen it is added to and not from the one at loading.
    const engine::Strong<Widget> prototype = load(engine, "Hud.json");
    for (const int width : {1136, 960}) {
        engine.setPixelSize({width, 640});
        scene = engine.make<engine::Scene>();
        engine.replaceScene(scene);
        engine.tick(0);
        const auto hud = clone(*prototype);
        hud->setPosition(88, 10);
        scene->addChild(hud);
        // The clone stands at 88, 10, yet the button keeps 50 from the right and 40 from the top
        // of the screen: its pin makes up for the layout's own position.
        EXPECT_EQ(hud->get("back")->toWorld(), (Vec2{width - 50.f, 600}));
        EXPECT_EQ(hud->get("dim")->size().width, width);
    }
}

TEST_F(LayoutTest, AResizeLaysOutWhatIsOnScreenAgain) {
    folder.write("Popup.json",
                 R"({"size": "screen", "children": [{"name": "close", "pin": "top-right", "at": [-50, -40]},
        {"name": "band", "size": ["100%", 40], "pin": "bottom"}]})");
    engine.setPixelSize({960, 640});
    scene = engine.make<engine::Scene>();
    engine.replaceScene(scene);
    engine.tick(0);
    const auto root = scene->add<Root>("Popup.json");
    const auto small = scene->add<Root>();
    small->setSize(200, 100);
    for (const int width : {1024, 1136, 960}) {
        // No frame is run between the resize and the checks, so the layout has to follow within
        // this call.
        engine.setPixelSize({width, 640});
        EXPECT_EQ(root->size().width, width);
        EXPECT_EQ(root->get("close")->toWorld(), (Vec2{width - 50.f, 600}));
        EXPECT_EQ(root->get("band")->size().width, width);
        // A root without a layout file keeps the size that code gave it.
        EXPECT_EQ(small->size(), (Size{200, 100}));
    }
}

TEST_F(LayoutTest, AFaultNamesItsFileAndPlaceAndLeavesAnEmptyPanel) {
    folder.write("styles/a.json", R"({"loop": {"style": "loop"}})");
    // Pairs a layout with a piece of the complaint it must cause. A place is given from the root
    // inwards, with children counted from 0.
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"tag\": 1,,}", "line 2"},
        {R"({"children": [{}, {"children": [{"colour": 1}]}]})", R"(children[1] > children[0]: "colour")"},
        {R"({"style": "nobody"})", R"(unknown style "nobody")"},
        {R"({"style": "loop"})", "circle"},
        {R"({"parts": {"title": {}}})", R"(unknown part "title")"},
        {R"({"include": "../Outside.json"})", "no such layout"},
        {R"({"type": "slider"})", R"("type" cannot be "slider")"},
        {R"({"color": "#12345g"})", R"("color" malformed colour)"},
        {R"({"size": ["half", 2]})", R"("size" cannot be)"},
        {R"({"children": [{"repeat": {"cuont": 2}}]})", "cuont"},
        {R"({"children": [3]})", "must be an object"},
    };
    for (const auto& [layout, complaint] : cases) {
        SCOPED_TRACE(layout);
        EXPECT_EQ(open(layout)->layout()->childCount(), 0u);
        // open has just raised layoutsOpened to this layout's number, so the message must name
        // this very file, and ElementsAre admits no second error.
        EXPECT_THAT(takeErrors(),
                    ElementsAre(AllOf(HasSubstr(fmt::format("layout{}.json", layoutsOpened)), HasSubstr(complaint))));
    }
}

TEST_F(LayoutTest, FilesAreReadOnceAndAMissingOneIsReportedOnce) {
    folder.write("Row.json", R"({"text": "first"})");
    const auto first = load(engine, "Row.json");
    // This is no valid layout, so the second load can succeed only from what the first one kept in
    // memory.
    folder.write("Row.json", "changed");
    const auto second = load(engine, "Row.json");
    // The file is shared but the widgets are not: each load builds a new one.
    EXPECT_NE(first, second);
    EXPECT_EQ(second->shownText(), "first");

    load(engine, "Missing.json");
    load(engine, "Missing.json");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Missing.json")));
}

TEST_F(LayoutTest, SearchIsTypedAndNamesWhatIsMissing) {
    const auto root = open(R"({"children": [{"tag": 5, "children": [{"tag": 5, "text": "deep"}]}]})");
    EXPECT_TRUE(root->get(Tag{5}).as<Panel>());
    // Panel and label both carry tag 5. The untyped search stops at the outer panel, while setting
    // a text passes it by and reaches the label inside.
    root->setTextOf(Tag{5}, 42);
    EXPECT_EQ(root->get<Label>(Tag{5})->text(), "42");
    EXPECT_THAT([&] { root->get(Tag{1380}); }, ThrowsMessage<base::Failure>(HasSubstr("no widget with tag 1380")));
    // The tag exists but no Bar carries it, which gets a message of its own, distinct from that
    // for a missing tag.
    EXPECT_THAT([&] { root->get<Bar>(Tag{5}); }, ThrowsMessage<base::Failure>(HasSubstr("another type")));
}

} // namespace
} // namespace gui
