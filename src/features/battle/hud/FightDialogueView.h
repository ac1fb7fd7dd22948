#pragma once

#include "features/battle/Done.h"
#include "features/battle/hud/HudHost.h"
#include "gui/Widget.h"

namespace tables {
struct BattleDialogue;
}

namespace battle {

/// A chain of speech bubbles over the field. A tap ends a line; one whose speaker is absent is skipped.
class FightDialogueView {
public:
    FightDialogueView(engine::Node& hud, const HudHost& host) : m_hud(hud), m_host(host) {}

    /// `callback` runs after the last line, at once when none can be spoken. It replaces a chain that is open.
    void create(int lineId, Done callback, float time);
    bool isOpen() const { return static_cast<bool>(m_root); }

private:
    void showDialogue(int lineId);
    void say(const tables::BattleDialogue& line);
    void timeOut();
    void endLine();

    engine::Node& m_hud;
    const HudHost& m_host;
    Done m_callback;
    float m_time = 0;
    int m_nextId = 0;
    gui::Ref<gui::Widget> m_root;
    gui::Ref<gui::Widget> m_bubble;
    gui::Ref<Actor> m_speaker;
};

} // namespace battle
