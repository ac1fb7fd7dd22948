#pragma once

#include "gui/Widget.h"

namespace core {
struct Context;
}
namespace tables {
struct Award;
}

namespace activities {

/// The popup that tells about a sign-in day's award, made in `parent`, over the middle of the screen: what the award
/// is, what it does and, for heroes and gear, a block of their traits; its last line names the day. Touches go
/// through it to what lies beneath.
gui::Ref<gui::Widget> showAwardInfo(core::Context& context, gui::Widget& parent, const tables::Award& award, int day);

} // namespace activities
