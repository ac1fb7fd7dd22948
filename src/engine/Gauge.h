#pragma once

namespace engine {

/// A node that shows a share from 0 to 100, and that `act::percentFromTo` can drive.
class Gauge {
public:
    virtual float percent() const = 0;
    virtual void setPercent(float percent) = 0;

protected:
    ~Gauge() = default;
};

} // namespace engine
