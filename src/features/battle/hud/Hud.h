#pragma once

#include <memory>
#include <vector>

#include "engine/Node.h"
#include "features/battle/Done.h"
#include "features/battle/hud/HudHost.h"
#include "features/battle/model/Step.h"

namespace battle {

/// Everything over the field: names, round, energy, both hands, the card clock, the buttons and the dialogues.
/// It places its own origin at the centre of the screen, where the field has its origin too.
///
/// Each `Done` is called exactly once, unless the scene goes first, and at once when there is nothing to show.
class Hud : public engine::Node {
public:
    /// The sides, their energy and `nowSpeed` are set by then. Turns auto play off for a player too young for it.
    Hud(engine::Engine& engine, HudHost host);
    ~Hud() override;

    void showAutoBtn(bool show);
    /// Redraws both sides' energy from the state, and greys the cards that the player cannot pay for.
    void initShowE();
    /// Announces `state.roundNum`.
    void updateRoundLabel(Done done = {});

    /// Deals both hands; done when the last card has landed.
    void initSkillList(Done done);
    /// Makes the offered cards playable, as far as the energy goes, and no others. False when none is.
    bool offerCards(const std::vector<UnitId>& cards);
    /// Opens the offer, with the clock or the tutorial's lead, until it is answered through the host.
    void showClock();
    /// Closes an open offer without answering it; harmless when none is open.
    void hideClock();
    /// Leads the player of a scripted battle to the step's card; done when it is played. Nothing is sent.
    void showSkillCardGuide(const Step& step, Done done);
    /// Takes the cost of a card step, marks the card as used and shows it being played; done when the attack is due.
    void presentCard(const Step& step, Done done);

    /// Shows the chain of lines that begins with `lineId`, each for `seconds` unless it waits for a tap.
    void showDialogue(int lineId, Done done, float seconds = 2);
    bool isDialogueOpen() const;

protected:
    void entered() override;
    void screenResized(engine::Size before) override;

private:
    struct Parts;

    std::unique_ptr<Parts> m_parts;
};

} // namespace battle
