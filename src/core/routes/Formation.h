#pragma once

#include <cstdint>

/// The formations, the equipment and where to obtain things.
namespace core::route {

struct Formation {
    int type = 1; ///< The formation type, a proto::lineup::LineupType; 1 is the campaign's.
};

/// The exclusive weapons of the heroes of one template; a toast says so when the player owns none of them.
struct HeroWeapon {
    int heroTemplateId = 0;
};

/// Where to obtain or synthesise something, by award kind and template; 0 and 0 when nothing is named.
struct ObtainViewer {
    int templateId = 0;
    int awardKind = 0;
};

/// Closes the quick-equip popups, which a screen laid over them would cover.
struct CloseQuickEquip {};

/// The popup of the piece that a hero wears in one of its six equipment slots, or of the pieces it could wear there.
struct WornEquipment {
    std::int64_t heroId = 0;
    int slot = 0; ///< 1 to 6.
};

} // namespace core::route
