#pragma once

#include <optional>
#include <string>

#include "base/Connection.h"
#include "engine/Color.h"

namespace core {
struct Context;
}
namespace player {
class Player;
struct AwardLine;
} // namespace player

namespace widgets {

/// Shows a floating text for each line of an award.
class AwardToasts {
public:
    AwardToasts(core::Context& context, player::Player& player);

    /// A sale screen sets this before its request, so that the next loss of an item is worded as a sale.
    bool isSellItem = false;

private:
    /// The text is the head followed by the ending, which is drawn in the colour.
    struct Wording {
        std::string head;
        std::string ending;
        engine::Color color;
    };

    std::optional<Wording> wordingOf(const player::AwardLine& line);
    std::optional<Wording> wordingOfHero(const player::AwardLine& line) const;
    std::optional<Wording> wordingOfArming(const player::AwardLine& line) const;
    std::optional<Wording> wordingOfItem(const player::AwardLine& line);
    std::string text(int id) const;

    core::Context& m_context;
    player::Player& m_player;
    base::Connection m_onLine;
};

} // namespace widgets
