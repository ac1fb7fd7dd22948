#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tables/Award.h"
#include "widgets/rows/Row.h"

namespace proto::award {
class LookAwardEntryGPB;
}
namespace proto::gift {
class BoxGPB;
class GiftGPB;
} // namespace proto::gift

/// Rows with an award to claim. Their handlers run in silence.
namespace widgets {

/// The states of a gift, a task or an achievement; any other number is not claimable yet.
constexpr int kClaimable = 2;
constexpr int kClaimed = 3;

/// A box or a gift with all its awards. The claim button is named with the record's id.
Row createItem1(core::Context& context, std::string text, const proto::gift::BoxGPB& box, RowHandler claim);
Row createItem1(core::Context& context, std::string text, const proto::gift::GiftGPB& gift, RowHandler claim);
/// For after a claim: it greys the awards whatever the state.
void refreshItem1(core::Context& context, gui::Widget& row, int state);

struct TaskRow {
    std::string title{};
    std::string description{};
    int state = 0;
    RowHandler claim{};
};

/// A task with one award, or with none.
Row createItem11(core::Context& context, const TaskRow& task, std::optional<tables::Award> award);
/// A task with a chest, which shows the awards for as long as it is held.
Row createItem12(core::Context& context, const TaskRow& task, std::vector<tables::Award> awards);
/// For both kinds of task.
void refreshItem12(core::Context& context, gui::Widget& row, int state);

/// An achievement with the first of its awards; the whole plate is the claim button.
Row createItem13(core::Context& context, const TaskRow& task, const proto::award::LookAwardEntryGPB& award);
void refreshItem13(gui::Widget& row, int state);

} // namespace widgets
