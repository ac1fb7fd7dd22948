#pragma once

namespace devserver {

struct Context;

/// The part of the account endpoint that is the same for everyone: the lists of servers and the announcements.
/// Every listed server is this one.
class Directory {
public:
    explicit Directory(Context& context);
};

} // namespace devserver
