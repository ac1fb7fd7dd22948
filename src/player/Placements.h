#pragma once

#include <optional>
#include <vector>

#include "base/Signal.h"
#include "player/BondNotices.h"
#include "player/Records.h"

namespace core {
struct Context;
}
namespace proto::arming {
class STCUpdateSkillCardLocation;
}
namespace proto::lineup {
class STCAlterGeneralLocation;
}

namespace player {

class Player;

/// Turns the drop of a hero or a skill card into a request, whichever screen it happens on, and applies the replies.
/// Nothing changes before the server has answered.
class Placements {
public:
    static constexpr int kCells = 9;
    static constexpr int kMostHeroes = 5; ///< Shown only: the server enforces it.
    /// The target of a drop on the list. Other targets are cells and slots as the screen counts them, from 1.
    static constexpr int kList = 0;

    Placements(core::Context& context, Player& player);

    /// Each is true if it sent a request. A drop on the list takes off whatever is placed.
    bool dropHero(int type, Id heroId, int target);
    bool dropSkillCard(int type, const PlayerSkillCard& card, int target);

    /// True, with a toast, if another card of the template stands in another slot than the target.
    bool compareCardCase(const PlayerSkillCard& card, int type, int target) const;
    int getOpenSkillCardNum() const;

    /// A reply has been applied. Screens redraw here; a running guide moves on afterwards.
    base::Signal<> formationChanged;
    base::Signal<> cardCaseChanged;
    /// Last of all, the bonds that the reply has completed or broken, if any.
    base::Signal<const BondNotices&> bondsChanged;

private:
    void CTSChangeLocation(int type, Id heroId, int cell);
    void CTSUpdateSkillCardLocation(int type, int slot, Id cardId, int state, std::optional<int> oldSlot = {});
    void changeLocationCallBack(const proto::lineup::STCAlterGeneralLocation& reply);
    void updateCardLocationCallBack(const proto::arming::STCUpdateSkillCardLocation& reply);
    void putIn(const proto::arming::STCUpdateSkillCardLocation& reply);
    void setCardState(Id cardId, int state, int type);
    void finishReply(base::Signal<>& changed);

    core::Context& m_context;
    Player& m_player;
    BondNotices m_upLab;
};

} // namespace player
