#pragma once

#include <vector>

#include "widgets/Popup.h"

namespace guild {

class Guild;

/// The ranking of all guilds, a page at a time. A player without a guild applies, withdraws or founds one here; a
/// member sees it as a plain ranking.
class GuildListView : public widgets::Popup {
public:
    static constexpr float kRowStep = 100;

    GuildListView(engine::Engine& engine, Guild& guild);

    /// Draws the page that the guild holds.
    void updateMenber();
    /// The rows, top down.
    const std::vector<gui::Ref<gui::Widget>>& rows() const { return m_rows; }

private:
    void search();

    Guild& m_guild;
    std::vector<gui::Ref<gui::Widget>> m_rows;
};

} // namespace guild
