#pragma once

#include <functional>

#include "core/Context.h"
#include "protocol/award.pb.h"
#include "widgets/Popup.h"

namespace tables {
struct ExplorationEvent;
}

namespace campaign {

/// Tells what a chest or an encounter has brought. It only shows the award: `closefunc` is there to apply it.
class PveDialogue : public widgets::Popup {
public:
    PveDialogue(engine::Engine& engine, core::Context& context, int eventId, const proto::award::AwardEntryGPB& award,
                std::function<void()> closefunc);

protected:
    void entered() override;

private:
    void placeBesidePortrait();
    /// Gives the place after the last icon.
    float addAwards(const proto::award::AwardEntryGPB& award);
    /// The choices follow the icons, from `x`.
    void addChoices(const tables::ExplorationEvent& event, float x, const std::function<void()>& close);

    core::Context& m_context;
};

} // namespace campaign
