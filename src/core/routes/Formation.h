#pragma once

#include <cstdint>
#include <vector>

/// The formations, the equipment and where to obtain things.
namespace core::route {

struct Formation {
    int type = 1; ///< The formation type, a proto::lineup::LineupType; 1 is the campaign's.
};

/// The exclusive weapons of the heroes of one template; a toast says so when the player owns none of them.
struct HeroWeapon {
    int heroTemplateId = 0;
};

/// A screen that lay under the obtain viewer, reopened when the player comes back to the city from a stage.
struct ObtainReturn {
    enum Code {
        Broken = -1,      ///< Ends the replay and forgets the trail.
        Viewer = 0,       ///< The viewer again, with its trail; the last to replay.
        CityButton = 1,   ///< `openId` 5 the hero book, 23 the skill-card book.
        HeroDetail = 2,   ///< `generalId`
        MaterialSlot = 3, ///< `generalId`, `armingType`
        SkillCards = 5,
        TierUp = 6, ///< `generalId`
    };
    Code id = Broken;
    int openId = 0;
    std::int64_t generalId = 0;
    int armingType = 0;
};

/// Where to obtain or synthesise something, by award kind and template; 0 and 0 when nothing is named. The records
/// name the screens under it, in the order they were opened; with `replay` the viewer and the screens that led to it
/// open again after a visit to the campaign. With `beside` it stands to the right of the tier-up material popup, which
/// moves to the left, and the two close together.
struct ObtainViewer {
    int templateId = 0;
    int awardKind = 0;
    std::vector<ObtainReturn> returnTo{};
    bool replay = false;
    bool beside = false;
};

/// Closes the quick-equip popups, which a screen laid over them would cover.
struct CloseQuickEquip {};

/// The popup of the piece that a hero wears in one of its six equipment slots, or of the pieces it could wear there.
struct WornEquipment {
    std::int64_t heroId = 0;
    int slot = 0; ///< 1 to 6.
};

} // namespace core::route
