#pragma once

#include <optional>
#include <string>

#include "core/Constants.h"
#include "gui/Widget.h"
#include "player/Records.h"

namespace core {
struct Context;
}
namespace tables {
class Tables;
}

namespace widgets {

/// The children of both forms of card.
namespace card {
constexpr gui::Tag kBase{954};
constexpr gui::Tag kFrame{1118};
constexpr gui::Tag kPicture{992};
constexpr gui::Tag kStars{1124};
constexpr gui::Tag kLevelPlate{1119};
constexpr gui::Tag kRibbon{901};
constexpr gui::Tag kLevel{1123};
constexpr gui::Tag kEnergy{-100};  ///< A skill card's number, in place of the level.
constexpr auto kName = "cardName"; ///< On the ribbon.
} // namespace card

/// What a card shows.
struct CardFace {
    core::CardType cardType = core::CARD_TYPE_GENERAL;
    std::string pic;
    std::optional<int> soldierType; ///< A hero's class.
    int starType = 0;               ///< The rarity, in stars; 0 shows none.
    int grade = 1;                  ///< A level, or a skill card's energy cost.
    int quality = 0;                ///< A hero's tier colour, a piece's quality, a skill card's grade.
    bool unmirrored = false;
    int bossLV = 0;               ///< Above 1, the frames are a boss's.
    bool cardSkillEffect = false; ///< A skill card that has an animated face shows it.
    std::string name;             ///< Written on the ribbon.
};

// The faces of things. Each is nothing for an unknown template.
using MaybeFace = std::optional<CardFace>;
MaybeFace faceOfHero(const tables::Tables& tables, const player::PlayerGeneralCard& hero);
MaybeFace faceOfHeroTemplate(const tables::Tables& tables, int templateId);
MaybeFace faceOfEquipment(const tables::Tables& tables, const player::PlayerEquipmentCard& piece);
MaybeFace faceOfSkillCard(const tables::Tables& tables, int templateId, int grade = 0, int star = 0);
/// The player's own figure, by its number from 1 to 4.
CardFace faceOfPlayer(int pictureNumber);

/// The large card, 300 x 390 about its centre; an empty handle for no face.
gui::Ref<gui::Widget> createCardTemplate(core::Context& context, const MaybeFace& face);
/// Redraws a large card. It gains no class icon and no animation.
void refreshCardTemplate(core::Context& context, gui::Widget& card, const CardFace& face);

/// The small card, 130 x 172, on which the animated figure (kFigure of widgets/Figures.h) stands facing left. The
/// figure is not yet playing; a card for a figure this build lacks has none. A fight card has no base.
gui::Ref<gui::Widget> creatCardMov(core::Context& context, const CardFace& face, bool isFightCard = false);

} // namespace widgets
