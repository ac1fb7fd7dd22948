#pragma once

#include <vector>

#include "gui/Tag.h"
#include "widgets/Popup.h"

namespace guild {

class Guild;

/// The members of the player's guild, four to a page and sorted by any column. A tap on another member's row opens
/// what the viewer's rank allows: add friend, spar, kick, appoint or dismiss the vice-president, hand over.
class GuildMemberListView : public widgets::Popup {
public:
    static constexpr float kMenuStep = 42;
    static constexpr int kMenuZ = 50;

    GuildMemberListView(engine::Engine& engine, Guild& guild);

    void updateMenber();
    /// After a kick or an appointment: the menu closes and the page is drawn again.
    void redrawAfterAction();
    void cleanClickIten();
    /// The rows, top down, and the open menu or an empty handle.
    const std::vector<gui::Ref<gui::Widget>>& rows() const { return m_rows; }
    gui::Ref<gui::Widget> clickItem() const { return m_clickItem; }

protected:
    void exited() override;

private:
    void btnRankClick(gui::Tag column);
    void clickMenber(std::int64_t id, gui::Vec2 touched);
    void btnMemberOperatorClick(gui::Tag button);

    Guild& m_guild;
    std::vector<gui::Ref<gui::Widget>> m_rows;
    gui::Ref<gui::Widget> m_clickItem;
};

} // namespace guild
