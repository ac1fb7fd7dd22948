#pragma once

namespace devserver {

struct Context;

/// The heartbeat and the function-use notice.
class System {
public:
    explicit System(Context& context);
};

} // namespace devserver
