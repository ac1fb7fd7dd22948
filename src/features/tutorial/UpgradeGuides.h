#pragma once

#include "base/Connection.h"
#include "features/tutorial/GuideManager.h"
#include "features/tutorial/Screens.h"
#include "player/Records.h"

namespace tutorial {

/// The guides that teach a hero's level-up and main skill and a skill card's grade-up, and the checks that say when
/// they are due, with those of the first tier advance and the first passive skill, which have no steps: starting them
/// starts nothing, but their checks still keep the sign-in from opening, and a first tier advance still shows the hero
/// book.
class UpgradeGuides {
public:
    UpgradeGuides(core::Context& context, GuideManager& manager, const Screens& screens);
    UpgradeGuides(const UpgradeGuides&) = delete;

private:
    /// Whether a guide is still to be taught: `Never` once it has been, or has found nothing to teach.
    enum class Open { No, Yes, Never };

    Script guideJiousheng();
    Script guideShouPaiJingjie();

    bool isHeroLevelUpDue();
    bool isGradeUpDue();
    bool isTierAdvanceDue();
    bool isSkillUpgradeDue();
    void askTriggers(bool& isBusy);

    bool heroHub();
    bool heroBook();
    bool heroLevelUp();
    bool backToInfo();
    bool heroSkillButton();
    bool cardHub();
    bool cardBook();
    bool gradeUpConfirm();
    bool closeGradeUp();
    /// The hub with the skill-card book, for the guide that the level-10 notice starts.
    void toGuideView();
    void toMainScene();

    core::Context& m_context;
    GuideManager& m_manager;
    Screens m_screens;

    Open m_heroOpen = Open::No;
    player::HeroPtr m_curGen;
    bool m_isHeroPage = false;

    Open m_cardOpen = Open::No;
    player::ArmingPtr m_curSkill;
    bool m_isReplace = false; ///< The run that `starGuide` makes before the notice's `toGuideView`.
    int m_strStep = 0;        ///< Where the guide goes on when `toGuideView` has opened the book; 0 for none.
    bool m_isCardPage = false;
    bool m_isEff = false;          ///< The grade-up is still sliding in.
    bool m_isGradeAwaited = false; ///< The grade-up's button has sent its request.

    Open m_tierOpen = Open::No;
    player::HeroPtr m_tierHero;
    Open m_skillOpen = Open::No;
    player::HeroPtr m_skillHero;

    base::Connection m_onTriggers;
    base::Connection m_onTierAdvance;
    base::Connection m_onNotice;
    base::Connection m_onLogout;
};

} // namespace tutorial
