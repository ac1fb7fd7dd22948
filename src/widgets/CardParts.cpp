/*
 * Builds the file paths of the pictures that make up a card. The public methods choose a base
 * name, ofQuality and ofBoss clamp the number and turn it into a suffix, and path puts the folder
 * of the chosen size in front. No picture is loaded or looked for here.
 */
#include "widgets/CardParts.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/Constants.h"

namespace widgets {
namespace {

constexpr int kBestQualityIndex = 6;
constexpr int kMostStars = 7;
constexpr int kHighestBossLevel = 4;

} // namespace

// Zero stars still give the picture for one, so hiding the stars is left to the caller.
std::string CardParts::getStarResByType(int stars) const {
    return path(fmt::format("newSoilderType_star{}", std::clamp(stars, 1, kMostStars)));
}

std::string CardParts::getCardBgResByQuality(int qualityIndex) const {
    return ofQuality("cardDi", qualityIndex);
}

std::string CardParts::getCardBgResByQuality2(int qualityIndex) const {
    return ofQuality("generalKuang", qualityIndex);
}

std::string CardParts::getCardRibandResByQuality(int qualityIndex) const {
    return ofQuality("newSoilderType_riband", qualityIndex);
}

std::string CardParts::getCardLvBgResByQuality(int qualityIndex) const {
    return ofQuality("gradeDi", qualityIndex);
}

std::string CardParts::getCardTypeBgResByType(int cardType) const {
    return cardType == core::CARD_TYPE_SKILL ? path("skillCardKuang") : getCardBgResByQuality2(0);
}

std::string CardParts::getBossCardBgResByBossLV(int bossLevel) const {
    return ofBoss("cardDiBoss", bossLevel);
}

std::string CardParts::getBossCardBgResByBossLV2(int bossLevel) const {
    return ofBoss("generalKuangBoss", bossLevel);
}

std::string CardParts::path(std::string_view name) const {
    return fmt::format("newSource/newSource/{}/{}.png", m_folder, name);
}

// Indexes count from 0 and pictures from 1: index 2 gives "cardDi3", and 9 is clamped to 6 and
// gives "cardDi7".
std::string CardParts::ofQuality(std::string_view name, int qualityIndex) const {
    return path(fmt::format("{}{}", name, std::clamp(qualityIndex, 0, kBestQualityIndex) + 1));
}

// Boss pictures start at level 2, so level 3 gives "cardDiBoss2". Levels below 2 share the first
// picture and those above 4 the third.
std::string CardParts::ofBoss(std::string_view name, int bossLevel) const {
    return path(fmt::format("{}{}", name, std::clamp(bossLevel, 2, kHighestBossLevel) - 1));
}

} // namespace widgets
