/*
 * Shows a clock once at the call, then lets a timer kept by a widget refresh it until the time
 * runs out.
 */
#include "features/challenges/Countdown.h"

#include "core/ClockText.h"
#include "core/Context.h"

namespace challenges {

void countDown(core::Context& context, gui::Widget& keeper, const gui::Ref<gui::Label>& label,
               std::function<double()> left, std::function<void()> over) {
    core::showClock(*label, true, left());
    keeper.keep(context.engine.scheduler().every(
        1, [label, left = std::move(left), over = std::move(over), stopped = false]() mutable {
            // The timer itself goes on ticking after the end; without this flag `over` would run
            // again at each later tick.
            if (stopped) return;
            if (left() > 0) return core::showClock(*label, true, left());
            label->setVisible(false);
            stopped = true;
            if (over) over();
        }));
}

} // namespace challenges
