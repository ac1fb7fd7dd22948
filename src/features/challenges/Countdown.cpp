#include "features/challenges/Countdown.h"

#include "core/ClockText.h"
#include "core/Context.h"

namespace challenges {

void countDown(core::Context& context, gui::Widget& keeper, const gui::Ref<gui::Label>& label,
               std::function<double()> left) {
    core::showClock(*label, true, left());
    keeper.keep(context.engine.scheduler().every(1, [label, left = std::move(left)] {
        label->setVisible(left() > 0);
        if (label->isVisible()) core::showClock(*label, true, left());
    }));
}

} // namespace challenges
