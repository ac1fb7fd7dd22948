#pragma once

#include "engine/Gauge.h"
#include "gui/Image.h"

namespace gui {

/// A picture that is filled from 0 to 100. Animate it with `bar->run(engine::act::percentFromTo(...))`.
class Bar : public Image, public engine::Gauge {
public:
    using Image::Image;

    float percent() const override { return picture().percent; }
    void setPercent(float percent) override { editPicture().setPercent(percent); }
    /// `amount` out of `whole`; empty when `whole` is not positive.
    void setProgress(double amount, double whole);
    void setFillFrom(engine::FillFrom edge) { editPicture().fillFrom = edge; }

protected:
    std::unique_ptr<Node> copy() const override;
};

} // namespace gui
