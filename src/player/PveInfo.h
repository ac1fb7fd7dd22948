#pragma once

namespace player {

/// How far the campaign has come, as far as other features care. The campaign keeps it up to date.
struct PveInfo {
    int maxPveId = 0; ///< The total id of the furthest stage that may be entered.
    int progress = 0; ///< Within the stage entered last.
    int pveID = 0;    ///< The total id of the stage being played.
    int maxChapter = 0;
    int maxStasge = 0;
    int curChapter = 0;
    int curStasge = 0;
    int star = 0;
    bool isPass = false;

    /// Until then a level-up opens no popup, which would get in the tutorial's way.
    bool isPastOpeningStages() const { return maxPveId > 2 || (maxPveId == 2 && progress != 0); }
};

} // namespace player
