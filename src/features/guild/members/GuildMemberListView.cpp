/*
 * Shows the guild's members a page at a time and opens a menu of actions on one of them. The list,
 * the page number and the selected id live in Guild::members, so sorting and paging change that
 * shared record and then redraw from it. A tap on a row stores the id and builds the menu; a press
 * in the menu looks the member up again by that id and calls Guild. At most one menu is open, held
 * in m_clickItem, and cleanClickIten is the one place that removes it.
 */
#include "features/guild/members/GuildMemberListView.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/BackKey.h"
#include "core/Context.h"
#include "features/guild/Guild.h"
#include "features/guild/Rows.h"
#include "features/guild/members/GuildMemberTags.h"
#include "gui/Gui.h"

namespace guild {
namespace {

using namespace members::tag;
using proto::guild::GuildMemberInfo;
namespace pb = proto::guild;

constexpr float kMenuMargin = 10;
constexpr const char* kDismissTitle = "卸任官职";
constexpr const char* kAskAppoint = "是否任命该成员为副会长？";
constexpr const char* kAskDismiss = "是否卸任该成员副会长职务？";
constexpr const char* kAskQuit = "是否确定退出公会？";

// A position outside the four known ones gives an empty text, so the label stays blank.
const char* positionText(int position) {
    switch (position) {
        case pb::MemberPosition_Normal: return "成员";
        case pb::MemberPosition_Manager: return "副会长";
        case pb::MemberPosition_President: return "会长";
        case pb::MemberPosition_HadQuit: return "已退会";
        default: return "";
    }
}

bool liesWithin(const gui::Widget& widget, gui::Vec2 point) {
    // Local places count from the anchor.
    const gui::Vec2 local = widget.toLocal(point);
    const gui::Size size = widget.size();
    // With the anchor in the middle of a 200 by 100 widget, the corner is (-100, -50) and the area
    // reaches to (100, 50). Points on the edge count as inside.
    const gui::Vec2 corner{-widget.anchor().x * size.width, -widget.anchor().y * size.height};
    return local.x >= corner.x && local.y >= corner.y && local.x <= corner.x + size.width &&
           local.y <= corner.y + size.height;
}

// Sorts the whole shared list in place, not just the page on show. Names and last-online times
// rise, which puts online members, whose time is 0, first; the other columns fall. Members with
// equal keys may end up in any order, as the sort is not stable, and an unknown column leaves the
// list as it was.
void sortBy(std::vector<GuildMemberInfo>& list, gui::Tag column) {
    const auto by = [&list](auto key, auto order) {
        std::ranges::sort(list, [&](const auto& first, const auto& second) { return order(key(first), key(second)); });
    };
    if (column == kSortByName) by([](const auto& member) { return member.name(); }, std::less<>());
    if (column == kSortByLevel) by([](const auto& member) { return member.rolegrade(); }, std::greater<>());
    if (column == kSortByPower) by([](const auto& member) { return member.rolepower(); }, std::greater<>());
    if (column == kSortByPosition) by([](const auto& member) { return member.position(); }, std::greater<>());
    if (column == kSortByContribution) by([](const auto& member) { return member.contribution(); }, std::greater<>());
    if (column == kSortByLastOnline) by([](const auto& member) { return member.lasttime(); }, std::less<>());
}

} // namespace

GuildMemberListView::GuildMemberListView(engine::Engine& engine, Guild& guild)
    : Popup(engine, "newSource/GuildMemberListView.json"), m_guild(guild) {
    bindPaging(*this, kPrevious, kNext, guild.members.currPage, guild.members.countPage, [this] { updateMenber(); });
    for (const gui::Tag column :
         {kSortByName, kSortByLevel, kSortByPower, kSortByPosition, kSortByContribution, kSortByLastOnline}) {
        get(column)->onClick([this, column] { btnRankClick(column); });
    }
    get(kRanking)->onClick([&guild] {
        // Asks for page 1 even when the ranking is already open, and opens it only if it is not.
        guild.sendGetGuildList(1);
        if (!guild.list()) guild.openList();
    });
    get(kQuit)->onClick(
        [&guild] { guild.context.alerts.showOkTipsView(kAskQuit, {}, [&guild] { guild.sendQuitGuild(); }); });
    get(kClose)->onClick([this] { removeFromParent(); });
    core::backTaps(*this, {get(kClose)});
    // A touch that starts beside the menu closes it, and goes on to where it was meant.
    const auto catcher = add<gui::Widget>();
    // The catcher spans the whole screen, so that a press anywhere can be checked against the
    // menu. It must not swallow touches, or the rows and buttons beneath would stop answering.
    catcher->setSize(engine.screenSize());
    catcher->setAnchor({0, 0});
    catcher->setSwallowsTouches(false);
    catcher->setZ(kMenuZ + 1);
    catcher->onTouch([this, catcher](gui::Phase phase, const gui::Sender&) {
        // The handle is tested first because there is often no menu. A press inside the menu
        // leaves it open, so that its button can still get the click.
        if (phase == gui::Phase::PushDown && m_clickItem && !liesWithin(*m_clickItem, catcher->touchPoint())) {
            cleanClickIten();
        }
    });
    updateMenber();
}

void GuildMemberListView::exited() {
    cleanClickIten();
    Popup::exited();
}

void GuildMemberListView::updateMenber() {
    const GuildMembers& members = m_guild.members;
    const auto panel = get(kRows);
    panel->removeAllChildren();
    m_rows.clear();
    setTextOf(kPage, fmt::format("{}/{}", members.currPage, members.countPage));
    for (int position = 0; position < GuildMembers::kPageSize; ++position) {
        // With four to a page, position 1 on page 3 is (3 - 1) * 4 + 1 = 9 in the whole list.
        const auto index = static_cast<std::size_t>((members.currPage - 1) * GuildMembers::kPageSize + position);
        if (index >= members.memberInfoList.size()) break;
        const GuildMemberInfo& member = members.memberInfoList[index];
        const auto row = gui::loadInto(*panel, "newSource/GuildMemberItem.json");
        row->setPosition(0, panel->size().height - kRowStep * static_cast<float>(position + 1));
        row->setName(member.name());
        row->setTextOf(kName, member.name());
        row->setTextOf(kLevel, member.rolegrade());
        row->setTextOf(kPower, member.rolepower());
        row->setTextOf(kPosition, positionText(member.position()));
        row->setTextOf(kContribution, member.contribution());
        showLastOnline(*row, kLastOnline, kBackground, member.lasttime());
        const auto background = row->get(kBackground);
        // Keeps the id and not the member, because sorting moves the entries about within the
        // list.
        background->onTap([this, background, id = member.id()] { clickMenber(id, background->touchPoint()); });
        m_rows.push_back(row);
    }
}

// The page number stays, so the same page may now show other members.
void GuildMemberListView::btnRankClick(gui::Tag column) {
    sortBy(m_guild.members.memberInfoList, column);
    updateMenber();
}

void GuildMemberListView::redrawAfterAction() {
    cleanClickIten();
    updateMenber();
}

// Also runs when no menu is open, as before each new one. Emptying the handle after the removal is
// what tells the catcher that no menu is left.
void GuildMemberListView::cleanClickIten() {
    m_clickItem.remove();
    m_clickItem = {};
}

void GuildMemberListView::clickMenber(std::int64_t id, gui::Vec2 touched) {
    GuildMembers& members = m_guild.members;
    // Stored before the checks below, so the selection changes even when no menu opens, as for the
    // player's own row.
    members.selMemberId = id;
    cleanClickIten();
    const GuildMemberInfo* member = members.getMemberById(id);
    if (member == nullptr || member->name() == m_guild.playerName()) return;
    const GuildMemberInfo* self = members.getMemberByName(m_guild.playerName());
    // A viewer who is not in the list counts as position 0.
    const int rank = self ? self->position() : 0;

    m_clickItem = gui::loadInto(*this, "newSource/GuildMemberClickView.json");
    m_clickItem->setZ(kMenuZ);
    m_clickItem->setPosition(toLocal(touched));
    const std::vector<gui::Tag> all{kChat, kAddFriend, kSpar, kKick, kAppoint, kHandOver};
    std::vector<gui::Tag> shown;
    if (rank == pb::MemberPosition_President) shown = {kAddFriend, kSpar, kKick, kAppoint, kHandOver};
    if (rank == pb::MemberPosition_Manager) shown = {kAddFriend, kSpar, kKick};
    if (rank == pb::MemberPosition_Normal) shown = {kAddFriend, kSpar};
    // The height follows the number of buttons: five for the president give 10 * 2 + 42 * 5 = 230,
    // two for a normal member 104. The menu hangs down from its position, so a touch at height 60
    // is raised to 230 for the president.
    const gui::Size size{m_clickItem->size().width, kMenuMargin * 2 + kMenuStep * static_cast<float>(shown.size())};
    m_clickItem->setSize(size);
    // It hangs from the touch, but not below the screen.
    m_clickItem->setPosition(m_clickItem->position().x, std::max(m_clickItem->position().y, size.height));
    // Goes through every button of the layout, not just the shown ones, so that the rest are
    // hidden and cannot be touched. The chat button is in no rank's list and so stays hidden.
    for (const gui::Tag tag : all) {
        const auto button = m_clickItem->get<gui::Button>(tag);
        const auto place = std::ranges::find(shown, tag);
        button->setVisible(place != shown.end());
        button->setTouchable(place != shown.end());
        if (place == shown.end()) continue;
        const float row = static_cast<float>(place - shown.begin()) + 0.5F;
        // Buttons close up without gaps, in the order of the shown list: the third has row 2.5 and
        // stands at -10 - 42 * 2.5 = -115.
        button->setPosition(size.width / 2, -kMenuMargin - kMenuStep * row);
        button->onClick([this, tag] { btnMemberOperatorClick(tag); });
    }
    // Only the text changes; btnMemberOperatorClick picks appointing or dismissing by the member's
    // position at the press.
    if (rank == pb::MemberPosition_President && member->position() == pb::MemberPosition_Manager) {
        m_clickItem->get<gui::Button>(kAppoint)->setText(kDismissTitle);
    }
}

void GuildMemberListView::btnMemberOperatorClick(gui::Tag button) {
    // Looked up anew, as the member may have left the list while the menu was open; then the press
    // does nothing.
    const GuildMemberInfo* member = m_guild.members.getMemberById(m_guild.members.selMemberId);
    if (member == nullptr) return;
    const std::int64_t id = member->id();
    if (button == kAddFriend) {
        // The menu closes only if addFriend returns true. The branches below leave it open, and
        // redrawAfterAction closes it when called.
        if (m_guild.addFriend(member->name())) cleanClickIten();
        return;
    }
    if (button == kSpar) return m_guild.spar(member->name());
    if (button == kKick) return m_guild.sendFireGuildMember(id);
    if (button == kHandOver) return m_guild.sendAppointMember(id, pb::AppointPosition_President);
    if (button != kAppoint) return;
    // The question's handlers keep the guild and the id, but neither this view nor the member
    // pointer, since both may be gone by the time the player answers.
    Guild& guild = m_guild;
    if (member->position() == pb::MemberPosition_Normal) {
        guild.context.alerts.showOkTipsView(kAskAppoint, {},
                                            [&guild, id] { guild.sendAppointMember(id, pb::AppointPosition_Manager); });
    } else if (member->position() == pb::MemberPosition_Manager) {
        guild.context.alerts.showOkTipsView(kAskDismiss, {},
                                            [&guild, id] { guild.sendAppointMember(id, pb::AppointPosition_Normal); });
    }
}

} // namespace guild
