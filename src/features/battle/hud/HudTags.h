/*
 * Names the widgets, layers and layout files that the parts of the HUD have in common. Widgets
 * from a layout file are found by number, those made in code by a string name, and `kLaidTags`
 * ties each `gui::Tag` here to its file and kind.
 */
#pragma once

#include "gui/LaidTag.h"

/// The widgets of the HUD that the player reads or touches. A card of the hand is named `kHandCard`.
namespace battle::hud {

constexpr gui::Tag kLeftName{2001};
constexpr gui::Tag kRightName{2002};
constexpr gui::Tag kRoundSlot{2785};
constexpr gui::Tag kInfoButton{2901};
constexpr gui::Tag kCardCase{2902};
constexpr gui::Tag kCardCount{2904};
constexpr gui::Tag kCaseMouth{3032};
// Plain numbers, not tags, and without a row in `kLaidTags`. Counting up from the left one meets
// the right one after ten steps: 292 + 10 = 302.
constexpr int kFirstLeftPip = 292;
constexpr int kFirstRightPip = 302;

constexpr gui::Tag kAutoButton{3001};
constexpr gui::Tag kQuitButton{3002};
constexpr gui::Tag kSpeedButton{401};
constexpr gui::Tag kSpeedStep{422};

constexpr gui::Tag kClockBar{3158};
constexpr gui::Tag kClockPointer{3160};
constexpr gui::Tag kSkipButton{3164};

constexpr gui::Tag kBubble{2585};
constexpr gui::Tag kBubbleText{3312};

constexpr const char* kCardNumLab = "cardNumLab";       ///< In `kCardCount`.
constexpr const char* kFightSpeedLab = "fightSpeedLab"; ///< In `kSpeedStep`.
// All cards of the hand share this name, so it does not tell one from another; `Hand::find()` goes
// by id.
constexpr const char* kHandCard = "handCard";
constexpr const char* kFinger = "guideFinger";

/// What lies over what in the HUD. At equal z, what is added later lies on top.
enum Layer {
    // Four layers share 0, so among them the order of adding decides. A new value has to be
    // weighed against its neighbours.
    kGuideLayer = 0,
    kHintLayer = 0,
    kClockLayer = 0,
    // Lower than the arrow itself, so the shadow falls beneath whatever lies at `kBarLayer`.
    kArrowShadowLayer = 0,
    kBarLayer = 10,
    kArrowLayer = 10,
    kFlightLayer = 20,
    // The panel of the hand goes here, above the arrow at 10 and below the sparks at 999.
    kBottomLayer = 99,
    kQuitLayer = 101,
    kEffectLayer = 999,
    kPanelLayer = 1200,
    kDialogueLayer = 2000,
};

// The kind has to agree with the type that the code asks for: the speech bubble fetches `kBubble`
// as an image and `kBubbleText` as a label. A changed number or file name needs its row changed
// too.
constexpr gui::LaidTag kLaidTags[]{
    {"newSource/fightUI_Top.json", kLeftName, gui::Kind::Label},
    {"newSource/fightUI_Top.json", kRightName, gui::Kind::Label},
    {"newSource/fightUI_Top.json", kRoundSlot, gui::Kind::Panel},
    {"newSource/fightUI_Top.json", kInfoButton, gui::Kind::Button},
    {"newSource/fightUI_Top.json", kCardCase, gui::Kind::Image},
    {"newSource/fightUI_Top.json", kCardCount, gui::Kind::Panel},
    {"newSource/fightUI_Top.json", kCaseMouth, gui::Kind::Panel},
    {"newSource/fightUI_Botton.json", kAutoButton, gui::Kind::Button},
    {"newSource/fightUI_Botton.json", kQuitButton, gui::Kind::Button},
    {"newSource/fightUI_Botton.json", kSpeedButton, gui::Kind::Button},
    {"newSource/fightUI_Botton.json", kSpeedStep, gui::Kind::Panel},
    {"newSource/clockPro.json", kClockBar, gui::Kind::Bar},
    {"newSource/clockPro.json", kClockPointer, gui::Kind::Image},
    {"newSource/clockPro.json", kSkipButton, gui::Kind::Button},
    {"newSource/talkKuang.json", kBubble, gui::Kind::Image},
    {"newSource/talkKuang.json", kBubbleText, gui::Kind::Label},
};

} // namespace battle::hud
