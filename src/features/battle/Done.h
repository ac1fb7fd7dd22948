#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace battle {

/// What the parts of a battle call when something that takes its time is over.
using Done = std::function<void()>;

/// A call that does `done` the `count`th time, which must be above 0, that it or a copy of it is called.
inline Done afterAll(std::size_t count, Done done) {
    return [left = std::make_shared<std::size_t>(count), done = std::move(done)] {
        if (*left > 0 && --*left == 0) done();
    };
}

} // namespace battle
