#pragma once

#include "tables/Award.h"
#include "tables/Chapters.h"

#include <map>
#include <span>
#include <vector>

namespace tables {

/// Something that may drop, without a count, written [kind, template id]. Skill cards are of the kind `ARMING`.
struct Drop {
    AwardType type = proto::award::ITEM;
    int id = 0;

    static Drop read(const Json& json) { return {readAwardType(json.at(0)), json.at(1).as<int>()}; }
    bool operator==(const Drop&) const = default;
};

/// What the stages of the campaign can drop.
class StageDrops {
public:
    static StageDrops read(const Json& json);

    /// In display order, each thing once; empty for a stage without a list.
    std::span<const Drop> of(StageAddress address) const;
    /// The stages that drop a thing, in campaign order, without the tutorial and the hidden stages.
    std::vector<StageAddress> stagesDropping(Drop drop) const;

    auto begin() const { return m_drops.begin(); }
    auto end() const { return m_drops.end(); }

private:
    std::map<StageAddress, std::vector<Drop>> m_drops;
};

} // namespace tables
