#include "widgets/Figures.h"

#include "core/Context.h"
#include "engine/Assets.h"
#include "tables/AnimationPaths.h"
#include "tables/FigureFixes.h"

namespace widgets {
namespace {

constexpr auto kCommonSoldier = "xiaobing";
constexpr int kFigureZ = 10;

std::string portraitPath(core::Context& context, std::string_view pic, std::string_view suffix) {
    const auto pathOf = [&](std::string_view name) {
        return fmt::format("newSource/newSource/newGeneral/{}{}.png", name, suffix);
    };
    const std::string path = pathOf(figureNameOf(context, pic));
    return context.engine.assets().exists(path) ? path : pathOf(kCommonSoldier);
}

} // namespace

std::string figureNameOf(core::Context& context, std::string_view pic) {
    std::string name = tables::FigureFixes::baseName(pic);
    if (context.engine.assets().exists(tables::rolePath(name))) return name;
    context.log.warning("there is no figure \"{}\"", pic);
    return kCommonSoldier;
}

gui::Ref<engine::Armature> createFigure(core::Context& context, std::string_view pic) {
    const std::string name = figureNameOf(context, pic);
    const tables::FigureFixes& fixes = context.tables.figureFixes();
    const auto figure = context.engine.make<engine::Armature>(tables::rolePath(name));
    const float scale = fixes.generalScale(name);
    figure->setScale(fixes.generalFlip(name) ? -scale : scale, scale);
    figure->setTag(kFigure);
    figure->setZ(kFigureZ);
    return figure;
}

gui::Ref<gui::Widget> creatRoleMov(core::Context& context, std::string_view pic) {
    const auto holder = context.engine.make<gui::Widget>();
    const auto figure = createFigure(context, pic);
    figure->setScaleX(-figure->scale().x);
    figure->onMovementEnd([figure](engine::Armature::End end, auto) {
        if (end == engine::Armature::End::Complete) figure->play(GENERAL_ANIMATION_WAIT);
    });
    figure->play(GENERAL_ANIMATION_WAIT);
    holder->addChild(figure);
    return holder;
}

std::string figurePicturePath(core::Context& context, std::string_view pic) {
    return portraitPath(context, pic, "");
}

std::string figureIconPath(core::Context& context, std::string_view pic) {
    return portraitPath(context, pic, "_icon");
}

} // namespace widgets
