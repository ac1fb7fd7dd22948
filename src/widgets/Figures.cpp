/*
 * Resolves the name that a server or table gives for a figure into an armature and portraits that
 * are among the assets. The lookups by name first reduce it with FigureFixes::baseName, so names
 * with the same base share their files. For a missing figure createFigure substitutes the common
 * soldier and logs a warning, whereas creatRoleMov checks first and hands back an empty holder.
 */
#include "widgets/Figures.h"

#include "base/SearchPath.h"
#include "core/Context.h"
#include "engine/Assets.h"
#include "engine/armature/ArmatureCache.h"
#include "tables/AnimationPaths.h"
#include "tables/FigureFixes.h"
#include "tables/HeroTemplate.h"

namespace widgets {
namespace {

constexpr int kFigureZ = 10;

/// A figure's portraits are those of the hero whose `headPic` it is. A portrait this build lacks, or a name that
/// would lead out of the folder, leaves the picture empty.
std::string portraitPath(core::Context& context, std::string_view pic, bool icon) {
    // A throwaway template with only its head picture set, made so that the path rules of
    // HeroTemplate are used here too.
    const tables::HeroTemplate hero{.headPic = tables::FigureFixes::baseName(pic)};
    const std::string path = icon ? hero.iconPath() : hero.picturePath();
    // The name is tested before the assets are asked, so one that is not plain never reaches the
    // file lookup.
    return base::isPlainName(hero.headPic) && context.engine.assets().exists(path) ? path : "";
}

} // namespace

std::string figureNameOf(core::Context& context, std::string_view pic) {
    if (hasFigure(context, pic)) return tables::FigureFixes::baseName(pic);
    context.log.warning("there is no figure \"{}\"", pic);
    return kCommonSoldier;
}

bool hasFigure(core::Context& context, std::string_view pic) {
    return context.engine.assets().exists(tables::rolePath(tables::FigureFixes::baseName(pic)));
}

void preloadFigure(core::Context& context, const std::string& path) {
    if (context.engine.assets().exists(path)) context.engine.service<engine::ArmatureCache>().load(path);
}

gui::Ref<engine::Armature> createFigure(core::Context& context, std::string_view pic) {
    const std::string name = figureNameOf(context, pic);
    const tables::FigureFixes& fixes = context.tables.figureFixes();
    const auto figure = context.engine.make<engine::Armature>(tables::rolePath(name));
    const float scale = fixes.generalScale(name);
    // A flip is a negative horizontal scale: a figure with scale 0.8 gets -0.8 across and 0.8 up
    // when the fixes ask for it.
    figure->setScale(fixes.generalFlip(name) ? -scale : scale, scale);
    figure->setTag(kFigure);
    figure->setZ(kFigureZ);
    return figure;
}

gui::Ref<gui::Widget> creatRoleMov(core::Context& context, std::string_view pic) {
    const auto holder = context.engine.make<gui::Widget>();
    // A figure this build lacks leaves the holder empty.
    if (!hasFigure(context, pic)) return holder;
    const auto figure = createFigure(context, pic);
    // Negates whichever sign createFigure chose, so a flipped figure and an unflipped one are both
    // turned round at the same size.
    figure->setScaleX(-figure->scale().x);
    // Starts the waiting movement again at each end, which keeps the figure moving even if its
    // file does not loop.
    figure->onMovementEnd([figure](engine::Armature::End, auto) { figure->play(GENERAL_ANIMATION_WAIT); });
    figure->play(GENERAL_ANIMATION_WAIT);
    holder->addChild(figure);
    return holder;
}

std::string figurePicturePath(core::Context& context, std::string_view pic) {
    return portraitPath(context, pic, false);
}

std::string figureIconPath(core::Context& context, std::string_view pic) {
    return portraitPath(context, pic, true);
}

} // namespace widgets
