#pragma once

#include <string>
#include <string_view>

#include "engine/armature/Armature.h"
#include "gui/Widget.h"

namespace core {
struct Context;
}

namespace widgets {

/// The movements of every figure.
enum FigureMovement { GENERAL_ANIMATION_WAIT, GENERAL_ANIMATION_ACT, GENERAL_ANIMATION_MAG, GENERAL_ANIMATION_HURT };

constexpr gui::Tag kFigure{7803};

/// The figure that a `pic` from the server or a table stands for: without its level suffix, and the common soldier for
/// a name that is no figure's.
std::string figureNameOf(core::Context& context, std::string_view pic);

/// Whether this build has the figure that a `pic` names, without its level suffix. A server or table may name one it
/// lacks.
bool hasFigure(core::Context& context, std::string_view pic);

/// The figure that stands in for one this build lacks where something must act.
constexpr auto kCommonSoldier = "xiaobing";

/// Reads a figure's file ahead of its showing. A figure this build lacks, which a server or table may name, is passed
/// over without a report.
void preloadFigure(core::Context& context, const std::string& path);

/// A figure at its proper size, facing left and not yet playing.
gui::Ref<engine::Armature> createFigure(core::Context& context, std::string_view pic);

/// A holder with the figure facing right, waiting.
gui::Ref<gui::Widget> creatRoleMov(core::Context& context, std::string_view pic);

/// The large picture and the head icon of a `pic`.
std::string figurePicturePath(core::Context& context, std::string_view pic);
std::string figureIconPath(core::Context& context, std::string_view pic);

} // namespace widgets
