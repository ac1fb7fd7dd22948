#pragma once

#include <vector>

#include "engine/Ref.h"
#include "gui/Widget.h"
#include "protocol/task.pb.h"

namespace core {
struct Context;
}
namespace gui {
class Root;
}

namespace activities {

/// The toasts of achievements just reached: each one's title stacks up from the bottom edge, stays a second, fades
/// over another and goes; the layer goes with its last toast. While a layer is up, a toast keeps its place number.
class AchievementTips {
public:
    static constexpr float kStep = 130; ///< Between places, the first one above the bottom edge.
    static constexpr float kStay = 1;   ///< Seconds before a toast fades,
    static constexpr float kFade = 1;   ///< and while it fades.

    explicit AchievementTips(core::Context& context) : m_context(context) {}

    void push(const proto::task::TaskGPB& task) { tipsdata.push_back(task); }
    /// A layer over the running scene with a toast for each queued task. Nothing while a layer is up: what was
    /// queued meanwhile has joined it.
    void showTips();
    /// The newest queued task joins the layer that is up.
    void showpushItem();
    void removeRoot();

    bool isShowing() const { return static_cast<bool>(m_root); }
    const std::vector<proto::task::TaskGPB>& queued() const { return tipsdata; }
    engine::Ref<gui::Root> root() const { return m_root; }

private:
    gui::Ref<gui::Widget> createItem(const proto::task::TaskGPB& task);
    void place(gui::Widget& toast, int number);

    core::Context& m_context;
    std::vector<proto::task::TaskGPB> tipsdata;
    int count = 0;
    engine::Ref<gui::Root> m_root;
};

} // namespace activities
