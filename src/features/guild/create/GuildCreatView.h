#pragma once

#include "widgets/Popup.h"

namespace guild {

class Guild;

/// Founding a guild: the name as typed goes to the server, which decides.
class GuildCreatView : public widgets::Popup {
public:
    GuildCreatView(engine::Engine& engine, Guild& guild);
};

} // namespace guild
