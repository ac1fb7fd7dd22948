#pragma once

/// The formations, the equipment and where to obtain things.
namespace core::route {

struct Formation {
    int type = 1; ///< The formation type, a proto::lineup::LineupType; 1 is the campaign's.
};

/// Where to obtain or synthesise an item.
struct ObtainViewer {};

} // namespace core::route
