#pragma once

#include <functional>
#include <vector>

#include "base/Signal.h"
#include "core/routes/Formation.h"
#include "engine/Ref.h"
#include "tables/Award.h"

namespace core {
struct Context;
}
namespace campaign {
class Campaign;
}
namespace city {
class City;
}
namespace heroes {
class Heroes;
class AddArmingView;
} // namespace heroes
namespace player {
class Player;
}
namespace proto::arming {
class STCCompound;
}

namespace obtain {

class IndAndSynView;

/// Where the player gets a thing, and the composing of what has a recipe. It keeps the trail of things looked at and
/// the screens that lay under it while the player visits the campaign, so that coming back to the city reopens them
/// and then the viewer with its whole trail.
class Obtain {
public:
    struct Target {
        int id = 0;
        tables::AwardType type = proto::award::ITEM;
    };

    Obtain(core::Context& context, player::Player& player, city::City& city, campaign::Campaign& campaign,
           heroes::Heroes& heroes);

    /// Puts the viewer on the running scene with the stored trail; marks it open.
    void createAndShowView();
    /// A new top target; drawn at once while the viewer is open.
    void pushData(int id, tables::AwardType type);
    void popData();
    /// Back to the k-th target from 1.
    void backTo(int count);
    void addOldInfo(core::route::ObtainReturn record);
    /// Forgets the return records; the trail stays.
    void clearOldInfo();
    /// The way back ends at the first record, and the trail is forgotten: what was looked for has been found.
    void breakReturnChain();
    /// Reopens the recorded screens, from the last recorded down, and then the viewer. A screen that this replay has
    /// opened already is not opened twice.
    void openOldView();
    /// Forgets the trail and the return records; closes the viewer when it is on screen.
    void closeView();
    void setCloseFun(std::function<void()> callback) { m_closeFun = std::move(callback); }
    /// Of the top target.
    void sendCompound();
    /// Opens the chapter map on a stage, with a pointer on its button, leaving the viewer marked open to come back to.
    void gotoIndexMap(int totalStageId);
    /// Puts the viewer on the running scene to the right of the tier-up material popup, which moves left; the two
    /// close together, and the viewer's touches wake when it has come to rest.
    void showBeside(heroes::AddArmingView& popup);

    /// The total ids of the stages that drop it, in rising order.
    std::vector<int> stagesDropping(const Target& target) const;

    /// Also while the player is away in the campaign.
    bool isEnter() const { return m_isEnter; }
    /// Empty unless it is on screen.
    engine::Ref<IndAndSynView> view() const;
    const std::vector<Target>& showlist() const { return m_showlist; }
    const std::vector<core::route::ObtainReturn>& old() const { return m_old; }

    core::Context& context;
    player::Player& player;

private:
    void open(const core::route::ObtainViewer& route);
    void revSTCCompoundArming();
    void pointAt(int chapter, int totalStageId);
    bool replayOne(std::vector<core::route::ObtainReturn::Code>& opened);

    campaign::Campaign& m_campaign;
    heroes::Heroes& m_heroes;
    bool m_isEnter = false;
    std::vector<Target> m_showlist;
    std::vector<core::route::ObtainReturn> m_old;
    int m_openOldPointer = 0;
    std::function<void()> m_closeFun;
    engine::Ref<IndAndSynView> m_view;
    std::vector<base::Connection> m_connections;
};

} // namespace obtain
