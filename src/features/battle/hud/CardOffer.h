#pragma once

#include "features/battle/Done.h"
#include "features/battle/hud/CardClock.h"
#include "features/battle/hud/CardDrag.h"
#include "features/battle/hud/Hand.h"
#include "features/battle/model/Step.h"

namespace battle {

/// The time in which the player may play a card: against the clock, or led by the tutorial's finger. It is answered
/// once, with a card, a pass or by auto play.
class CardOffer {
public:
    CardOffer(engine::Node& hud, const HudHost& host, Hand& hand);

    /// Lets the cards that have been dealt be touched.
    void listenToHand();

    void showClock();
    /// A scripted play stays open, for nothing else would take its battle further.
    void hideClock();
    void showSkillCardGuide(const Step& step, Done done);
    /// To be called every frame, with real time.
    void timekeeping(float seconds);

private:
    bool leadInTutorial();
    /// A scripted battle's guide finds its speaker by unit id, the tutorial's by figure.
    void showSkillGuild(const FightSkillCard& card, std::optional<int> cell, int talkId, bool isScripted);
    void showGuideNote(int talkId, const engine::Rect& target, bool isScripted);
    void play(FightSkillCard& card, std::optional<int> cell);
    void pass();

    engine::Node& m_hud;
    const HudHost& m_host;
    Hand& m_hand;
    /// Under the marks of the cells, the clock, the arrow and the hand.
    gui::Ref<engine::Node> m_guideLayer;
    /// Over the guide's finger, under the clock.
    TargetHints m_hints;
    CardClock m_clock;
    CardDrag m_drag;
    std::optional<UnitId> m_guideCardId;
    Done m_onScriptedPlay;
};

} // namespace battle
