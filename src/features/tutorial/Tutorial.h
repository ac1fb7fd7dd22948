#pragma once

#include "features/tutorial/DialogueView.h"
#include "features/tutorial/GuideManager.h"

namespace tutorial {

/// The guides that lead a new player through the other features' screens, and the story dialogue.
class Tutorial {
public:
    explicit Tutorial(core::Context& context) : dialogueView(context), guideManager(context, dialogueView) {}

    DialogueView dialogueView;
    GuideManager guideManager;
};

} // namespace tutorial
