/*
 * Turns the JSON script of a battle into the messages that a server would otherwise send. The two
 * sides are read first, because they register the generals and hand cards under their ids; the
 * rounds then look up attackers, targets and bosses among these. While the steps are read in
 * order, a running count of hit points per unit is kept, so the script states only the change of
 * each hit. Dialogue ids are checked against the table handed in.
 */
#include "tables/OpeningBattle.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace tables {

namespace {

using namespace proto::battle;

constexpr int kCells = 9;
constexpr int kFullRage = 100;

void readGeneral(const Json& json, BattleGeneralGPB& general) {
    general.set_id(json.get<std::int64_t>("id"));
    general.set_pic(json.get<std::string>("pic"));
    general.set_name(json.get<std::string>("name"));
    general.set_generaltype(json.get<int>("generaltype"));
    general.set_soldiersgrade(json.get<int>("soldiersGrade"));
    general.set_soldierstype(json.get<int>("soldiersType"));
    general.set_star(json.get<int>("star"));
    general.set_maxhp(json.get<int>("maxHP"));
    // Without "currHP" the general starts at full health; the default is taken from the message,
    // so the maximum has to be set first.
    general.set_currhp(json.get("currHP", general.maxhp()));
    // Rage is held to 0 to 100 here and again in each target's "MP".
    general.set_initmp(json["initMP"].between(0, kFullRage));
    general.set_generalid(json.get("generalId", 0));
    if (json.has("initStar")) general.set_initstar(json.get<int>("initStar"));
    if (json.has("BossGrade")) general.set_bossgrade(json.get<int>("BossGrade"));
}

void readCard(const Json& json, BattleSkillCard& card) {
    card.set_id(json.get<std::int64_t>("id"));
    card.set_cardid(json.get<int>("cardId"));
    card.set_star(json.get<int>("star"));
    card.set_initstar(json.get<int>("initStar"));
    card.set_grade(json.get<int>("grade"));
    card.set_usepowernum(json.get<int>("usePowerNum"));
}

void readBuff(const Json& json, BattleBuffGPB& buff) {
    buff.set_effectid(json.get<int>("effectID"));
    buff.set_isnegative(json.get<bool>("isNegative"));
    buff.set_round(json.get<int>("round"));
}

BATTLEBEHAVTYPE readBehaviour(const Json& json) {
    BATTLEBEHAVTYPE behaviour{};
    // The generated parser accepts only the declared names of the enum, so a misspelt behaviour is
    // reported at its own place in the JSON.
    json.require(BATTLEBEHAVTYPE_Parse(json.as<std::string>(), &behaviour), "expected the name of a behaviour");
    return behaviour;
}

/// The number n of a key "round_" + n, from 1.
int roundNumber(std::string_view key, const Json& row) {
    constexpr std::string_view kPrefix = "round_";
    int number = 0;
    const char* const end = key.data() + key.size();
    // The whole rest of the key has to be digits: "round_12" gives 12, while "round_3x" stops
    // before the end and is refused. A number too large for int leaves `number` at 0, which the
    // last condition refuses as well.
    const bool isRound = key.starts_with(kPrefix) && key.size() > kPrefix.size() &&
                         std::from_chars(key.data() + kPrefix.size(), end, number).ptr == end && number >= 1;
    row.require(isRound, "expected a key \"round_\" and a round number from 1");
    return number;
}

/// Reads the script and fills in what follows from it: sides, round indexes and the hit points after each step.
class ScriptReader {
public:
    // Keeps a reference to the table, which therefore has to outlive the reader.
    explicit ScriptReader(const Table<BattleDialogue>& dialogues) : m_dialogues(dialogues) {}

    // Serves for one script per reader: units and rounds pile up in the members, and the result is
    // moved out at the end. Both sides have to be read before the rounds, as steps may name units
    // of either side.
    OpeningBattle read(const Json& json) {
        readSide(json["one"], *m_battle.record.mutable_one());
        readSide(json["two"], *m_battle.record.mutable_two());
        m_battle.generalBeginDialogueId = dialogue(json, "generalBeginDialogueId");
        m_battle.skillcardBeginDialogueId = dialogue(json, "skillcardBeginDialogueId");
        // readRound runs before its result is appended, so during the call the size of `rounds` is
        // the index of the round being read.
        for (const Json& round : json["rounds"].items()) m_battle.rounds.push_back(readRound(round));
        if (json.has("roundDialogue")) {
            for (const auto& [key, row] : json["roundDialogue"].fields()) {
                m_battle.roundDialogue[roundNumber(key, row)] = {dialogue(row, "beginDialogue"),
                                                                 dialogue(row, "endDialogue")};
            }
        }
        json.read("result", m_battle.result);
        json.require(!m_battle.rounds.empty() && !m_battle.result.empty(), "expected rounds and closing lines");
        // A member is not moved implicitly on return; without std::move the whole battle would be
        // copied.
        return std::move(m_battle);
    }

private:
    // What the steps need to know of a general or a hand card. Hit points change as the script is
    // read and stay 0 for a card.
    struct Unit {
        std::int64_t roleId = 0;
        bool isCard = false;
        int hitPoints = 0;
    };

