/*
 * Gives names to the tagged widgets of one layout file and pairs each with the kind of widget
 * expected there. SetNameView finds its widgets by these tags.
 */
#pragma once

#include "gui/LaidTag.h"

/// The widgets of the first hero's gift and of the naming page.
namespace login::tag::naming {

// SetNameView removes this page when the naming page opens, so look it up only before that.
constexpr gui::Tag kGiftPage{410};
constexpr gui::Tag kGiftCaption{412};
constexpr gui::Tag kOuterRays{413};
constexpr gui::Tag kInnerRays{414};
constexpr gui::Tag kGiftHolder{415};
constexpr gui::Tag kGiftTouchArea{416};
constexpr gui::Tag kSparkles{518};
constexpr gui::Tag kNamingPage{2647};
constexpr gui::Tag kRandomName{2648};
// Read as a gui::CursorTextField when the name is confirmed.
constexpr gui::Tag kNameField{10001};
// Whether this button hears touches also tells Newcomer if the first guide may start.
constexpr gui::Tag kConfirm{2650};
constexpr gui::Tag kSpeaker{2653};
constexpr gui::Tag kWords{2655};
constexpr gui::Tag kSpeakerName{498};

// Every tag above has one row, in the same order; keep the two lists in step when a tag is added
// or removed.
constexpr gui::LaidTag kLaidTags[]{
    {"newSource/setNameView.json", kGiftPage, gui::Kind::Panel},
    {"newSource/setNameView.json", kGiftCaption, gui::Kind::Label},
    {"newSource/setNameView.json", kOuterRays, gui::Kind::Image},
    {"newSource/setNameView.json", kInnerRays, gui::Kind::Image},
    {"newSource/setNameView.json", kGiftHolder, gui::Kind::Panel},
    {"newSource/setNameView.json", kGiftTouchArea, gui::Kind::Panel},
    {"newSource/setNameView.json", kSparkles, gui::Kind::Panel},
    {"newSource/setNameView.json", kNamingPage, gui::Kind::Panel},
    {"newSource/setNameView.json", kRandomName, gui::Kind::Button},
    {"newSource/setNameView.json", kNameField, gui::Kind::TextField},
    {"newSource/setNameView.json", kConfirm, gui::Kind::Button},
    {"newSource/setNameView.json", kSpeaker, gui::Kind::Panel},
    {"newSource/setNameView.json", kWords, gui::Kind::Label},
    {"newSource/setNameView.json", kSpeakerName, gui::Kind::Label},
};

} // namespace login::tag::naming
