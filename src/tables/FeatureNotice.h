#pragma once

#include "tables/Json.h"

#include <string>

namespace tables {

/// What the new-function popup says about a feature that has just opened.
struct FeatureNotice {
    int id = 0;    ///< The player level of a level-up notice; the function id of a function-open notice.
    int funId = 0; ///< The screen that the city opens when the player follows the notice; 0 for none.
    std::string funName;
    int funGrade = 0; ///< The player level at which the feature opens.
    std::string source;
    std::string msg;

    static FeatureNotice read(const Json& json) {
        FeatureNotice notice;
        json.read("funId", notice.funId);
        json.read("funName", notice.funName);
        json.read("funGrade", notice.funGrade);
        json.read("source", notice.source);
        json.read("msg", notice.msg);
        return notice;
    }

    std::string picture() const { return "newSource/newSource/mainUI/" + source; }
    /// The arena has no screen code: its guide leads the player there.
    bool startsArenaGuide() const { return funName == "竞技场"; }
};

} // namespace tables
