#pragma once

#include <map>
#include <optional>

#include "base/Signal.h"

namespace core {
struct Context;
}
namespace proto::cd {
class CdGPB;
}

namespace player {

struct Cooldown {
    bool isOverflow = false; ///< It blocks its action.
    int price = 0;           ///< Diamonds for each started minute that is cleared.
    double endsAt = 0;       ///< In server time.
};

/// The server's cooldowns, which run down without further messages.
class Cooldowns {
public:
    static constexpr int kArena = 3;

    explicit Cooldowns(core::Context& context);

    std::optional<Cooldown> getCDByKye(int id) const;
    /// 0 when it is over or unknown.
    double secondsLeft(int id) const;
    /// Asks the server to end it, for its price.
    void sendCTSClearMemberCd(int id);
    void clear() { m_byId.clear(); }

    /// The server has started, changed or cleared the cooldown of this id.
    base::Signal<int> updated;

private:
    void store(const proto::cd::CdGPB& record);

    core::Context& m_context;
    std::map<int, Cooldown> m_byId;
};

} // namespace player
