/*
 * Names the login scene's widgets by their tag numbers and records in which layout and as what
 * kind of widget they are laid. LoginScene looks its widgets up through these names.
 */
#pragma once

#include "gui/LaidTag.h"

/// The widgets of the login scene.
namespace login::tag::scene {

// The numbers are keys into the layouts, so a change here needs the same change in the layout.
constexpr gui::Tag kLogo{2791};
constexpr gui::Tag kServerArea{2349};
constexpr gui::Tag kEnter{2795};
constexpr gui::Tag kAccountArea{3586};
constexpr gui::Tag kRegister{3753};
constexpr gui::Tag kAccountName{2343};
constexpr gui::Tag kServerName{3584};
// Takes the server's name in the layout without the official login, where kServerName takes it in
// the other.
constexpr gui::Tag kStoreServerName{2342};
constexpr gui::Tag kUserCentre{27951};
constexpr gui::Tag kServerStatus{2344};
// LoginScene shows and hides the panel, but sets the bar and the text by their own tags.
constexpr gui::Tag kUpdatePanel{3031};
constexpr gui::Tag kUpdateBar{3032};
constexpr gui::Tag kUpdateText{3033};
constexpr gui::Tag kVersion{3034};

// A new tag needs a row here too. The kind should agree with the type the scene asks for:
// kUpdateBar is fetched as a gui::Bar and kServerStatus as a gui::Label.
constexpr gui::LaidTag kLaidTags[]{
    {"newSource/newLoginView_ios.json", kLogo, gui::Kind::Image},
    {"newSource/newLoginView_ios.json", kServerArea, gui::Kind::Image},
    {"newSource/newLoginView_ios.json", kEnter, gui::Kind::Button},
    {"newSource/newLoginView_ios.json", kAccountArea, gui::Kind::Image},
    {"newSource/newLoginView_ios.json", kRegister, gui::Kind::Button},
    {"newSource/newLoginView_ios.json", kAccountName, gui::Kind::Label},
    {"newSource/newLoginView_ios.json", kServerName, gui::Kind::Label},
    {"newSource/newLoginView_android.json", kStoreServerName, gui::Kind::Label},
    {"newSource/newLoginView_android.json", kUserCentre, gui::Kind::Button},
    {"newSource/newLoginView_ios.json", kServerStatus, gui::Kind::Label},
    {"newSource/newLoginView_ios.json", kUpdatePanel, gui::Kind::Image},
    {"newSource/newLoginView_ios.json", kUpdateBar, gui::Kind::Bar},
    {"newSource/newLoginView_ios.json", kUpdateText, gui::Kind::Label},
    {"newSource/newLoginView_ios.json", kVersion, gui::Kind::Label},
};

} // namespace login::tag::scene
