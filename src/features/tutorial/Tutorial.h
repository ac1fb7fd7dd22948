/*
 * Owns the dialogue, the guide manager and the sets of guides, and ties them together on
 * construction.
 */
#pragma once

#include "features/tutorial/CardDrawGuides.h"
#include "features/tutorial/DialogueView.h"
#include "features/tutorial/GuideManager.h"
#include "features/tutorial/LineUpGuides.h"
#include "features/tutorial/OpeningGuides.h"
#include "features/tutorial/UpgradeGuides.h"

namespace tutorial {

/// The guides that lead a new player through the other features' screens, and the story dialogue.
class Tutorial {
public:
    Tutorial(core::Context& context, const Screens& screens)
        : dialogueView(context),
          guideManager(context, dialogueView),
          m_openingGuides(guideManager, screens),
          cardDrawGuides(context, guideManager, screens),
          lineUpGuides(context, guideManager, screens),
          m_upgradeGuides(context, guideManager, screens) {}

    // Members are built in the order of declaration, whatever the access labels say. The view must
    // stay above the manager that takes it, and both above the guides, whose constructors already
    // register with the manager.
    DialogueView dialogueView;
    GuideManager guideManager;

private:
    OpeningGuides m_openingGuides;

public:
    CardDrawGuides cardDrawGuides;
    LineUpGuides lineUpGuides;

private:
    UpgradeGuides m_upgradeGuides;
};

} // namespace tutorial
