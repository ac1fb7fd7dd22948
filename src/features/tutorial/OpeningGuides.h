#pragma once

#include "features/tutorial/GuideManager.h"
#include "features/tutorial/Screens.h"

namespace tutorial {

/// The four guides of the tutorial's stage, one for each of its cards: two battles, an event and the boss. They send
/// nothing themselves. Their step numbers are those of config/newHelp.json.
class OpeningGuides {
public:
    OpeningGuides(GuideManager& manager, const Screens& screens);
    OpeningGuides(const OpeningGuides&) = delete;

private:
    Script guideAttackFirstNpc();
    Script guideAttackSecendNpc();
    Script guideAttackThreeNpc();
    Script guideAttackFirstBoss();

    using Target = GuideManager::Target;
    /// Whether a step takes its target's own touch, so that only the highlight fires it.
    enum class OwnTouch { Stays, Off };

    template <class Feature>
    Step tapOn(Target (*target)(const Feature&), const Feature& feature, OwnTouch ownTouch);
    /// Leads past steps that are never shown, once the screen of the next has shown itself.
    Step skipTo(int step, bool (*isReady)(const OpeningGuides&));
    /// These two go on to the next step by themselves when the player is already past them.
    Step enterStage(OwnTouch ownTouch);
    Step explore(OwnTouch ownTouch);
    bool tap(const Target& target, OwnTouch ownTouch);
    bool tapGate(OwnTouch ownTouch);

    bool leaveNaming();
    bool openCardCase();
    bool placeSummon();
    bool leaveCardCase();

    Target campaignBuilding() const;
    Target exploreButton() const;
    Target teamButton() const;

    GuideManager& m_manager;
    Screens m_screens;
};

} // namespace tutorial
