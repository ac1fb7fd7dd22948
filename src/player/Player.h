#pragma once

#include "player/Awards.h"
#include "player/Collections.h"
#include "player/Cooldowns.h"
#include "player/DrawCards.h"
#include "player/DueGuides.h"
#include "player/Emails.h"
#include "player/Formations.h"
#include "player/Functions.h"
#include "player/HeroWeapons.h"
#include "player/LoginQueue.h"
#include "player/Member.h"
#include "player/Placements.h"
#include "player/PveInfo.h"
#include "player/RedSpots.h"

namespace tables {
class Tables;
}

namespace player {

/// How often something that the VIP level limits has been done today.
struct VipCounter {
    int usedCount = 0;
    int maxCount = 0;
};

/// The mirror of the logged-in account, from the login to the logout. Each part binds the replies that fill it.
/// What only one feature reads is kept by that feature.
class Player {
public:
    explicit Player(core::Context& context);

    Member member;
    Collections cards;
    Formations formations;
    Placements placements;
    HeroWeapons weapons;
    Functions functions;
    Cooldowns cooldowns;
    Emails emails;
    PveInfo pveInfo;
    DrawCards drawCards;
    std::map<int, VipCounter> vip; ///< By proto::member::VIPFUNCTIONTYPE.
    bool isFirstLoginToday = false;

    Awards awards;
    DueGuides dueGuides;
    LoginQueue loginQueue;
    RedSpots redSpots;

    /// Takes the member's record at a login and, unless this login has done so before, runs the login queue.
    void refreshPlayerData(const proto::member::MemberGPB& record);
    /// Takes the member's record at a reconnect; all else stays.
    void updatePlayerData(const proto::member::MemberGPB& record);

    /// At the level cap.
    bool isMax() const;
    /// How much of something the player has to spend, by award kind: unworn pieces, a hero's fragments, items or a
    /// currency.
    std::int64_t getByTypeAndKey(int awardKind, int templateId) const;
    /// The stones for tier advances.
    std::int64_t getUpStone() const;
    void sendCTSGetVipUsedCount();

    const tables::Tables& tables() const;

    /// Anything in `member` may be different. Whoever writes to it raises this.
    base::Signal<> memberChanged;
    /// The member's record has arrived, at a login or a reconnect.
    base::Signal<> memberReceived;
    /// Raised after `memberReceived`: true for a login's copy, false for a reconnect's, which renews less.
    base::Signal<bool> memberCopied;
    /// The server has confirmed a new portrait.
    base::Signal<> portraitChanged;

private:
    void bindMemberReplies();
    void copyMember(const proto::member::MemberGPB& record, bool atLogin);
    void releaseAll();

    core::Context& m_context;
    base::Connection m_onLogout;
};

} // namespace player
