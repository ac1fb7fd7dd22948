#pragma once

#include "tables/Award.h"
#include "tables/Backdrop.h"
#include "tables/Table.h"

#include <string>
#include <vector>

namespace tables {

/// A stage of the campaign.
struct Stage {
    int id = 0;    ///< The total stage id; see `Chapters`.
    int bg = 0;    ///< The id of its backdrop.
    int grade = 0; ///< The player level needed to enter.
    std::string name;
    int stageamount = 0;              ///< The stars needed before its boss.
    std::vector<Award> throughAwards; ///< For clearing the chapter.
    std::string animation;            ///< The armature of its building on the chapter map; empty for none.

    static Stage read(const Json& json, const Table<Backdrop>& backdrops);

    /// The file of `animation`.
    std::string path() const;
};

} // namespace tables
