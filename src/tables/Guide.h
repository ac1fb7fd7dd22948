#pragma once

#include "tables/Point.h"

#include <map>
#include <string>

namespace tables {

/// What one step of a tutorial guide or of an exploration talk shows.
struct GuideStep {
    float arrowsRotation = 0; ///< Of the finger, clockwise in degrees.
    Point notePos;            ///< From the lower left corner; a negative x counts from the right edge. See `position`.
    bool noteTurn = false;    ///< The talk box is mirrored.
    std::string note;         ///< Empty for no talk box.
    int recieveTalkId = 0;    ///< The story dialogue before the step; 0 for none.
    int completeTalkId = 0;   ///< The story dialogue after its tap; 0 for none.
    std::string name;         ///< The speaker.
    std::string general;      ///< The speaker's figure.

    static GuideStep read(const Json& json);

    /// Where the talk box goes, from the lower left corner of the screen.
    Point position(float screenWidth) const { return {notePos.x < 0 ? screenWidth + notePos.x : notePos.x, notePos.y}; }
};

/// A tutorial guide. Its script decides which step comes next, so the numbers may have gaps.
struct Guide {
    int id = 0;
    std::string name; ///< Never shown.
    std::map<int, GuideStep> steps;

    static Guide read(const Json& json);
};

} // namespace tables
