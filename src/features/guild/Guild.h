#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Connection.h"
#include "engine/Ref.h"
#include "protocol/guild.pb.h"

namespace core {
struct Context;
}

namespace player {
class Player;
}

namespace friends {
class Friends;
}

namespace chat {
class Chat;
}

namespace guild {

class GuildHomeView;
class GuildListView;
class GuildCreatView;
class GuildApplyView;
class GuildMemberListView;
class GuildNoticeView;

/// One page of the guild ranking, as last received; it outlives the list screen.
struct GuildPages {
    std::vector<proto::guild::GuildListMember> infoGuildList;
    int currPage = 1;
    int countPage = 4;
    int numPage = 4;
};

/// The applications to the player's guild; pages are cut from the whole list.
struct GuildApplies {
    static constexpr int kPageSize = 8;
    std::vector<proto::guild::GuildApply> applies;
    int currPage = 1;
    int countPage = 1;
};

/// The members of the player's guild, in the order of the last sort.
struct GuildMembers {
    static constexpr int kPageSize = 4;
    std::vector<proto::guild::GuildMemberInfo> memberInfoList;
    int currPage = 1;
    int countPage = 1;
    std::int64_t selMemberId = 0;

    /// Null when there is none.
    proto::guild::GuildMemberInfo* getMemberById(std::int64_t id);
    proto::guild::GuildMemberInfo* getMemberByName(const std::string& name);
};

/// The guild: the player's guild record, which the info reply routes to the home or to the ranking, and the screens
/// of the home, the ranking, founding, applications, members and the notice. Every reply updates what is kept here
/// and draws only on a screen that is open.
class Guild {
public:
    /// The longest guild name and notice, in characters, that the fields take and the server keeps.
    static constexpr std::size_t kLongestName = 8;
    static constexpr std::size_t kLongestNotice = 100;

    Guild(core::Context& context, player::Player& player, friends::Friends& friends, chat::Chat& chat);

    /// Each is empty unless it is on screen.
    engine::Ref<GuildHomeView> home() const;
    engine::Ref<GuildListView> list() const;
    engine::Ref<GuildCreatView> creation() const;
    engine::Ref<GuildApplyView> applications() const;
    engine::Ref<GuildMemberListView> memberList() const;
    engine::Ref<GuildNoticeView> notice() const;

    /// The player's guild as last received; empty while none is known.
    const std::optional<proto::guild::GuildInfo>& guildInfo() const { return m_guildInfo; }
    /// The player leads the guild or is the vice-president whom it names.
    bool isOfficer() const;
    const std::string& playerName() const;

    /// While set, an info reply opens the home or the ranking; otherwise it only keeps what it brings.
    bool isShowGuild = false;
    GuildPages pages;
    GuildApplies applies;
    GuildMembers members;

    void sendGetGuildInfo();
    void sendGetGuildList(int page);
    void sendApplyJoin(std::int64_t id);
    void sendCancelApply(std::int64_t id);
    void sendQuitGuild();
    /// Refuses an empty name; anything else goes as typed.
    void btnSureClick(const std::string& guildName);
    void sendGetApplyInfo();
    void sendManageApply(std::int64_t applyId, bool pass);
    void sendGetMemberInfo();
    void sendFireGuildMember(std::int64_t id);
    void sendAppointMember(std::int64_t id, int type);
    /// Refused with a toast when the friend list is full; whether the request went.
    bool addFriend(const std::string& name);
    void spar(const std::string& name);
    void sendChangeNotice(const std::string& text);

    void openList();
    void openCreation();
    void openNotice();
    void closeHome();

    core::Context& context;
    player::Player& player;

private:
    void setGuildInfo(std::optional<proto::guild::GuildInfo> info);
    void keepPage(const proto::guild::STCGetGuildList& page);
    void openHome();

    void getGuildInfoCall(const proto::guild::STCGuildInfo& reply);
    void getGetGuildListCall(const proto::guild::STCGetGuildList& reply);
    void getApplyJoinCall(const proto::guild::STCApplyJoin& reply);
    void getCancelApplyCall(const proto::guild::STCCancelApply& reply);
    void getQuitGuildCall(const proto::guild::STCQuitGuild& reply);
    void getSetUpDataCall(const proto::guild::STCSetUp& reply);
    void getApplyInfoCall(const proto::guild::STCApplyInfo& reply);
    void getManageApplyCall(const proto::guild::STCManageApply& reply);
    void getGetMemberInfoCall(const proto::guild::STCGuildMemberInfo& reply);
    void getFireGuildMemberCall(const proto::guild::STCFireGuildMember& reply);
    void getAppointCall(const proto::guild::STCAppoint& reply);
    void getChangeNoticeCall(const proto::guild::STCChangeNotice& reply);

    friends::Friends& m_friends;
    chat::Chat& m_chat;
    std::optional<proto::guild::GuildInfo> m_guildInfo;
    /// The notice last sent, until its reply.
    std::string m_noticeSent;
    engine::Ref<GuildHomeView> m_home;
    engine::Ref<GuildListView> m_list;
    engine::Ref<GuildCreatView> m_creation;
    engine::Ref<GuildApplyView> m_applications;
    engine::Ref<GuildMemberListView> m_memberList;
    engine::Ref<GuildNoticeView> m_notice;
    base::Connection m_onLogout;
};

/// Whole pages for that many entries of that size; 1 when there are none, or when the size is no size.
int pageCountOf(int count, int pageSize);

} // namespace guild
