#pragma once

#include "gui/Label.h"
#include "widgets/Popup.h"

namespace core {
struct Context;
}

namespace activities {

class OnlineGifts;

/// The online-time gift: what the current gift holds, how long it still waits, what the next one holds, and the
/// button that takes it once it is ready.
class OnlineAwardView : public widgets::Popup {
public:
    static constexpr float kIconStep = 90, kNextIconStep = 65, kNextScale = 0.7f;

    OnlineAwardView(engine::Engine& engine, core::Context& context, OnlineGifts& gifts);

    /// The claim button, which is there for every ready gift.
    void init();
    void refreshAward();
    void updateTime();

private:
    void clear();

    core::Context& m_context;
    OnlineGifts& m_gifts;
    gui::Ref<gui::Widget> m_caption;
    gui::Ref<gui::Label> m_countdown;
};

} // namespace activities