    void readSide(const Json& json, BattleLineupGPB& side) {
        side.set_name(json.get<std::string>("name"));
        side.set_grade(json.get<int>("grade"));
        side.set_roleid(json.get<std::int64_t>("roleId"));
        side.set_state(json.get<int>("state"));
        side.set_powervalue(json.get<int>("powerValue"));
        side.set_maxpowervalue(json.get<int>("maxPowerValue"));
        for (const Json& general : json["location"].items()) place(general, side);
        for (const Json& card : json["skillCard"].items()) {
            readCard(card, *side.add_skillcard());
            // Cards share one id space with the generals of both sides, so that an attacker id
            // alone tells which of them acts.
            addUnit(card["id"], {.roleId = side.roleid(), .isCard = true});
        }
    }

    void place(const Json& json, BattleLineupGPB& side) {
        BattleLocation& placement = *side.add_location();
        placement.set_location(json["location"].between(1, kCells));
        readGeneral(json, *placement.mutable_battlegeneral());
        // The count starts from the hit points just read, so readGeneral has to come before this.
        addUnit(json["id"], {.roleId = side.roleid(), .hitPoints = placement.battlegeneral().currhp()});
        if (json.get("isBoss", false)) m_battle.bosses.insert(placement.battlegeneral().id());
    }

    ScriptedRound readRound(const Json& json) {
        ScriptedRound round;
        json.readOptional("bossComeIn", round.bossComeIn);
        // A round may lack an arriving boss, but one that is named must have been marked "isBoss"
        // in a lineup.
        json.require(!round.bossComeIn || m_battle.bosses.contains(*round.bossComeIn), "\"bossComeIn\" is no boss");
        for (const Json& step : json["steps"].items()) {
            round.steps.push_back({readStep(step), dialogue(step, "dialogueId"), dialogue(step, "skillDialogueId")});
        }
        json.require(!round.steps.empty(), "expected at least one step");
        return round;
    }

    BattleStepGPB readStep(const Json& json) {
        // An attacker may be a general or a hand card; its side and kind are taken from the
        // lineup, not from the step.
        const Unit& attacker = unit(json["attackerId"]);
        BattleStepGPB step;
        step.set_attackerid(json.get<std::int64_t>("attackerId"));
        step.set_roleid(attacker.roleId);
        step.set_iscard(attacker.isCard);
        step.set_isanger(json.get("isAnger", false));
        step.set_morale(json.get("morale", 0));
        step.set_behavtype(json.has("behavtype") ? readBehaviour(json["behavtype"]) : normal);
        step.set_skillimg(json.get<int>("skillImg"));
        // Counts from 0: steps of the first round get 0, although dialogue rows for that round use
        // the key "round_1".
        step.set_roundindex(static_cast<int>(m_battle.rounds.size()));
        for (const Json& target : json["target"].items()) readTarget(target, *step.add_target());
        json.require(step.target_size() > 0, "expected at least one target");
        // Each presentation is listed once, in the order of first use, however many steps share
        // it.
        if (std::ranges::count(m_battle.record.pics(), step.skillimg()) == 0) m_battle.record.add_pics(step.skillimg());
        return step;
    }

    void readTarget(const Json& json, BattleTargetGPB& target) {
        // Has to be a reference, since the new hit points are stored for later steps that hit the
        // same general.
        Unit& general = unit(json["generalId"]);
        json["generalId"].require(!general.isCard, "names a hand card");
        target.set_generalid(json.get<std::int64_t>("generalId"));
        target.set_roleid(general.roleId);
        target.set_upsoldier(json.get<int>("upSoldier"));
        // "upSoldier" is a signed change and the total stops at 0: a general with 500 who takes
        // -200 is left with 300, and a further -400 leaves 0 rather than -100. The message carries
        // both the change and the result.
        general.hitPoints = std::max(0, general.hitPoints - target.upsoldier());
        target.set_soldier(general.hitPoints);
        target.set_mp(json["MP"].between(0, kFullRage));
        target.add_behavtype(json.has("behavtype") ? readBehaviour(json["behavtype"]) : normal);
        if (!json.has("buff")) return;
        for (const Json& buff : json["buff"].items()) readBuff(buff, *target.add_buff());
    }

    void addUnit(const Json& id, Unit unit) {
        // emplace leaves an existing entry alone and returns false in `second`, which is how a
        // duplicate id is noticed.
        id.require(m_units.emplace(id.as<std::int64_t>(), unit).second, "another general or card has this id");
    }

    // Hands out a reference into the map. It stays valid when other units are added, because
    // std::map does not move its elements.
    Unit& unit(const Json& id) {
        const auto found = m_units.find(id.as<std::int64_t>());
        id.require(found != m_units.end(), "names no general or hand card");
        return found->second;
    }

    // Reads an optional dialogue id. An absent field and an explicit 0 both mean none and skip the
    // lookup; other values must be in the table.
    int dialogue(const Json& json, std::string_view field) const {
        const int id = json.get(field, 0);
        if (id != 0) json[field].require(m_dialogues.find(id) != nullptr, "names no battle dialogue");
        return id;
    }

    const Table<BattleDialogue>& m_dialogues;
    OpeningBattle m_battle;
    std::map<std::int64_t, Unit> m_units;
};

} // namespace

// Returns a copy, so a round without a row yields two zeros and callers need no null check.
RoundDialogue OpeningBattle::dialoguesOf(int number) const {
    const auto found = roundDialogue.find(number);
    return found != roundDialogue.end() ? found->second : RoundDialogue{};
}

OpeningBattle OpeningBattle::read(const Json& json, const Table<BattleDialogue>& dialogues) {
    return ScriptReader(dialogues).read(json);
}

} // namespace tables
