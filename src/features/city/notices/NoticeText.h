#pragma once

#include <string>
#include <vector>

#include "engine/Color.h"

namespace proto::chat {
class STCWorldNotice;
}
namespace tables {
class Tables;
}

namespace city {

struct NoticePart {
    std::string text;
    engine::Color color;
};
using NoticeText = std::vector<NoticePart>;

/// The kind that has a line of its own, and may repeat.
constexpr int kSystemNotice = 12;

/// Empty for an unknown kind, and for a hero, card or stage that the tables lack.
NoticeText wordingOf(const proto::chat::STCWorldNotice& notice, const tables::Tables& tables);

} // namespace city
