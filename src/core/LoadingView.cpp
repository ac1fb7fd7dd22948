#include "core/LoadingView.h"

#include "core/Context.h"
#include "core/Layers.h"
#include "gui/Bar.h"
#include "tables/TextPool.h"

namespace core {
namespace {

constexpr gui::Tag kTip{46811};
constexpr gui::Tag kBar{4675};
constexpr gui::Tag kPercent{4677};

} // namespace

LoadingView::LoadingView(engine::Engine& engine, Context& context) : Root(engine, "newSource/loadingInfoView.json") {
    setTouchPriority(kBusyTouchPriority);
    setTextOf(kTip, context.tables.loadingConfig().pick(context.random));
    setPercent(AssetLoad::kLeastPercent);
}

void LoadingView::setPercent(int percent) {
    get<gui::Bar>(kBar)->setPercent(static_cast<float>(percent));
    setTextOf(kPercent, std::to_string(percent) + '%');
}

} // namespace core
