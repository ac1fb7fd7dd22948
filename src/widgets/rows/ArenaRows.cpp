/*
 * Turns arena messages into rows for the ranking, the fight records and the opponents. Each
 * function loads its layout and writes the message's fields into it. The record row is the
 * involved one: it is told from the viewpoint of `playerId`, so the side, the verdict and the rank
 * change are worked out first.
 */
#include "widgets/rows/ArenaRows.h"

#include <fmt/format.h>

#include "core/ClockText.h"
#include "core/Context.h"
#include "gui/Gui.h"
#include "protocol/pvp.pb.h"
#include "widgets/Decorations.h"
#include "widgets/rows/ArenaRowTags.h"

namespace widgets {
namespace {

using namespace tag::arenaRows;

constexpr int kTextAgo = 4000732;
constexpr int kMedalCount = 3;
constexpr gui::Vec2 kMedalPlace{56, 50}; ///< From the row's lower left.

std::string avatarOf(core::Context& context, int pic) {
    return getHeadPic(context, std::to_string(pic));
}

void showPlace(gui::Widget& row, int place) {
    const auto holder = row.get(kRankHolder);
    // Place 2 takes "rank_2.png" and "2st.png"; the "st" belongs to the file names of all three
    // medals. Any other place, 0 included, is written as a number.
    if (place >= 1 && place <= kMedalCount) {
        row.setImageOf(kRankGround, fmt::format("newSource/newSource/PVP/rank_{}.png", place));
        holder->add<gui::Image>(fmt::format("newSource/newSource/PVP/{}st.png", place));
        holder->setPosition(row.bounds().origin() + kMedalPlace);
    } else {
        const auto number = holder->add<gui::BitmapLabel>(std::to_string(place), "fonts/gray_number.fnt");
        // Shrinks a wide number to the holder but never enlarges one: 80 wide in a holder of 60
        // gives 0.75.
        number->setScale(std::min(1.f, holder->size().width / number->size().width));
    }
}

} // namespace

Row createItem4(core::Context& context, const proto::pvp::RankGPB& rank) {
    const Row row = gui::load(context.engine, "newSource/RankItem.json");
    showPlace(*row, rank.rank());
    row->setImageOf(kAvatar, avatarOf(context, rank.pic()));
    row->setTextOf(kRankName, rank.name());
    row->setTextOf(kRankLevel, rank.grade());
    return row;
}

Row createItem5(core::Context& context, const proto::pvp::VideoGPB& record, std::int64_t playerId) {
    // Decides whose details the row shows: the opponent's if the player attacked, else the
    // attacker's.
    const bool attacked = record.atkid() == playerId;
    // `result` is told from the attacker's side: below 0 the attacker lost, above 0 the defender
    // did. A 0 counts as lost for neither.
    const bool lost = attacked ? record.result() < 0 : record.result() > 0;
    // For a result other than 0, true exactly when the attacker won. A defender with result 1 has
    // lost, and false != true gives true.
    const bool ranksChanged = attacked != lost;

    const Row row = gui::load(context.engine, "newSource/RecordItem.json");
    row->setTextOf(kRecordAge, core::numToTime(true, record.time()) + context.texts.getbyKey(kTextAgo));
    row->setImageOf(kAvatar, avatarOf(context, attacked ? record.opppic() : record.atkpic()));
    row->setTextOf(kRecordLevel, fmt::format("LV {}", attacked ? record.oppgrade() : record.atkgrade()));
    row->setTextOf(kRecordName, attacked ? record.oppname() : record.atkname());
    // Shows 0 when the ranks stayed, and also in place of a negative change.
    row->setTextOf(kRecordRankChange, ranksChanged ? std::max(0, record.updaterank()) : 0);
    row->get<gui::Label>(kRecordRankChange)->setColor(lost ? kRowBad : kRowGood);
    // Only a loss swaps the pictures, so the layout's own must suit every other record.
    if (lost) {
        row->setImageOf(kRecordGround, "newSource/newSource/commonUIRes/BgImg42.png");
        row->setImageOf(kRecordVerdict, "newSource/newSource/PVP/Failure.png");
    }
    return row;
}

Row createItem6(core::Context& context, const proto::pvp::OpponentInfo* opponent) {
    const Row row = gui::load(context.engine, "newSource/OPPitem.json");
    // Without an opponent the row keeps what its layout holds.
    if (!opponent) return row;
    row->setTextOf(kOpponentName, opponent->name());
    row->setImageOf(kOpponentAvatar, avatarOf(context, opponent->pic()));
    row->setTextOf(kOpponentRank, opponent->rank());
    row->setTextOf(kOpponentLevel, opponent->grade());
    row->setTextOf(kOpponentForce, opponent->fighting());
    return row;
}

} // namespace widgets
