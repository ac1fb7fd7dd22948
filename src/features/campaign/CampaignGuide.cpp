/*
 * Finds the campaign's widgets for the guides by tag, anew at each call, and gives an empty target
 * unless their screen is running.
 */
#include "features/campaign/CampaignGuide.h"

#include "features/campaign/Campaign.h"
#include "features/campaign/stage/PvePoints.h"
#include "features/campaign/stage/StageTags.h"
#include "gui/Search.h"

namespace campaign::guide {
namespace {

Target within(const engine::Ref<engine::Node>& screen, gui::Key key) {
    return screen.isRunning() ? gui::find(*screen, key) : nullptr;
}

} // namespace

Target exploreButton(const Campaign& campaign) {
    return within(campaign.stageScreen(), tag::kAdvance);
}

Target eventCard(const Campaign& campaign) {
    return within(campaign.stageScreen(), tag::kCard);
}

// The search starts at the stage's parent, so it also reaches what lies beside the stage screen.
Target eventContinueArea(const Campaign& campaign) {
    const auto stage = campaign.stageScreen();
    return stage ? within(stage->parent(), tag::kEventContinue) : nullptr;
}

} // namespace campaign::guide
