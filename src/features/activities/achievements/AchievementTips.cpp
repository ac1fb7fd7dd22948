/*
 * Stacks a toast for each task in tipsdata on a root of its own in the running scene. showTips
 * opens the root and draws the waiting tasks; showpushItem adds the newest one to a root already
 * open. Toasts fade by themselves, and the last to go takes the root down.
 */
#include "features/activities/achievements/AchievementTips.h"

#include "core/Context.h"
#include "engine/Actions.h"
#include "engine/Scene.h"
#include "features/activities/achievements/AchievementTipsTags.h"
#include "gui/Gui.h"
#include "tables/Achievements.h"

namespace activities {

using namespace tag::tips;
namespace act = engine::act;

void AchievementTips::showTips() {
    if (m_root) return;
    const auto scene = m_context.engine.runningScene();
    if (!scene) return;
    m_root = scene->add<gui::Root>();
    // Clearing the tasks with the root lets the next root number its toasts from 1 again.
    m_root->onExit([this] {
        count = 0;
        m_root = {};
        tipsdata.clear();
    });
    for (int number = 1; number <= static_cast<int>(tipsdata.size()); ++number) {
        place(*createItem(tipsdata[number - 1]), number);
    }
}

void AchievementTips::showpushItem() {
    if (!m_root || tipsdata.empty()) return;
    place(*createItem(tipsdata.back()), static_cast<int>(tipsdata.size()));
}

void AchievementTips::place(gui::Widget& toast, int number) {
    // Toast 3 sits three steps up; a faded toast's place stays taken, since tipsdata keeps its
    // task until the root exits.
    toast.setPosition(m_root->size().width / 2, kStep * static_cast<float>(number));
}

gui::Ref<gui::Widget> AchievementTips::createItem(const proto::task::TaskGPB& task) {
    const auto* record = m_context.tables.getachievementConfig(task.taskid(), task.type());
    const auto toast = gui::loadInto(*m_root, "newSource/AchievementTips.json");
    toast->setTextOf(kTitle, record ? record->title : std::string());
    ++count;
    toast->get(kFading)->run(act::sequence(act::delay(kStay), act::fadeOut(kFade), act::call([this, toast] {
                                               if (!m_root) return;
                                               toast->removeFromParent();
                                               if (--count == 0) removeRoot();
                                           })));
    return toast;
}

void AchievementTips::removeRoot() {
    // Emptying m_root first makes a repeated call do nothing, while the local reference holds the
    // root through its removal.
    if (const auto root = std::exchange(m_root, {})) root->removeFromParent();
}

} // namespace activities
