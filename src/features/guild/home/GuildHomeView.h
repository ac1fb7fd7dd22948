#pragma once

#include "gui/Root.h"

namespace guild {

class Guild;

/// The home of the player's guild, stretched to the screen: the hall leads to the members, the notice board to the
/// guild's facts, and the desk, for officers only, to the applications. Four facilities are not open yet.
class GuildHomeView : public gui::Root {
public:
    static constexpr float kDesignWidth = 960;
    static constexpr float kDesignHeight = 640;

    GuildHomeView(engine::Engine& engine, Guild& guild);

    /// The title and the officers' button, from the guild record.
    void update();

protected:
    void entered() override;
    void screenResized(gui::Size before) override;

private:
    void stretch();
    void driftCloud();

    Guild& m_guild;
};

} // namespace guild
