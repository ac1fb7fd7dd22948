/*
 * Fills the loading screen: the tip is picked once, at construction, while each call of setPercent
 * updates the bar and the written figure together, so that they agree.
 */
#include "core/LoadingView.h"

#include "core/Context.h"
#include "core/WindowTags.h"
#include "gui/Bar.h"
#include "tables/TextPool.h"

namespace core {
using namespace tag;

LoadingView::LoadingView(engine::Engine& engine, Context& context) : Root(engine, "newSource/loadingInfoView.json") {
    setTextOf(kLoadingTip, context.tables.loadingConfig().pick(context.random));
}

void LoadingView::setPercent(int percent) {
    get<gui::Bar>(kLoadingBar)->setPercent(static_cast<float>(percent));
    setTextOf(kLoadingPercent, std::to_string(percent) + '%');
}

} // namespace core
