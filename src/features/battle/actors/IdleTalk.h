#pragma once

#include <deque>

#include "features/battle/actors/Actor.h"
#include "tables/BattleTalk.h"

namespace battle {

/// The lines that a general says by itself, some seconds after it has taken the field. The dead skip theirs.
class IdleTalk : public engine::Node {
public:
    IdleTalk(engine::Engine& engine, engine::Ref<Actor> speaker, const tables::BattleTalk& talk);

private:
    void checkTalk();
    void say(const std::string& content);

    engine::Ref<Actor> m_speaker;
    std::deque<tables::SpeechBubble> m_talkTable;
    int m_talkCallSec = 0;
    /// On the card.
    engine::Vec2 m_place;
};

} // namespace battle
