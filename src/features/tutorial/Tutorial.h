#pragma once

#include "features/tutorial/DialogueView.h"
#include "features/tutorial/GuideManager.h"
#include "features/tutorial/OpeningGuides.h"

namespace tutorial {

/// The guides that lead a new player through the other features' screens, and the story dialogue.
class Tutorial {
public:
    Tutorial(core::Context& context, const Screens& screens)
        : dialogueView(context), guideManager(context, dialogueView), m_openingGuides(guideManager, screens) {}

    DialogueView dialogueView;
    GuideManager guideManager;

private:
    OpeningGuides m_openingGuides;
};

} // namespace tutorial
