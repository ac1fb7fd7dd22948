/*
 * Pins down how long nodes live, when their enter and exit hooks run, and how search, cloning,
 * placement and visibility work. A detached node that no strong handle holds lasts until the end
 * of the frame, after which its handles turn empty. Many tests therefore tick by 0 to pass a frame
 * without passing time. The hooks write "+name" and "-name" into the journal, whose order is the
 * thing compared.
 */
#include "EngineTest.h"
#include "base/Failure.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Layer.h"

namespace engine {
namespace {

using namespace testing;

class NodeTest : public EngineTest {
protected:
    // The node comes back without a parent, so it must join the tree or a strong handle before the
    // next tick to stay alive.
    template <class T = Node>
    Ref<T> watched(const std::string& name) {
        const auto node = engine.make<T>();
        node->onEnter(note("+" + name));
        node->onExit(note("-" + name));
        return node;
    }
};

TEST_F(NodeTest, RemovedNodeLastsTheFrameAndItsHandleThenThrows) {
    const auto panel = scene->add<Node>();
    const auto label = panel->add<Label>("x");
    panel->removeFromParent();
    EXPECT_EQ(scene->childCount(), 0u);
    EXPECT_EQ(label->text(), "x");
    EXPECT_FALSE(label.isRunning());

    engine.tick(0);
    EXPECT_FALSE(panel);
    EXPECT_THROW(label->text(), base::Failure);
    // The scene itself is the one node left.
    EXPECT_EQ(engine.nodeCount(), 1u);
    // Adding through an empty handle changes nothing and logs no error, which the fixture would
    // otherwise report.
    scene->addChild(panel);
    EXPECT_EQ(scene->childCount(), 0u);
}

TEST_F(NodeTest, TreeRevisionMovesWithTheShapeOfTheTreeAndNotWithPlacement) {
    const auto panel = scene->add<Node>();
    // Tells whether the revision moved since the previous call and remembers the new value, so the
    // steps below are judged one at a time.
    auto changes = [revision = Node::treeRevision()]() mutable {
        const bool moved = Node::treeRevision() != revision;
        revision = Node::treeRevision();
        return moved;
    };
    changes();
    panel->setPosition(10, 20);
    panel->setVisible(true); // already shown
    EXPECT_FALSE(changes());
    const struct {
        const char* what;
        std::function<void()> act;
    } steps[]{
        {"add", [&] { panel->add<Node>(); }},           {"hide", [&] { panel->setVisible(false); }},
        {"show", [&] { panel->setVisible(true); }},     {"reorder", [&] { panel->setZ(3); }},
        {"remove", [&] { panel->removeFromParent(); }},
    };
    for (const auto& step : steps) {
        step.act();
        EXPECT_TRUE(changes()) << step.what;
    }
}

TEST_F(NodeTest, StrongHandleKeepsADetachedNodeForLater) {
    Strong<Node> kept = watched("a");
    const Ref<Node> ref = kept;
    scene->addChild(kept);
    kept->removeFromParent();
    play(1);
    scene->addChild(kept);
    // From here the tree alone holds the node, and that has to be enough.
    kept = nullptr;
    play(1);
    EXPECT_TRUE(ref.isRunning());
    EXPECT_THAT(journal, ElementsAre("+a", "-a", "+a"));
}

TEST_F(NodeTest, HandlesAndCyclesDoNotOutliveTheEngine) {
    Strong<Node> survivor;
    {
        Engine other(searchPath, log);
        const auto stage = other.make<Scene>();
        survivor = stage->add<Node>();
        // The hook holds a strong handle to its own node, a cycle that the engine has to break
        // when it is destroyed. The empty journal shows that shutting down does not run exit
        // hooks.
        survivor->onExit([self = survivor, exited = note("exit")] { exited(); });
        other.replaceScene(stage);
        other.tick(0);
    }
    EXPECT_FALSE(survivor);
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(NodeTest, SceneChangesNextFrameAndTheLastRequestHolds) {
    scene->addChild(watched("old"));
    const auto skipped = watched<Scene>("skipped");
    const auto next = watched<Scene>("new");
    // A second hook joins the one set by watched, which still writes "+new". By the time it runs,
    // the new scene already counts as the running one.
    next->onEnter([&] { EXPECT_EQ(engine.runningScene(), next); });
    engine.replaceScene(skipped);
    engine.replaceScene(next);
    EXPECT_EQ(engine.runningScene(), scene);

    engine.tick(0);
    // The old scene leaves before the new one enters, and the skipped one does neither.
    EXPECT_THAT(journal, ElementsAre("+old", "-old", "+new"));
    EXPECT_FALSE(scene);
    EXPECT_FALSE(skipped);
}

TEST_F(NodeTest, HooksMayChangeTheTree) {
    const auto panel = watched("panel");
    const auto first = watched("first");
    const auto second = watched("second");
    const auto popup = watched("popup");
    panel->addChild(first);
    panel->addChild(second);
    // The panel is already running here, so "late" enters at once, ahead of the panel's earlier
    // children.
    panel->onEnter([&] { panel->addChild(watched("late")); });
    first->onEnter([&] {
        // Taken out before its turn came, so "second" neither enters nor exits.
        second->removeFromParent();
        scene->addChild(popup);
    });
    // Asks for a removal that is already under way; it must not start a second round of exit
    // hooks.
    first->onExit([&] { panel->removeFromParent(); });

    scene->addChild(panel);
    EXPECT_THAT(takeJournal(), ElementsAre("+panel", "+late", "+first", "+popup"));
    EXPECT_THAT(scene->children(), ElementsAre(panel, popup));

    panel->removeFromParent();
    EXPECT_THAT(journal, ElementsAre("-first", "-late", "-panel"));
    EXPECT_THAT(scene->children(), ElementsAre(popup));
    engine.tick(0);
    // The scene and the popup.
    EXPECT_EQ(engine.nodeCount(), 2u);
}

TEST_F(NodeTest, FailingHookIsLoggedAndTheRestGoOn) {
    const auto node = engine.make<Node>();
    node->onEnter([] { throw base::Failure("oops"); });
    node->addChild(watched("child"));
    scene->addChild(node);
    // Taking the error also keeps the fixture's final check from failing.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("oops")));
    EXPECT_THAT(journal, ElementsAre("+child"));
    // The scene is an ancestor of the node, so this would close a loop. Here the failure reaches
    // the caller instead of the log.
    EXPECT_THROW(node->addChild(scene), base::Failure);
}

TEST_F(NodeTest, RemovalDropsActionsAndConnectionsOfTheSubtree) {
    const Strong<Node> panel = scene->add<Node>();
    const auto child = panel->add<Node>();
    child->run(act::after(0.5f, note("action")));
    child->keep(engine.scheduler().every(0.5, note("timer")));
    panel->removeFromParent();
    // Putting the panel back must not revive the action or the timer, both of which would fall due
    // within the second played.
    scene->addChild(panel);
    play(1);
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(NodeTest, SearchIsShallowestFirstAndSkipsTheRoot) {
    scene->setTag(-1);
    const auto deep = scene->add<Node>()->add<Node>()->add<Node>();
    // Added after the deeper node, so a depth-first search would find the wrong one.
    const auto shallow = scene->add<Node>()->add<Node>();
    deep->setTag(-1);
    deep->setName("600001");
    shallow->setTag(-1);
    EXPECT_EQ(scene->findByTag(-1), shallow);
    EXPECT_EQ(scene->findByName("600001"), deep);
    // Looks at direct children alone, and theirs is the untouched default tag.
    EXPECT_FALSE(scene->childByTag(-1));
    EXPECT_FALSE(deep->findByName("600001"));
}

TEST_F(NodeTest, CloneIsDeepAndOutlivesItsTemplate) {
    const auto original = engine.make<Layer>(kRed);
    original->setRotation(90);
    original->add<Label>("金币")->setTag(7);
    const auto copy = original->clone();
    original->findByTag(7).as<Label>()->setText("changed");
    scene->addChild(copy);
    engine.tick(0);

    // The template was never in the tree, so it expired with the frame, while the copy kept its
    // own text.
    EXPECT_FALSE(original);
    EXPECT_EQ(copy->findByTag(7)->shownText(), "金币");
    // Rotation runs clockwise: a quarter turn takes (10, 0) to (0, -10).
    EXPECT_THAT(copy->toWorld({10, 0}), IsAt(Vec2{0, -10}));
    EXPECT_THROW(scene->clone(), base::Failure);
}

TEST_F(NodeTest, ChildrenArePlacedFromTheAnchorThroughMirrorsAndTurns) {
    const auto parent = scene->add<Layer>(kRed, Size{100, 40});
    parent->setAnchor({1.5f, 0.5f});
    parent->setPosition(300, 200);
    parent->setScale(-2, 1);
    const auto child = parent->add<Node>();
    child->setPosition(10, 5);
    child->setRotation(90);
    // The anchor lies at (150, 20) in the layer. Its left edge maps to 300 + (0 - 150) * -2 = 600
    // and its right edge to 300 + (100 - 150) * -2 = 400, so the box spans 400 to 600.
    EXPECT_EQ(parent->worldBounds(), (Rect{400, 180, 200, 40}));
    // The turn takes (0, 10) to (10, 0), the child's position makes it (20, 5), the scale (-40,
    // 5), and the parent's position (260, 205). The child's position counts from the parent's
    // anchor, not from its corner.
    EXPECT_THAT(child->toWorld({0, 10}), IsAt(Vec2{260, 205}));
    EXPECT_THAT(child->toLocal({260, 205}), IsAt(Vec2{0, 10}));
}

TEST_F(NodeTest, IsShownOnlyWhereAPlayerCouldSeeIt) {
    // The label sits at (200, 200), outside its parent of 50 units, which hides it only once
    // clipping is on. Moving the parent to x -500 puts the label at -300, and cascading hands down
    // the parent's transparency.
    const std::vector<std::function<void(Node&)>> waysToHide = {
        [](Node& parent) { parent.setVisible(false); },
        [](Node& parent) { parent.setScale(0); },
        [](Node& parent) { parent.setX(-500); },
        [](Node& parent) { parent.setClipping(true); },
        [](Node& parent) { parent.setCascadeOpacity(true); },
        [](Node& parent) { parent.removeFromParent(); },
    };
    for (const auto& hide : waysToHide) {
        const auto parent = scene->add<Layer>(kTransparent, Size{50, 50});
        const auto label = parent->add<Label>("文字");
        label->setPosition(200, 200);
        EXPECT_TRUE(label->isShown());
        hide(*parent);
        // The index comes from the address of the element, so the loop variable has to stay a
        // reference.
        EXPECT_FALSE(label->isShown()) << "way " << &hide - waysToHide.data();
    }
}

} // namespace
} // namespace engine
