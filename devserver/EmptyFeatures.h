#pragma once

namespace devserver {

struct Context;

/// Answers what the client asks at every login about features that the stand-in does not have: there is no mail, no
/// friend, no store, no boss and so on. A feature that gets built takes its requests out of here.
class EmptyFeatures {
public:
    explicit EmptyFeatures(Context& context);
};

} // namespace devserver
