/*
 * Builds the skill-card book by merging the cards held with the playable templates not held, then
 * sorting both by one key. The remaining functions are the rules for names, fragments and grades.
 * They work on records, so asRecord turns a book entry back into one.
 */
#include "player/SkillCardBook.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <tuple>

#include "player/Player.h"
#include "player/Upgrades.h"
#include "tables/CommonSettings.h"
#include "tables/SkillCard.h"
#include "tables/Tables.h"

namespace player {
namespace {

// The entry counts as play data once the card is composed or its fragments suffice, so star 0 with
// 12 fragments of 10 qualifies.
SkillCardBookInfo entryOfCard(const Player& player, const PlayerSkillCard& card, const tables::SkillCard& kind) {
    return {.id = card.id,
            .tempId = card.templateId,
            .name = skillCardName(kind, card.star),
            .patch = card.patch,
            .patchMax = kind.patch,
            .headPic = kind.pic,
            .star = card.star,
            .initStar = kind.initstar,
            .grade = card.grade,
            .isPlayData = card.star != 0 || card.patch >= kind.patch,
            .isInCase = player.formations.isUpStateSkill(card.id),
            .isHeld = true};
}

// With no card there is no server id, so the template's id stands in. Star, grade and patch stay 0
// and isHeld stays false.
SkillCardBookInfo entryOfTemplate(const tables::SkillCard& kind) {
    return {.id = kind.id,
            .tempId = kind.id,
            .name = kind.name,
            .patchMax = kind.patch,
            .headPic = kind.pic,
            .initStar = kind.initstar};
}

/// Earlier in the book sorts lower.
auto bookKey(const SkillCardBookInfo& entry) {
    // Tuples compare from left to right and false sorts before true, so negated flags and numbers
    // put the set and the larger ones first. Among fragments, 8/10 gives -0.8 and precedes 3/10
    // with -0.3. Grade counts as 0 for an uncomposed card, so it cannot outrank the fragment
    // ratio. The closing ids settle ties, since the sort is not stable.
    return std::tuple(!entry.isComposed(), !entry.isInCase, -entry.star, entry.isComposed() ? -entry.grade : 0,
                      !entry.isPlayData, -fragmentRatio(entry.patch, entry.patchMax), entry.tempId, entry.id);
}

} // namespace

std::vector<SkillCardBookInfo> skillCardBookInfoList(const Player& player) {
    const tables::Tables& tables = player.tables();
    std::vector<SkillCardBookInfo> list;
    std::set<int> held;
    for (const auto& card : player.cards.skillCards().all()) {
        const auto* kind = tables.getSkillCardDataByKey(card->templateId);
        // A card whose template is unknown is left out of the book.
        if (!kind) continue;
        list.push_back(entryOfCard(player, *card, *kind));
        held.insert(card->templateId);
    }
    for (const tables::SkillCard& kind : tables.skillCardDataInfo()) {
        // NPC templates are skipped only here; a held card of such a template is still listed
        // above.
        if (!kind.isNpcCard && !held.contains(kind.id)) list.push_back(entryOfTemplate(kind));
    }
    std::ranges::sort(list, {}, [](const SkillCardBookInfo& entry) { return bookKey(entry); });
    return list;
}

// Stars 0 and 1 give the plain name, and star 3 gives "+2".
std::string skillCardName(const tables::SkillCard& kind, int star) {
    return star > 1 ? fmt::format("{}+{}", kind.name, star - 1) : kind.name;
}

CardFragments cardFragments(int patch, int patchMax, int star) {
    if (star >= kFragmentsEndStar) return {std::to_string(patch), 100};
    const double ratio = std::min(fragmentRatio(patch, patchMax), 1.0);
    // Rounding down keeps the bar short of full until the fragments suffice: 299 of 300 shows 99.
    // A surplus is capped at 100, while the text still shows the real count.
    return {fmt::format("{}/{}", patch, patchMax), static_cast<int>(std::floor(100 * ratio))};
}

std::optional<int> getUpGrad(const Player& player, int grade) {
    return player.tables().commonalityConfig().getUpGrad(grade);
}

// An unknown template counts as top. The tests run in a fixed order: the limit test must precede
// grade + 1, whose overflow is undefined for an int.
bool isTopGrade(const Player& player, const PlayerSkillCard& card) {
    const auto* kind = player.tables().getSkillCardDataByKey(card.templateId);
    // A grade at the end of the range, whatever the server sent, has none above it.
    return !kind || card.grade == std::numeric_limits<int>::max() || !kind->grade(card.grade + 1) ||
           !getUpGrad(player, card.grade);
}

bool canComposeCard(const Player& player, const PlayerSkillCard& card) {
    const auto* kind = player.tables().getSkillCardDataByKey(card.templateId);
    return kind && card.star == 0 && card.patch >= kind->patch;
}

bool isReadyToGrow(const Player& player, const PlayerSkillCard& card) {
    return canComposeCard(player, card) || isSkillCardCanUpStar(player, card);
}

// Only the fields the book knows are carried over. The state stays kFree and the attribute maps
// stay empty, so rules that read those learn nothing from this record.
PlayerSkillCard asRecord(const SkillCardBookInfo& entry) {
    PlayerSkillCard card;
    card.id = entry.id;
    card.templateId = entry.tempId;
    card.grade = entry.grade;
    card.star = entry.star;
    card.patch = entry.patch;
    return card;
}

} // namespace player
