/*
 * Opens the run's first scene. Only one SDK mode gets a splash, which stands for a second, fades
 * for half a second and then gives way to the version check; the other modes go straight there.
 */
#include "core/LogoScene.h"

#include "core/AssestScene.h"
#include "core/Context.h"
#include "engine/Actions.h"

namespace core {
namespace {

namespace act = engine::act;

constexpr int kSdkModeWithSplash = 3;

void enterVersionCheck(Context& context) {
    context.engine.replaceScene(context.engine.make<AssestScene>(context));
}

} // namespace

void enterLogoScene(Context& context) {
    if (context.channel.sdkMode() != kSdkModeWithSplash) return enterVersionCheck(context);

    const auto scene = context.engine.make<engine::Scene>();
    const auto splash = scene->add<gui::Root>("newSource/ChannelSplash.json")->get("splash");
    // The last action uses the context by reference, so the context must outlive the splash.
    splash->run(
        act::sequence(act::delay(1), act::fadeOut(0.5f), act::call([&context] { enterVersionCheck(context); })));
    context.engine.replaceScene(scene);
}

} // namespace core
