/*
 * Adds toasts to the running scene that rise for a second and remove themselves. Ordinary and
 * award toasts are dropped during a battle, while showfightScenelab skips that test. All of them
 * go through launch, which counts the toasts on screen to place the next one.
 */
#include "core/SysFlyWord.h"

#include "core/Context.h"
#include "core/Layers.h"
#include "core/WindowTags.h"
#include "engine/Actions.h"
#include "gui/Label.h"
#include "gui/Root.h"

namespace core {
namespace {

namespace act = engine::act;

constexpr int kSlots = 10;
constexpr float kSlotHeight = 50;
constexpr float kRiseTime = 1;

} // namespace

void SysFlyWord::create(std::string message) {
    if (!m_context.session.isfightScene) launch(std::move(message));
}

void SysFlyWord::createAward(std::string message, engine::Color color, std::string ending) {
    if (m_context.session.isfightScene) return;
    const auto label = launch(std::move(message))->get<gui::Label>("ending");
    label->setText(std::move(ending));
    label->setColor(color);
}

void SysFlyWord::showfightScenelab(std::string message) {
    launch(std::move(message));
}

engine::Ref<gui::Root> SysFlyWord::launch(std::string message) {
    const auto toast = m_context.engine.runningScene()->add<gui::Root>("newSource/MoveLabel.json");
    toast->setZ(kModalZ);
    toast->setTextOf(tag::kToast, std::move(message));

    const int slot = m_flyNum++ % kSlots;
    // The handler holds this, so the object must outlive its toasts.
    toast->onExit([this] { --m_flyNum; });
    // The first toast starts 25 below the layout's position and the second 75, and each rises by
    // 50. With ten on screen, the eleventh shares the first slot again.
    toast->setY(toast->position().y - kSlotHeight * (static_cast<float>(slot) + 0.5f));
    toast->run(act::sequence(act::moveBy(kRiseTime, {0, kSlotHeight}), act::removeSelf()));
    return toast;
}

} // namespace core
