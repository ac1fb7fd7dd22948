#pragma once

#include <string>
#include <string_view>

namespace widgets {

/// The pictures that cards are made of, in the two sizes. A quality index runs from 0, white, to 6, red. Numbers come
/// from the server, so one for which there is no picture gets the nearest.
class CardParts {
public:
    static constexpr CardParts large() { return CardParts("newSoilderType"); }
    /// Those under an animated figure.
    static constexpr CardParts small() { return CardParts("soilderType"); }

    std::string getStarResByType(int stars) const;
    std::string getCardBgResByQuality(int qualityIndex) const;
    /// The portrait frame.
    std::string getCardBgResByQuality2(int qualityIndex) const;
    std::string getCardRibandResByQuality(int qualityIndex) const;
    std::string getCardLvBgResByQuality(int qualityIndex) const;
    /// The portrait frame of a core::CardType.
    std::string getCardTypeBgResByType(int cardType) const;
    std::string getBossCardBgResByBossLV(int bossLevel) const;
    std::string getBossCardBgResByBossLV2(int bossLevel) const;

private:
    constexpr explicit CardParts(std::string_view folder) : m_folder(folder) {}
    std::string path(std::string_view name) const;
    std::string ofQuality(std::string_view name, int qualityIndex) const;
    std::string ofBoss(std::string_view name, int bossLevel) const;

    std::string_view m_folder;
};

} // namespace widgets
