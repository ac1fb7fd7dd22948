/*
 * Keeps the player's guild record, one ranking page, the applications and the members, and runs
 * the guild screens on them. Each send method posts a request, and the handler bound to the same
 * code in the constructor takes the reply, updates the kept data first and then redraws or opens a
 * screen. The info reply decides where the player lands: a member gets the home, anyone else the
 * ranking. Changes of the guild record as a whole go through setGuildInfo, which also tells the
 * chat.
 */
#include "features/guild/Guild.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Context.h"
#include "core/routes/Social.h"
#include "features/chat/Chat.h"
#include "features/friends/Friends.h"
#include "features/guild/apply/GuildApplyView.h"
#include "features/guild/create/GuildCreatView.h"
#include "features/guild/home/GuildHomeView.h"
#include "features/guild/list/GuildListView.h"
#include "features/guild/members/GuildMemberListView.h"
#include "features/guild/notice/GuildNoticeView.h"
#include "gui/WhileRunning.h"
#include "player/Player.h"
#include "protocol/transcode.pb.h"

namespace guild {
namespace {

using namespace proto::guild;
namespace code = proto::code;

constexpr const char* kApplyFailed = "申请加入公会失败";
constexpr const char* kQuitFailed = "申请退出公会失败";
constexpr const char* kNameMissing = "请输入要创建公会的名字";
constexpr const char* kFoundingFailed = "公会创建失败";
constexpr const char* kNoticeChanged = "公会公告修改成功";
// The braces take kLongestNotice, so the text names the limit of 100.
constexpr const char* kNoticeRefused = "公会公告未能保存，公告最多{}个字";

// Gives null for a result it doesn't know, and the caller then shows no toast.
const char* answerText(int result) {
    switch (result) {
        case ApplyResult_Join: return "玩家成功加入";
        case ApplyResult_Refuse: return "成功拒绝玩家";
        case ApplyResult_HadGuild: return "玩家已经加入了一个公会";
        case ApplyResult_NotMore: return "公会成员已经达到上限";
        case ApplyResult_NotFound: return "没有找到对应的申请";
        default: return nullptr;
    }
}

} // namespace

// Rounds up: 17 entries at 8 a page give 2 full pages and a rest of 1, so 3; 16 give 2; none give
// 1. The size can come from a server reply, so zero is caught before the division.
int pageCountOf(int count, int pageSize) {
    if (pageSize <= 0) return 1;
    return std::max(1, count / pageSize + (count % pageSize > 0 ? 1 : 0));
}

// The pointer leads into the vector, so it holds only until the list is next assigned or erased
// from.
GuildMemberInfo* GuildMembers::getMemberById(std::int64_t id) {
    const auto found = std::ranges::find(memberInfoList, id, &GuildMemberInfo::id);
    return found == memberInfoList.end() ? nullptr : &*found;
}

GuildMemberInfo* GuildMembers::getMemberByName(const std::string& name) {
    const auto found = std::ranges::find(memberInfoList, name, &GuildMemberInfo::name);
    return found == memberInfoList.end() ? nullptr : &*found;
}

Guild::Guild(core::Context& context, player::Player& player, friends::Friends& friends, chat::Chat& chat)
    : context(context), player(player), m_friends(friends), m_chat(chat) {
    // The flag is set before the request goes, so that the reply opens a screen.
    context.navigator.on<core::route::Guild>([this] {
        isShowGuild = true;
        sendGetGuildInfo();
    });
    // Reply is deduced from the handler's parameter, so each line below needs only the code and
    // the method, and the message type can't differ from the one the handler takes.
    const auto bind = [&]<class Reply>(code::TransCode transCode, void (Guild::*handler)(const Reply&)) {
        context.socket.bind<Reply>(transCode, [this, handler](const Reply& reply) { (this->*handler)(reply); });
    };
    bind(code::GUILD_GET_INFO, &Guild::getGuildInfoCall);
    bind(code::GUILD_GET_LISTINFO, &Guild::getGetGuildListCall);
    bind(code::GUILD_SEND_APPLY, &Guild::getApplyJoinCall);
    bind(code::GUILD_CANCEL_APPLY, &Guild::getCancelApplyCall);
    bind(code::GUILD_QUIT, &Guild::getQuitGuildCall);
    bind(code::GUILD_SETUP_OPERATION, &Guild::getSetUpDataCall);
    bind(code::GUILD_CHECK_APPLY, &Guild::getApplyInfoCall);
    bind(code::GUILD_HANDLE_APPLY, &Guild::getManageApplyCall);
    bind(code::GUILD_GETALL_MEMBERINFO, &Guild::getGetMemberInfoCall);
    bind(code::GUILD_FIRE_MEMBER, &Guild::getFireGuildMemberCall);
    bind(code::GUILD_APPOINT_OFFICIAL, &Guild::getAppointCall);
    bind(code::GUILD_ALTER_NOTICE, &Guild::getChangeNoticeCall);
    // The next account must not inherit this one's guild.
    m_onLogout = context.session.loggedOut.connect([this] {
        // With the flag down, an info reply that still arrives opens no screen.
        isShowGuild = false;
        setGuildInfo(std::nullopt);
    });
}

// The member keeps its reference after the screen has left the scene, so these getters filter it.
engine::Ref<GuildHomeView> Guild::home() const {
    return gui::whileRunning(m_home);
}
engine::Ref<GuildListView> Guild::list() const {
    return gui::whileRunning(m_list);
}
engine::Ref<GuildCreatView> Guild::creation() const {
    return gui::whileRunning(m_creation);
}
engine::Ref<GuildApplyView> Guild::applications() const {
    return gui::whileRunning(m_applications);
}
engine::Ref<GuildMemberListView> Guild::memberList() const {
    return gui::whileRunning(m_memberList);
}
engine::Ref<GuildNoticeView> Guild::notice() const {
    return gui::whileRunning(m_notice);
}

const std::string& Guild::playerName() const {
    return player.member.name;
}

// Rank goes by name, not by id, and without a known guild the player is no officer.
bool Guild::isOfficer() const {
    return m_guildInfo &&
           (m_guildInfo->guildpresident() == playerName() || m_guildInfo->guildmanager() == playerName());
}

// The one place where the record is replaced or emptied, so the chat's guild state follows it on
// joining, founding, quitting and logout.
void Guild::setGuildInfo(std::optional<GuildInfo> info) {
    m_guildInfo = std::move(info);
    m_chat.setGuild(m_guildInfo.has_value());
}

// Info and the home

void Guild::sendGetGuildInfo() {
    context.socket.send(code::GUILD_GET_INFO, CTSGuildInfo());
}

void Guild::getGuildInfoCall(const STCGuildInfo& reply) {
    if (reply.isguildmember()) {
        // Stored before the home opens, since the home is built on this object and can read the
        // record at once.
        setGuildInfo(reply.guildinfo());
        if (isShowGuild) openHome();
        return;
    }
    // An expelled player must find the ways to join again.
    setGuildInfo(std::nullopt);
    // The reply for a player without a guild brings the first ranking page along, so the list
    // opens with no second request.
    keepPage(reply.firstpage());
    if (!m_list.isRunning() && isShowGuild) openList();
}

// Removes an earlier home first, so a repeated info reply doesn't stack a second one on it.
void Guild::openHome() {
    m_home.remove();
    m_home = context.engine.runningScene()->add<GuildHomeView>(*this);
    // The home takes the place of the ranking it was opened from.
    m_list.remove();
}

void Guild::closeHome() {
    m_home.remove();
    m_memberList.remove();
}

// The ranking

void Guild::keepPage(const STCGetGuildList& page) {
    // Copied out of the reply, so the page stays for a list that is opened later.
    pages.infoGuildList.assign(page.guilds().begin(), page.guilds().end());
    pages.currPage = page.pagenum();
    // Counted from the total of guilds, not from the rows on this page: 21 guilds at 4 a page make
    // 6 pages.
    pages.countPage = pageCountOf(page.guildtotlenum(), page.numonpage());
    pages.numPage = page.numonpage();
}

void Guild::openList() {
    m_list.remove();
    m_list = context.engine.runningScene()->add<GuildListView>(*this);
}

// The kept page and its number stay as they are until the reply brings the new one.
void Guild::sendGetGuildList(int page) {
    CTSGetGuildList request;
    request.set_index(page);
    context.socket.send(code::GUILD_GET_LISTINFO, request);
}

void Guild::getGetGuildListCall(const STCGetGuildList& reply) {
    keepPage(reply);
    if (m_list.isRunning()) m_list->updateMenber();
}

void Guild::sendApplyJoin(std::int64_t id) {
    CTSApplyJoin request;
    request.set_id(id);
    context.socket.send(code::GUILD_SEND_APPLY, request);
}

void Guild::getApplyJoinCall(const STCApplyJoin& reply) {
    if (!reply.issuccess()) return context.toasts.create(kApplyFailed);
    // The player may have turned the page since asking. Then no kept row has the id and nothing is
    // marked.
    for (GuildListMember& row : pages.infoGuildList) {
        if (row.id() == reply.id()) row.set_hadapply(true);
    }
    if (m_list.isRunning()) m_list->updateMenber();
}

void Guild::sendCancelApply(std::int64_t id) {
    CTSCancelApply request;
    request.set_id(id);
    context.socket.send(code::GUILD_CANCEL_APPLY, request);
}

void Guild::getCancelApplyCall(const STCCancelApply& reply) {
    // Clears the mark that getApplyJoinCall set, again only if the guild is on the kept page.
    for (GuildListMember& row : pages.infoGuildList) {
        if (row.id() == reply.id()) row.set_hadapply(false);
    }
    if (m_list.isRunning()) m_list->updateMenber();
}

void Guild::sendQuitGuild() {
    context.socket.send(code::GUILD_QUIT, CTSQuitGuild());
}

void Guild::getQuitGuildCall(const STCQuitGuild& reply) {
    if (!reply.issuccess()) return context.toasts.create(kQuitFailed);
    // The order matters: the record is emptied and the home closed before the info is asked for
    // again. That reply then finds no guild, brings the first page and, while isShowGuild is set,
    // opens the ranking.
    setGuildInfo(std::nullopt);
    closeHome();
    sendGetGuildInfo();
}

// Founding

void Guild::openCreation() {
    m_creation.remove();
    m_creation = context.engine.runningScene()->add<GuildCreatView>(*this);
}

void Guild::btnSureClick(const std::string& guildName) {
    if (guildName.empty()) return context.toasts.create(kNameMissing);
    CTSSetUp request;
    request.set_guildname(guildName);
    context.socket.send(code::GUILD_SETUP_OPERATION, request);
}

// The reply carries the new guild, so the home opens without an info request and whatever
// isShowGuild says. After a failure the founding screen stays for another try.
void Guild::getSetUpDataCall(const STCSetUp& reply) {
    if (!reply.issuccess()) return context.toasts.create(kFoundingFailed);
    setGuildInfo(reply.guildinfo());
    openHome();
    m_creation.remove();
}

// Applications

void Guild::sendGetApplyInfo() {
    context.socket.send(code::GUILD_CHECK_APPLY, CTSApplyInfo());
}

void Guild::getApplyInfoCall(const STCApplyInfo& reply) {
    // The whole list comes in one reply and is paged here: 9 applications at 8 a page make 2
    // pages. The screen is built anew each time, after the data it draws.
    applies.applies.assign(reply.applies().begin(), reply.applies().end());
    applies.countPage = pageCountOf(static_cast<int>(applies.applies.size()), GuildApplies::kPageSize);
    m_applications.remove();
    m_applications = context.engine.runningScene()->add<GuildApplyView>(*this);
}

void Guild::sendManageApply(std::int64_t applyId, bool pass) {
    CTSManageApply request;
    // The message can hold several decisions; this sends one. The reference points into the
    // request, which owns the entry.
    ApplyResult& result = *request.add_results();
    result.set_applyid(applyId);
    result.set_type(pass ? Manager_Pass : Manager_Refuse);
    context.socket.send(code::GUILD_HANDLE_APPLY, request);
}

void Guild::getManageApplyCall(const STCManageApply& reply) {
    for (const ApplyAnswer& answer : reply.results()) {
        if (const char* text = answerText(answer.result())) context.toasts.create(text);
        // An answered application leaves the list whatever the result was, also when the text is
        // unknown and no toast came.
        std::erase_if(applies.applies, [&](const GuildApply& apply) { return apply.id() == answer.applyid(); });
    }
    if (m_applications.isRunning()) m_applications->updateMenber();
}

// Members

void Guild::sendGetMemberInfo() {
    context.socket.send(code::GUILD_GETALL_MEMBERINFO, CTSGuildMemberInfo());
}

void Guild::getGetMemberInfoCall(const STCGuildMemberInfo& reply) {
    // Replaces the list, so pointers got from getMemberById or getMemberByName before this are no
    // longer valid.
    members.memberInfoList.assign(reply.members().begin(), reply.members().end());
    members.countPage = pageCountOf(static_cast<int>(members.memberInfoList.size()), GuildMembers::kPageSize);
    m_memberList.remove();
    m_memberList = context.engine.runningScene()->add<GuildMemberListView>(*this);
}

void Guild::sendFireGuildMember(std::int64_t id) {
    CTSFireGuildMember request;
    request.add_id(id);
    context.socket.send(code::GUILD_FIRE_MEMBER, request);
}

void Guild::getFireGuildMemberCall(const STCFireGuildMember& reply) {
    // The count is the server's own, not the old one less the members removed. The record may have
    // been emptied since the request, hence the check.
    if (m_guildInfo) m_guildInfo->set_guildmembernum(reply.guildmembernum());
    // The reply can name several members, and each listed one goes.
    std::erase_if(members.memberInfoList, [&](const GuildMemberInfo& member) {
        return std::ranges::find(reply.id(), member.id()) != reply.id().end();
    });
    if (m_memberList.isRunning()) m_memberList->redrawAfterAction();
}

void Guild::sendAppointMember(std::int64_t id, int type) {
    CTSAppoint request;
    request.set_guildmemberid(id);
    request.set_type(type);
    context.socket.send(code::GUILD_APPOINT_OFFICIAL, request);
}

void Guild::getAppointCall(const STCAppoint& reply) {
    // The appointed type is stored as the position unchanged, so the two sets of values must
    // agree. A member who is no longer listed is passed over.
    if (GuildMemberInfo* member = members.getMemberById(reply.guildmemberid())) member->set_position(reply.type());
    // Presidency passes from the player to the other: the first step gave that member the office,
    // and this one makes the player's own row a normal member.
    if (reply.type() == AppointPosition_President) {
        if (GuildMemberInfo* self = members.getMemberByName(playerName())) self->set_position(MemberPosition_Normal);
    }
    if (m_memberList.isRunning()) m_memberList->redrawAfterAction();
}

bool Guild::addFriend(const std::string& name) {
    // sendAdd checks nothing, so the room is checked first; checkRoom shows the toast itself when
    // the list is full.
    if (!m_friends.checkRoom()) return false;
    m_friends.sendAdd(name);
    return true;
}

void Guild::spar(const std::string& name) {
    m_friends.requestChallengeData(name);
}

// The notice

void Guild::openNotice() {
    m_notice.remove();
    m_notice = context.engine.runningScene()->add<GuildNoticeView>(*this);
}

void Guild::sendChangeNotice(const std::string& text) {
    // Kept because the success branch of the reply handler takes the new notice from here, not
    // from the reply.
    m_noticeSent = text;
    CTSChangeNotice request;
    // Sends 0 as the id when no guild is known.
    request.set_id(m_guildInfo ? m_guildInfo->id() : 0);
    request.set_newnotice(text);
    context.socket.send(code::GUILD_ALTER_NOTICE, request);
}

void Guild::getChangeNoticeCall(const STCChangeNotice& reply) {
    if (!reply.issuccess()) {
        // What the label shows was not saved: it shows the kept notice again, and the player hears why.
        if (m_notice.isRunning() && m_guildInfo) m_notice->showNotice(m_guildInfo->guildnotice());
        context.toasts.create(fmt::format(kNoticeRefused, kLongestNotice));
        return;
    }
    context.toasts.create(kNoticeChanged);
    // The kept record changes only now, after the server agreed, so a refusal can still put the
    // old text back.
    if (m_guildInfo) m_guildInfo->set_guildnotice(m_noticeSent);
    // The input is emptied only on success; after a refusal the typed text stays and can be
    // shortened.
    if (m_notice.isRunning()) m_notice->emptyInput();
}

} // namespace guild
