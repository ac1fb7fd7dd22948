#pragma once

#include <string>

#include "widgets/rows/Row.h"

namespace player {
struct Member;
}
namespace proto::award {
class LookAwardEntryGPB;
class LookAwardItemGPB;
} // namespace proto::award

namespace widgets {

/// One line of a box or a result.
Row createItem3(core::Context& context, const proto::award::LookAwardItemGPB& line);

/// A store's offer, whose two lines are the goods and the price. A price that the buyer can't pay is red.
Row createItem7(core::Context& context, const proto::award::LookAwardEntryGPB& offer, bool sold,
                const player::Member& buyer, RowHandler tap);
/// Marks the goods as sold.
void refreshItem7(gui::Widget& row, bool touchable);

/// A stage at which an item is found.
Row createItem9(core::Context& context, std::string place, std::string kind, gui::Color kindColor);
/// Also swaps the arrow and the lock.
void refreshItem9(gui::Widget& row, std::string place, bool open);

} // namespace widgets
