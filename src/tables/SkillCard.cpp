/*
 * Builds the table of skill cards and answers questions about a single card. Each card is joined
 * with a growth record that it names, from which its star steps and grade costs come, so several
 * cards can share one. Grades are assembled from parallel lists of notes, amounts and costs, and
 * end up in a vector indexed by grade. The lookups by star and grade return pointers into the
 * card, valid only while its vectors are unchanged.
 */
#include "tables/SkillCard.h"

#include "base/Text.h"

#include <algorithm>
#include <limits>

namespace tables {

namespace {

/// There is a grade for each amount. The last of the notes serves all further grades.
std::vector<CardGrade> readGrades(const Json& json, const Json& growth) {
    const auto notes = json.get<std::vector<std::string>>("notes");
    const auto amounts = json.get<std::vector<int>>("amounts");
    auto costs = growth.get<std::vector<std::vector<Award>>>("upUse");
    json.require(!notes.empty() && !amounts.empty(), "expected at least one note and one amount");
    // Five amounts make the grades 1 to 5 and need four costs, since nothing follows the top
    // grade.
    growth.require(costs.size() + 1 >= amounts.size(), "every grade below the top needs a cost");
    // Pads the top grade with an empty cost and drops costs beyond it, so costs[i] exists for
    // every amount.
    costs.resize(amounts.size());

    // Grade 0 is put in front, which shifts the rest: amounts[0] belongs to grade 1, and costs[0]
    // leads from grade 1 to 2.
    std::vector<CardGrade> grades{{json.get<std::string>("introduction"), 0, {}}};
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        // With two notes and four amounts, the notes used are 0, 1, 1, 1, each filled with its own
        // amount.
        grades.push_back({base::fillText(notes[std::min(i, notes.size() - 1)], amounts[i]), amounts[i], costs[i]});
    }
    return grades;
}

void readBonds(SkillCard& card, const Json& json) {
    for (const auto& [index, bond] : json.entries()) {
        bond.require(index >= 0 && index < std::ssize(card.Star), "expected star_0 to star_5");
        // Entries that the JSON leaves out keep their default, with isListed false.
        card.Star[index] = bond.as<CardBond>();
    }
}

void readBattleRules(SkillCard& card, const Json& json) {
    // The range leaves out 0, so `None` comes only from an absent field; likewise `WholeField` is
    // what remains without "hurtType".
    if (json.has("fightType")) card.fightType = static_cast<SkillCard::Target>(json["fightType"].between(1, 5));
    if (json.has("hurtType")) card.hurtType = static_cast<SkillCard::Side>(json["hurtType"].between(0, 1));
    json.read("effect", card.effect);
}

void readIdentity(SkillCard& card, const Json& json) {
    json.read("name", card.name);
    json.read("isNpcCard", card.isNpcCard);
    card.patch = json["patch"].between(1, std::numeric_limits<int>::max());
    json.read("initstar", card.initstar);
    json.read("pic", card.pic);
    json.read("textPic", card.textPic);
    json.readOptional("character", card.character);
    json.readOptional("synthesis", card.synthesis);
}

} // namespace

CardStarStep CardStarStep::read(const Json& json) {
    CardStarStep step;
    step.quality = json["quality"].between(1, 7);
    json.read("describ", step.describ);
    json.read("fragment", step.fragment);
    json.read("gold", step.gold);
    json.read("diamond", step.diamond);
    json.read("item", step.item);
    json.readOptional("bonus", step.bonus);
    return step;
}

CardBond CardBond::read(const Json& json) {
    // The closing true sets isListed, which tells a bond that was read from an empty slot.
    return {json.get<std::string>("note"), readPartners(json, "hero_fetter"), readPartners(json, "skil_fetter"),
            json.get("bonus", 0), true};
}

// The side is checked first: on the own side only `Opposing` is refused, on the other only `Own`,
// so `WholeField` passes on both. Then the state of the cell decides; `Occupied` takes the dead as
// well as the living, while `None` and `AnyCell` reach the default.
bool SkillCard::accepts(Cell cell, bool isOwnSide) const {
    if (hurtType == (isOwnSide ? Side::Opposing : Side::Own)) return false;
    switch (fightType) {
        case Target::Occupied: return cell != Cell::Empty;
        case Target::Empty: return cell == Cell::Empty;
        case Target::Dead: return cell == Cell::Dead;
        case Target::Living: return cell == Cell::Living;
        default: return true;
    }
}

const CardStarStep* SkillCard::starStepFrom(int star) const {
    // Star 1 is at index 0. With five steps, stars 1 to 5 find one, while 0 and 6 give null.
    return star >= 1 && star <= std::ssize(upStarCost) ? &upStarCost[star - 1] : nullptr;
}

const CardGrade* SkillCard::grade(int grade) const {
    // No shift here, unlike the star steps, because grade 0 has an entry of its own.
    return grade >= 0 && grade < std::ssize(Stairs) ? &Stairs[grade] : nullptr;
}

Table<SkillCard> readSkillCards(const Json& file) {
    std::vector<SkillCard> cards;
    for (const auto& [id, json] : file["cards"].entries()) {
        const Json growth = file["growth"][json.get<std::string>("growth")];
        SkillCard& card = cards.emplace_back();
        card.id = id;
        readIdentity(card, json);
        readBattleRules(card, json);
        readBonds(card, json["Star"]);
        growth.read("upStarCost", card.upStarCost);
        card.Stairs = readGrades(json, growth);
    }
    return Table(std::move(cards));
}

} // namespace tables
