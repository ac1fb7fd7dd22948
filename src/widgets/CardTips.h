#pragma once

#include "widgets/TipsPanel.h"

namespace player {
struct PlayerArming;
struct PlayerGeneralCard;
} // namespace player

/// The tips window in which a large card flies in beside its description. Each opens it on the running scene; the
/// handle is empty when the template is unknown or a tips window stands.
namespace widgets {

gui::Ref<TipsPanel> createGeneralTips(core::Context& context, const player::PlayerGeneralCard& hero);
gui::Ref<TipsPanel> createArmingTips(core::Context& context, const player::PlayerArming& piece);
gui::Ref<TipsPanel> createSkillCardTips(core::Context& context, const player::PlayerArming& card);

/// The same for a card that the player need not own.
gui::Ref<TipsPanel> createByGeneralTemplateId(core::Context& context, int templateId);
gui::Ref<TipsPanel> createByArmingTemplateId(core::Context& context, int templateId);
gui::Ref<TipsPanel> createBySkillTemplateId(core::Context& context, int templateId);

} // namespace widgets
