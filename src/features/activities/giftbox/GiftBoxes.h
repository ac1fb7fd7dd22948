#pragma once

#include "engine/Ref.h"

namespace core {
struct Context;
}

namespace activities {

class GiftBoxView;
class GiftInfo;

/// The reward box list, opened from the city's gift button, which shows while something waits in it.
class GiftBoxes {
public:
    GiftBoxes(core::Context& context, GiftInfo& gifts);

    /// Empty while the list is not open.
    engine::Ref<GiftBoxView> view() const;
    void create();

private:
    core::Context& m_context;
    GiftInfo& m_gifts;
    engine::Ref<GiftBoxView> m_view;
};

} // namespace activities
