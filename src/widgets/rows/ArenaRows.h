#pragma once

#include <cstdint>

#include "widgets/rows/Row.h"

namespace proto::pvp {
class OpponentInfo;
class RankGPB;
class VideoGPB;
} // namespace proto::pvp

namespace widgets {

constexpr gui::Tag kReplayButton{3841};

/// A place in the ranking; the first three wear medals.
Row createItem4(core::Context& context, const proto::pvp::RankGPB& rank);
/// A past battle as the player of that id saw it. The list wires `kReplayButton`.
Row createItem5(core::Context& context, const proto::pvp::VideoGPB& record, std::int64_t playerId);
/// An opponent or, for null, an empty place.
Row createItem6(core::Context& context, const proto::pvp::OpponentInfo* opponent);

} // namespace widgets
