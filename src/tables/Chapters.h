#pragma once

#include "tables/Point.h"
#include "tables/Stage.h"
#include "tables/Table.h"

#include <optional>
#include <string>

namespace tables {

/// A stage as the server names it. The tutorial stage is (0, 1).
struct StageAddress {
    int chapter = 0;
    int stage = 0;

    auto operator<=>(const StageAddress&) const = default;
};

/// One page of the chapter map.
struct Chapter {
    int id = 0;
    std::string json; ///< The layout of the page.
    std::string name;
    int minPoint = 0;    ///< The total id of its first stage.
    int hideStageId = 0; ///< The stage number of its hidden stage.
    Point portal;        ///< Where the page shows the way into the hidden stage.

    static Chapter read(const Json& json);
};

/// The chapters from 1 on, and the numbering of their stages. A stage's total id is 0 for the tutorial, counts up from
/// 2 through the chapters, and is 10000 times the chapter for a hidden stage.
class Chapters {
public:
    static constexpr int kStagesPerChapter = 9;
    static constexpr int kTutorialStage = 0;
    static constexpr int kFirstStage = 2;

    static Chapters read(const Json& json, const Table<Stage>& stages);

    const Table<Chapter>& all() const { return m_chapters; }
    /// Null for the tutorial's chapter 0, which has no page.
    const Chapter* find(int chapter) const { return m_chapters.find(chapter); }

    /// Nothing for an unknown chapter.
    std::optional<int> chapterStageToTotalStage(StageAddress address) const;
    /// Not for hidden stages. The id after the last stage gives stage 10 of the last chapter, and 1 gives (0, 0).
    StageAddress totalStageToChapterStage(int totalId) const;
    bool isHidden(StageAddress address) const;
    int lastStage() const { return static_cast<int>(m_chapters.size()) * kStagesPerChapter + 1; }
    /// Stages 3, 6 and 9 of each chapter.
    bool isBossStage(int totalId) const;

private:
    Table<Chapter> m_chapters;
};

} // namespace tables
