/*
 * Reads how a skill is shown: its movement, up to three effect cues and an optional arrow effect.
 * Some fields are read only when an earlier one calls for them, so the order in read matters. Once
 * the record is complete, checkChain tests that the effects needed by its kind are named.
 */
#include "tables/SkillPresentation.h"

namespace tables {

namespace {

using Kind = SkillPresentation::Kind;
using Move = SkillPresentation::Move;
using Place = SkillPresentation::Place;

// The phase is the prefix of each key: "atk" reads "atkEffect", "atkMusic", "atkEffectScale" and
// so on. A phase without keys gives a cue with an empty name, which the other functions take as no
// effect.
EffectCue readCue(const Json& json, const std::string& phase) {
    EffectCue cue;
    json.readOptional(phase + "Effect", cue.name);
    json.readOptional(phase + "Music", cue.music);
    json.readOptional(phase + "EffectAdd", cue.additive);
    json.readOptional(phase + "EffectIndex", cue.index);
    json.readOptional(phase + "EffectScale", cue.scale);
    json.readOptional(phase + "EffectOffset", cue.offset);
    return cue;
}

void readMove(SkillPresentation& record, const Json& json) {
    record.moveType = static_cast<Move>(json["moveType"].between(1, 6));
    // "movePos" has two forms: a cell number from 1 to 9 for the two cell moves, a point for
    // `FieldPoint`. For other moves it is not read.
    if (record.moveType == Move::OwnCell || record.moveType == Move::OpposingCell) {
        record.moveCell = json["movePos"].between(1, 9);
    } else if (record.moveType == Move::FieldPoint) {
        json.read("movePos", record.movePos);
    }
}

/// Each effect starts the next one through a frame event, so a missing link would stall the battle.
void checkChain(const SkillPresentation& record, const Json& json) {
    const bool shoots = record.skillType == Kind::Projectile || record.skillType == Kind::Beam;
    // A Direct skill may do without an attack effect only if it has no begin effect and does not
    // move as Melee.
    const bool waitsForAttackEffect =
        record.skillType == Kind::Direct && (!record.beginEffect.name.empty() || record.moveType == Move::Melee);
    json.require(!record.hurtEffect.name.empty(), "needs a hurtEffect");
    json.require(!shoots || !record.arrowEffect.empty(), "needs an arrowEffect");
    json.require(!waitsForAttackEffect || !record.atkEffect.name.empty(), "needs an atkEffect");
    json.require(!record.hurtDt || record.hurtCont >= 1, "hurtDt needs a hurtCont of 1 or more");
}

} // namespace

std::vector<std::string> SkillPresentation::effectNames() const {
    // Removes the empty names but not repeated ones, so an effect used in two phases is returned
    // twice.
    std::vector names{atkEffect.name, hurtEffect.name, beginEffect.name, arrowEffect};
    std::erase(names, "");
    return names;
}

SkillPresentation SkillPresentation::read(const Json& json) {
    SkillPresentation record;
    json.read("addE", record.addE);
    record.skillType = static_cast<Kind>(json["skillType"].between(1, 5));
    readMove(record, json);
    record.beginEffect = readCue(json, "begin");
    record.atkEffect = readCue(json, "atk");
    record.hurtEffect = readCue(json, "hurt");
    // The place is demanded only along with an attack effect, so the "atk" cue has to be read
    // before this.
    if (!record.atkEffect.name.empty()) record.atkEffectType = static_cast<Place>(json["atkEffectType"].between(1, 7));
    json.readOptional("arrowEffect", record.arrowEffect);
    json.readOptional("arrwoType", record.arrwoType);
    json.readOptional("arrwoMusic", record.arrwoMusic);
    json.readOptional("hurtCont", record.hurtCont);
    json.readOptional("hurtDt", record.hurtDt);
    // Comes last because it compares fields that are filled in throughout this function.
    checkChain(record, json);
    return record;
}

} // namespace tables
