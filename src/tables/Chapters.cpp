/*
 * Loads the chapter map and converts between chapter addresses and total stage ids. Loading checks
 * that chapters and stages are numbered without gaps, and the conversions rely on this instead of
 * checking again.
 */
#include "tables/Chapters.h"

namespace tables {

namespace {

constexpr int kHiddenStageFactor = 10000;
constexpr int kStagesPerBoss = 3;

} // namespace

Chapter Chapter::read(const Json& json) {
    Chapter chapter;
    json.read("json", chapter.json);
    json.read("name", chapter.name);
    json.read("minPoint", chapter.minPoint);
    json.read("hideStageId", chapter.hideStageId);
    // The number after the last stage means that the chapter is cleared.
    json["hideStageId"].require(chapter.hideStageId > Chapters::kStagesPerChapter + 1, "expected 11 or more");
    json.read("portal", chapter.portal);
    return chapter;
}

Chapters Chapters::read(const Json& json, const Table<Stage>& stages) {
    Chapters chapters;
    chapters.m_chapters = Table<Chapter>::read(json);
    json.require(stages.find(kTutorialStage) && chapters.find(1), "the tutorial stage or chapter 1 is missing");
    int totalId = kFirstStage;
    for (const auto& [number, entry] : json.entries()) {
        // Each chapter takes nine ids, so the chapters must start at 2, 11, 20 and so on.
        entry["minPoint"].require(chapters.find(number)->minPoint == totalId, "must follow the previous chapter");
        // With no chapter number skipped, `lastStage` can work from the count of chapters alone.
        entry.require(number == 1 || chapters.find(number - 1), "the previous chapter is missing");
        entry.require(stages.find(number * kHiddenStageFactor) != nullptr, "its hidden stage has no record");
        for (int stage = 0; stage < kStagesPerChapter; ++stage) {
            entry.require(stages.find(totalId++) != nullptr, "one of its stages has no record");
        }
    }
    return chapters;
}

std::optional<int> Chapters::chapterStageToTotalStage(StageAddress address) const {
    if (address.chapter == 0) return kTutorialStage;
    const Chapter* chapter = find(address.chapter);
    if (!chapter) return std::nullopt;
    // Stage 3 of chapter 2 is 11 + 3 - 1 = 13; the hidden stage of that chapter is 20000.
    return isHidden(address) ? chapter->id * kHiddenStageFactor : chapter->minPoint + address.stage - 1;
}

StageAddress Chapters::totalStageToChapterStage(int totalId) const {
    if (totalId == kTutorialStage) return {0, 1};
    StageAddress address;
    for (const Chapter& chapter : m_chapters) {
        // Later chapters overwrite earlier ones, so the table must run in ascending order. Id 13
        // first gives (1, 12), then (2, 3) from chapter 2.
        if (chapter.minPoint <= totalId) address = {chapter.id, totalId - chapter.minPoint + 1};
    }
    return address;
}

bool Chapters::isHidden(StageAddress address) const {
    const Chapter* chapter = find(address.chapter);
    return chapter && chapter->hideStageId == address.stage;
}

bool Chapters::isBossStage(int totalId) const {
    // Ids 4, 7 and 10 are the boss stages of chapter 1. The bounds matter: id 1 and the hidden
    // stage 10000 would both pass the remainder test.
    return totalId >= kFirstStage && totalId <= lastStage() && (totalId - 1) % kStagesPerBoss == 0;
}

} // namespace tables
