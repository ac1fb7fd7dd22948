#pragma once

namespace devserver {

struct Context;

/// Answers what the client asks at every login about features that the stand-in does not have: there is no mail, no
/// friend, no store, no boss and so on. A feature that gets built binds its requests itself, which takes them over.
class EmptyFeatures {
public:
    explicit EmptyFeatures(Context& context);
};

} // namespace devserver
