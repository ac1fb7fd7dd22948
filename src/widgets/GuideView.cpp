/*
 * Shows a yes-or-no prompt about something the player is short of and, on yes, clears the given
 * layers before it navigates. The shortage picks the question and, without a city entry, the
 * destination. The prompt is a child of the running scene and is removed on either answer.
 */
#include "widgets/GuideView.h"

#include "core/BackKey.h"
#include "core/Context.h"
#include "core/routes/Inventory.h"
#include "gui/Gui.h"
#include "widgets/GuideViewTags.h"
#include "widgets/Popup.h"

namespace widgets {
namespace {

using namespace tag::guideView;

int questionOf(Shortage shortage) {
    switch (shortage) {
        case Shortage::Gold: return 6003160;
        case Shortage::Diamonds: return 6003159;
        case Shortage::Attempts: return 6003161;
        case Shortage::Stamina: break;
    }
    // Stamina breaks out of the switch to get this text, as would a value outside the enum.
    return 6003163;
}

} // namespace

void showGuideView(core::Context& context, Shortage shortage, std::vector<engine::Ref<engine::Node>> layersToClose,
                   std::optional<core::route::CityEntry> cityEntry) {
    const auto prompt = context.engine.runningScene()->add<Popup>("newSource/guideView.json");
    prompt->setTextOf(kQuestion, context.texts.getbyKey(questionOf(shortage)));
    prompt->get(kNo)->onClick([prompt] { prompt->removeFromParent(); });
    core::backTaps(*prompt, {prompt->get(kNo)});
    prompt->get(kYes)->onClick([=, &context, layers = std::move(layersToClose)] {
        prompt->removeFromParent();
        for (auto layer : layers) layer.remove();
        // A city entry wins over the exchange. Without one, a lack of diamonds or attempts leads
        // nowhere: the prompt and the layers just close.
        if (cityEntry) {
            context.navigator.go(core::route::City{*cityEntry});
        } else if (shortage == Shortage::Gold || shortage == Shortage::Stamina) {
            context.navigator.go(core::route::Exchange{shortage == Shortage::Gold});
        }
    });
}

} // namespace widgets
