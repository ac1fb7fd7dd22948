#pragma once

#include "tables/Json.h"

#include <string>
#include <vector>

namespace tables {

struct HeroTrial {
    int id = 0;
    int type = 0; ///< The protocol's trial type, which is also its formation type and its cooldown id.
    std::string name;
    std::string openMsg; ///< The days on which it opens.
    std::string msg;
    std::string award_show; ///< Shown while its picture is pressed.
    std::string pic;
    int enterNum = 0;               ///< Entries a day.
    int attackToken = 0;            ///< Stamina an attack.
    std::vector<int> enterTheGrade; ///< The player level that opens each difficulty.

    static HeroTrial read(const Json& json) {
        HeroTrial trial;
        json.read("type", trial.type);
        json.read("name", trial.name);
        json.read("openMsg", trial.openMsg);
        json.read("msg", trial.msg);
        json.read("award_show", trial.award_show);
        json.read("Pic", trial.pic);
        json.read("EnterNum", trial.enterNum);
        json.read("AttackToken", trial.attackToken);
        json.read("EnterTheGrade", trial.enterTheGrade);
        return trial;
    }
};

} // namespace tables
