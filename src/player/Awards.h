#pragma once

#include "base/Signal.h"
#include "player/Records.h"

namespace core {
struct Context;
}
namespace proto::award {
class AwardEntryGPB;
class AwardItemGPB;
class AwardRes;
} // namespace proto::award

namespace player {

class Player;

/// One line of an award block, as it has just been applied.
struct AwardLine {
    int type = 0;           ///< An award kind.
    std::int64_t value = 0; ///< Negative for a cost. A hero or a skill card with 0 is a whole one.
    int templateId = 0;     ///< Of a hero, piece, card or item.
    bool isShowFly = true;  ///< Whether the player is to see a floating text for it.
    bool leveledUp = false;
    bool vipChanged = false;
};

/// Applies whatever the server grants or charges to the mirror, and reports each step in order. It draws nothing.
class Awards {
public:
    Awards(core::Context& context, Player& player);

    void saveAward(const proto::award::AwardEntryGPB& entry, bool isShowFly = true);

    /// A piece of equipment has arrived.
    base::Signal<Id> equipmentGained;
    /// From the old level to the new one, before the line that did it is reported.
    base::Signal<int, int> leveledUp;
    base::Signal<const AwardLine&> lineApplied;
    /// The block of an opened treasure box, which its screen applies itself.
    base::Signal<const proto::award::AwardEntryGPB&> boxOpened;

private:
    void awardMsgHandle(const proto::award::AwardRes& push);
    void bookTopUp(std::int64_t amountGold);
    void apply(AwardLine& line);
    void dropTakenPieces(const proto::award::AwardItemGPB& item);
    bool addExperience(std::int64_t gain);
    bool addMerit(std::int64_t gain);
    void askForVipAllowances();

    core::Context& m_context;
    Player& m_player;
};

} // namespace player
