#pragma once

/// The formations, the equipment and where to obtain things.
namespace core::route {

struct Formation {
    int type = 1; ///< The formation type, a proto::lineup::LineupType; 1 is the campaign's.
};

/// The exclusive weapons of the heroes of one template; a toast says so when the player owns none of them.
struct HeroWeapon {
    int heroTemplateId = 0;
};

/// Where to obtain or synthesise an item.
struct ObtainViewer {};

} // namespace core::route
