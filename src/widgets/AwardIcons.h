#pragma once

#include <string>

#include "gui/Image.h"
#include "tables/Award.h"

namespace core {
struct Context;
}

/// Awards, prices and costs as icons of 88 x 88 and as labels. A kind or a template that is unknown, or has no picture,
/// gives an empty label and an image without a picture.
namespace widgets {

/// Of an AwardItemGPB or a LookAwardItemGPB.
template <class Line>
tables::Award toAward(const Line& line) {
    return {static_cast<tables::AwardType>(line.type()), static_cast<int>(line.subvalue()), line.value()};
}

/// Such as "金币:100".
std::string getLooKAwardLabel(core::Context& context, const tables::Award& award);

/// A currency is a framed tile or, without `framed`, a bare picture of 48 x 48. All else is framed either way.
gui::Ref<gui::Image> getLooKAwardIcon(core::Context& context, const tables::Award& award, bool framed = false);
std::string getLooKAwardIconPath(core::Context& context, const tables::Award& award, bool framed = false);

struct IconOptions {
    bool counted = true;  ///< Shows the value on a plate, whose label is named "countLabel".
    bool isWhole = false; ///< A hero or a skill card is no fragment.
    /// The holder's. A count on an icon drawn smaller than 0.9 keeps a plate as large as a 0.9 icon's, so it reads.
    float scale = 1;
};

/// A holder whose first child is the framed icon. For an unknown hero there is a toast and an empty handle.
gui::Ref<gui::Widget> getIconCard(core::Context& context, const tables::Award& award, IconOptions options = {});

/// The same, opening the tips when tapped. A value of 0 is a whole one and shows no count.
gui::Ref<gui::Widget> getTipsIconCard(core::Context& context, const tables::Award& award, bool withTips = true,
                                      bool isWhole = false, float scale = 1);

} // namespace widgets
