/*
 * Shows one page of the applications held in Guild::applies and sends an officer's decision back
 * through the guild. The paging buttons change the page number in that shared record, and
 * updateMenber then rebuilds the rows from it. A decision changes no row here: the list must be
 * updated and updateMenber called again.
 */
#include "features/guild/apply/GuildApplyView.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/BackKey.h"
#include "features/guild/Guild.h"
#include "features/guild/Rows.h"
#include "features/guild/apply/GuildApplyTags.h"
#include "gui/Gui.h"

namespace guild {

using namespace apply::tag;

GuildApplyView::GuildApplyView(engine::Engine& engine, Guild& guild)
    : Popup(engine, "newSource/GuildApplyListView.json"), m_guild(guild) {
    bindPaging(*this, kPrevious, kNext, guild.applies.currPage, guild.applies.countPage, [this] { updateMenber(); });
    get(kClose)->onClick([this] { removeFromParent(); });
    core::backTaps(*this, {get(kClose)});
    updateMenber();
}

void GuildApplyView::updateMenber() {
    const GuildApplies& applies = m_guild.applies;
    const auto panel = get(kRows);
    panel->removeAllChildren();
    m_rows.clear();
    setTextOf(kPage, fmt::format("{}/{}", applies.currPage, applies.countPage));
    get(kEmptyNote)->setVisible(applies.applies.empty());
    for (int position = 0; position < GuildApplies::kPageSize; ++position) {
        // The index runs through the whole list: with eight to a page, position 3 on page 2 is (2
        // - 1) * 8 + 3 = 11.
        const auto index = static_cast<std::size_t>((applies.currPage - 1) * GuildApplies::kPageSize + position);
        if (index >= applies.applies.size()) break;
        const proto::guild::GuildApply& apply = applies.applies[index];
        const auto row = gui::loadInto(*panel, "newSource/GuildApplyItem.json");
        // Rows are laid from the top edge down: in a panel 400 high they stand at 350, 300, 250.
        row->setPosition(0, panel->size().height - kRowStep * static_cast<float>(position + 1));
        row->setName(apply.applicantname());
        row->setTextOf(kName, apply.applicantname());
        row->setTextOf(kLevel, apply.applicantlevel());
        row->setTextOf(kPower, apply.applicantpower());
        showLastOnline(*row, kLastOnline, kBackground, apply.lasttime());
        // The id is copied because apply refers into a list that may change before the press.
        row->get(kApprove)->onClick([this, id = apply.id()] { m_guild.sendManageApply(id, true); });
        row->get(kRefuse)->onClick([this, id = apply.id()] { m_guild.sendManageApply(id, false); });
        m_rows.push_back(row);
    }
}

} // namespace guild
