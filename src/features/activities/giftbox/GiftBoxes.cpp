/*
 * Opens the reward box list on the running scene when the navigator is sent to its route.
 */
#include "features/activities/giftbox/GiftBoxes.h"

#include "core/Context.h"
#include "core/routes/Activities.h"
#include "engine/Scene.h"
#include "features/activities/giftbox/GiftBoxView.h"
#include "gui/WhileRunning.h"

namespace activities {

GiftBoxes::GiftBoxes(core::Context& context, GiftInfo& gifts) : m_context(context), m_gifts(gifts) {
    context.navigator.on<core::route::GiftBoxes>([this](const auto&) { create(); });
}

engine::Ref<GiftBoxView> GiftBoxes::view() const {
    return gui::whileRunning(m_view);
}

void GiftBoxes::create() {
    // The old list goes first, so a repeated request leaves one list, newly built.
    m_view.remove();
    m_view = m_context.engine.runningScene()->add<GiftBoxView>(m_context, m_gifts);
}

} // namespace activities
