/*
 * Adds the moving parts to a city layout that is already loaded: particles on tagged carriers,
 * armatures on or beneath buildings, and endless motion for nodes picked by name. Two constant
 * tables drive the first two, so a new effect is normally just a new row. The animation table also
 * gives a loading scene its list of files, which keeps both in step. Carriers and buildings are
 * looked up by tag in the layout, so tables and layout must agree.
 */
#include "features/city/scene/Ambience.h"

#include "core/Context.h"
#include "engine/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/particles/Particles.h"
#include "features/city/Doors.h"
#include "tables/AnimationPaths.h"

namespace city {
namespace {

namespace act = engine::act;

// Beneath puts the armature beside the building on its parent instead of inside it. Flickering
// adds its light to what lies behind and rests for a random time between passes.
enum class Manner { Plain, Beneath, Flickering };

struct Animation {
    std::string_view name;
    Building building;
    Manner manner = Manner::Plain;
    gui::Vec2 position{};
    float rotation = 0;
};

constexpr Animation kAnimations[]{
    {"mainCity_activityBottom", Building::Instances, Manner::Beneath},
    {"mainCity_activityTop", Building::Instances},
    {"mainCity_arena", Building::Arena},
    {"mainCity_pve", Building::Gate, Manner::Plain, {0, 22}, -10},
    {"mainCity_shop", Building::Store, Manner::Plain, {-12, 8}},
    {"mainCity_templeL", Building::AuctionHouse, Manner::Flickering},
    {"mainCity_templeR", Building::AuctionHouse, Manner::Flickering},
};

struct Emitter {
    std::string_view name;
    gui::Tag carrier;
    gui::Vec2 position;
};

constexpr Emitter kEmitters[]{
    {"mainCity_iceBubble", gui::Tag{3061}, {-70, 50}},
    {"mainCity_iceBubble", gui::Tag{3062}, {-280, -80}},
    {"mainCity_hero", tagOf(Building::Altar), {-40, 20}},
    {"mainCity_swirl", tagOf(Building::Gate), {-80, -52}},
    {"mainCity_snow", tagOf(Building::TrialHall), {-70, 150}},
    {"mainCity_fireBubble", tagOf(Building::AuctionHouse), {-240, -75}},
};

/// Holds a looping movement still, since an action or a new start for every rest would make the idle city allocate.
void restBetweenPasses(core::Context& context, const gui::Ref<engine::Armature>& armature) {
    // Shared by the two callbacks below: the end of a movement sets the rest in seconds, and the
    // frame callback counts it down.
    const auto restLeft = std::make_shared<float>(0.f);
    armature->onMovementEnd([&context, armature, restLeft](auto, auto) {
        armature->setSpeed(0);
        armature->setVisible(false);
        *restLeft = static_cast<float>(context.random.between(1, 5));
    });
    // Kept by the armature, so that the frame callback is tied to it and not to the scene.
    armature->keep(context.engine.scheduler().everyFrame([armature, restLeft](float dt) {
        // Visibility doubles as the state: hidden means resting. The test order matters, as time
        // is taken off only while hidden. After a rest of 3 the armature returns once the frames
        // add up to 3 s. Hiding it from elsewhere would not last, because this would show it
        // again.
        if (armature->isVisible() || (*restLeft -= dt) > 0) return;
        armature->setVisible(true);
        armature->setSpeed(1);
    }));
}

void animate(core::Context& context, gui::Widget& city, const Animation& animation) {
    constexpr int kBeneathZ = 1, kAboveZ = 20;
    const auto building = city.get(tagOf(animation.building));
    const auto armature = context.engine.make<engine::Armature>(tables::effectPath(animation.name));
    if (animation.manner == Manner::Beneath) {
        // Beside the building on its parent, so that the building, raised above it, covers it.
        building->parent()->addChild(armature, kBeneathZ);
        building->setZ(kAboveZ);
        // On the parent the building's own position has to be added; as a child, below, the offset
        // alone is enough.
        armature->setPosition(building->position() + animation.position);
    } else {
        building->addChild(armature);
        armature->setPosition(animation.position);
    }
    armature->setRotation(animation.rotation);
    // Taken once, so the building must already have its locked or open opacity when this runs.
    armature->setOpacity(building->opacity());
    armature->play();
    if (animation.manner == Manner::Flickering) {
        armature->setBlend(engine::Blend::Additive);
        restBetweenPasses(context, armature);
    }
}

/// There and back for ever, each node at a pace of its own.
void sway(engine::Node& node, gui::Vec2 reach, float seconds) {
    // Both legs are relative moves of equal size, so a full swing ends where it began and the node
    // does not wander off over time.
    const auto leg = [=](float way) {
        return act::eased(act::moveBy(seconds, {reach.x * way, reach.y * way}), engine::ease::sineInOut());
    };
    node.run(act::forever(act::sequence(leg(1), leg(-1))));
}

} // namespace

// Covers the armatures only; the particle files of kEmitters are not in the list.
std::vector<std::string> ambienceFiles() {
    std::vector<std::string> files;
    for (const Animation& animation : kAnimations) files.push_back(tables::effectPath(animation.name));
    return files;
}

void addAmbience(core::Context& context, gui::Widget& city) {
    for (const auto& [name, carrier, position] : kEmitters) {
        city.get(carrier)->add<engine::Particles>(tables::particlePath(name))->setPosition(position);
    }
    for (const Animation& animation : kAnimations) animate(context, city, animation);

    int count = 0;
    city.visit([&count](engine::Node& node) {
        // Advances only when a drifting or floating node asks for it, giving 1, 1.17, 1.34, 1.51,
        // 1.68 and then 1 again. If the second such node drifts, each of its legs takes 11 * 1.17
        // = 12.87 s. Neighbours thus fall out of step without any random numbers.
        const auto pace = [&count] { return 1 + 0.17f * static_cast<float>(count++ % 5); };
        if (node.name() == "drifting") sway(node, {70, 0}, 11 * pace());
        if (node.name() == "floating") sway(node, {0, 10}, 2.4f * pace());
        // Three degrees a second, so a full turn takes two minutes.
        if (node.name() == "turning") node.run(act::forever(act::rotateBy(1, 3)));
    });
}

} // namespace city
