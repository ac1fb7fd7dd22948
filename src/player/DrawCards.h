#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "base/Signal.h"

namespace core {
struct Context;
}
namespace proto::chooseCard {
class STCGetInfo;
}

namespace player {

/// The server's count of one kind of card draw (proto::chooseCard::ChooseType).
struct DrawRecord {
    int type = 0;
    std::int64_t freeTime = 0; ///< Seconds until the next free draw; 0 or less: free now.
    int count = 0;             ///< Draws made of this kind.
    int freeCount = 0;         ///< Free draws left; −1: not limited by a count.
};

/// The state of the card draws, from the last info reply on. The badges' countdown lowers `freeTime` in place and asks
/// again when a timer runs out.
class DrawCards {
public:
    using RecordPtr = std::shared_ptr<DrawRecord>;

    explicit DrawCards(core::Context& context);

    /// The records of the last reply, in its order, forgotten at logout. The badges, the achievements and the draws
    /// read the first of a kind.
    std::vector<RecordPtr> gpb;
    /// The altar's own table, the same records by kind: a later record of a kind in a reply wins, and a kind that a
    /// reply leaves out keeps its record. It outlasts a logout.
    std::map<int, RecordPtr> gpbs;

    DrawRecord* find(int type);
    const DrawRecord* find(int type) const;
    /// The altar's record of that kind.
    const DrawRecord* ofAltar(int type) const;
    /// A free one-draw of gold: its timer is out and a free draw is left.
    bool isGoldFree() const;
    /// A free one-draw of diamonds: its timer is out.
    bool isDiamondFree() const;

    /// A draw of that kind has been answered: the free count drops, the diamond draws count on, and the timer takes
    /// the reply's milliseconds.
    void drawn(int type, std::int64_t freeTimeMs);
    /// Forgets the player's records; the altar keeps its table.
    void clear();

    /// The records have changed: after an info reply and after a draw.
    base::Signal<> changed;

private:
    void take(const proto::chooseCard::STCGetInfo& reply);

    core::Context& m_context;
};

/// A server's milliseconds as the draw state keeps them: whole seconds when positive, else as they are.
std::int64_t drawSeconds(std::int64_t milliseconds);

} // namespace player
