#pragma once

#include <optional>
#include <string>

#include "gui/Image.h"

namespace core {
struct Context;
}

/// Badges, frames and stars for icons of 88 x 88, and the small widgets made of them.
namespace widgets {

constexpr gui::Tag kRedSpot{20};
constexpr gui::Tag kIconLevelPlate{-10};
constexpr gui::Tag kIconLevel{-11};

/// The badge in the top right corner, made once; the caller shows or hides it.
gui::Ref<gui::Widget> createRedSpot(gui::Widget& parent);

/// Frames are numbered 0 to 7, and 30, 40 and 50 for heroes of so many fragments. Any other number is frame 0.
std::string qualityFramePath(int number);
gui::Ref<gui::Image> getIconKuang(engine::Engine& engine, int number);
/// The frame one above the index; none for a negative index.
void add_Quality_Icon(gui::Widget& icon, int qualityIndex);
void add_Star_Icon(gui::Widget& icon, int stars);
/// Shows "+3"; nothing for level 0.
void addArmingGradeIcon(gui::Widget& icon, int level);
/// Marks the icon as fragments.
void addIconSuipian(gui::Widget& icon);
/// Widens a plate to the label on it and a margin.
void fitPlateToLabel(gui::Widget& plate, const gui::Widget& label);

/// A holder with the head icon, its frame, at least one star and, if given, the level.
gui::Ref<gui::Widget> get_Hero_Icon(core::Context& context, std::string_view pic, int stars, std::optional<int> level,
                                    int qualityIndex);

/// The card that the campaign turns up, with that picture as its title.
gui::Ref<gui::Widget> createEventCard(engine::Engine& engine, std::string_view titleImage);

/// The picture of an avatar value from the server; the default avatar's when there is none for it.
std::string getHeadPic(core::Context& context, std::string_view avatar);
gui::Ref<gui::Image> getHeadPicImg(core::Context& context, std::string_view avatar);

} // namespace widgets
