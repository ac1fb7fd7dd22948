/*
 * Draws the page of guilds held in Guild::pages and sends the player's wishes back through the
 * guild. Turning a page changes the shared page number and sends a request, but draws nothing;
 * updateMenber has to be called once the answer is stored. It also numbers the rows from that page
 * number, so the number and the list must belong together when it runs.
 */
#include "features/guild/list/GuildListView.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "base/Log.h"
#include "core/BackKey.h"
#include "core/Context.h"
#include "features/guild/Guild.h"
#include "features/guild/list/GuildListTags.h"
#include "gui/Gui.h"

namespace guild {
namespace {

using namespace list::tag;

constexpr const char* kWithdraw = "取消申请";
constexpr const char* kSearchEmpty = "请输入要搜索的公会名称";
constexpr const char* kSecondBadge = "newSource/newSource/guild/rank_2.png";
constexpr const char* kThirdBadge = "newSource/newSource/guild/rank_3.png";

} // namespace

GuildListView::GuildListView(engine::Engine& engine, Guild& guild)
    : Popup(engine, "newSource/GuildListView.json"), m_guild(guild) {
    // The page moves at once and is asked for; the screen shows it when it comes. The number is the server's,
    // whatever it sent.
    get(kPrevious)->onClick([&guild] {
        GuildPages& pages = guild.pages;
        // Widened before the step so that it cannot overflow at the limits of int. On page 1 this
        // gives max(1, 0) = 1, and the same page is asked for again.
        pages.currPage = static_cast<int>(std::max<std::int64_t>(1, std::int64_t{pages.currPage} - 1));
        guild.sendGetGuildList(pages.currPage);
    });
    get(kNext)->onClick([&guild] {
        GuildPages& pages = guild.pages;
        pages.currPage = static_cast<int>(std::min<std::int64_t>(pages.countPage, std::int64_t{pages.currPage} + 1));
        guild.sendGetGuildList(pages.currPage);
    });
    get(kSearch)->onTap([this] { search(); });
    const auto create = get(kCreate);
    // Membership is read once here, when the popup is built, whereas updateMenber reads it anew
    // for the join buttons at each draw.
    create->setVisible(!guild.guildInfo());
    create->setTouchable(!guild.guildInfo());
    create->onClick([&guild] { guild.openCreation(); });
    get(kClose)->onClick([this] { removeFromParent(); });
    core::backTaps(*this, {get(kClose)});
    updateMenber();
}

void GuildListView::updateMenber() {
    const GuildPages& pages = m_guild.pages;
    const auto panel = get(kRows);
    panel->removeAllChildren();
    m_rows.clear();
    setTextOf(kPage, fmt::format("{}/{}", pages.currPage, pages.countPage));
    // A page of no size holds what came.
    const std::size_t shown = pages.numPage > 0
                                  ? std::min(pages.infoGuildList.size(), static_cast<std::size_t>(pages.numPage))
                                  : pages.infoGuildList.size();
    const bool member = m_guild.guildInfo().has_value();
    for (std::size_t index = 0; index < shown; ++index) {
        const proto::guild::GuildListMember& guild = pages.infoGuildList[index];
        const auto row = gui::loadInto(*panel, "newSource/GuildListItem.json");
        // A row is placed by its middle, hence the half step: with a step of 100 and a panel 400
        // high, the rows stand at 350, 250, 150.
        row->setPosition(panel->size().width / 2, panel->size().height - kRowStep * (static_cast<float>(index) + 0.5F));
        row->setName(guild.guildname());
        row->setTextOf(kName, guild.guildname());
        row->setTextOf(kLevel, guild.guildlevel());
        row->setTextOf(kMembers, fmt::format("{}/{}", guild.guildmembernum(), guild.maxguildmembernum()));
        row->setTextOf(kNotice, guild.guildnotice());
        // Taken wide: the page and its size are the server's.
        const std::int64_t rank =
            (std::int64_t{pages.currPage} - 1) * std::max(pages.numPage, 0) + static_cast<std::int64_t>(index) + 1;
        const auto badge = row->get<gui::Image>(kBadge);
        const auto number = row->get(kRank);
        // With ten to a page, the first row of page 3 has rank (3 - 1) * 10 + 0 + 1 = 21 and shows
        // its number. Rank 1 gets no image here and keeps the one from the layout.
        if (rank == 2) badge->setImage(kSecondBadge);
        if (rank == 3) badge->setImage(kThirdBadge);
        badge->setVisible(rank <= 3);
        number->setVisible(rank > 3);
        if (rank > 3) row->setTextOf(kRank, rank);

        const auto join = row->get<gui::Button>(kJoin);
        join->setVisible(!member);
        join->setTouchable(!member);
        // A pending application turns the same button into a withdrawal. Members get no handler at
        // all, as their button is hidden and cannot be touched. The id is copied, since the list
        // entry may be replaced before the press.
        if (!member && guild.hadapply()) {
            join->setText(kWithdraw);
            join->onClick([this, id = guild.id()] { m_guild.sendCancelApply(id); });
        } else if (!member) {
            join->onClick([this, id = guild.id()] { m_guild.sendApplyJoin(id); });
        }
        m_rows.push_back(row);
    }
}

void GuildListView::search() {
    const std::string& name = get<gui::CursorTextField>(kSearchField)->text();
    if (name.empty()) return m_guild.context.toasts.create(kSearchEmpty);
    m_guild.context.log.info("search guild name is:{}", name);
}

} // namespace guild
