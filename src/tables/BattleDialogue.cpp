/*
 * Reads a dialogue line, where the presence of `generalId` alone picks the speaker's form: with
 * it, `generalPic` and `camp` are not read.
 */
#include "tables/BattleDialogue.h"

namespace tables {

BattleDialogue BattleDialogue::read(const Json& json) {
    BattleDialogue line;
    json.read("nextId", line.nextId);
    line.isNpc = json.has("generalId");
    if (line.isNpc) {
        json.read("generalId", line.generalId);
    } else {
        json.read("generalPic", line.generalPic);
        json.read("camp", line.camp);
    }
    json.read("isAuto", line.isAuto);
    json.read("msg", line.msg);
    return line;
}

} // namespace tables
