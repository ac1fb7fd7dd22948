#pragma once

#include <vector>

#include "widgets/Popup.h"

namespace guild {

class Guild;

/// The applications to join the guild, eight to a page, each approved or refused by an officer.
class GuildApplyView : public widgets::Popup {
public:
    GuildApplyView(engine::Engine& engine, Guild& guild);

    /// Draws the current page of the held applications.
    void updateMenber();
    /// The rows, top down.
    const std::vector<gui::Ref<gui::Widget>>& rows() const { return m_rows; }

private:
    Guild& m_guild;
    std::vector<gui::Ref<gui::Widget>> m_rows;
};

} // namespace guild
