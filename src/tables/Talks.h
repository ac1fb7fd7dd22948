#pragma once

#include "tables/Guide.h"

#include <map>
#include <span>
#include <string>
#include <vector>

namespace tables {

enum class TalkMoment { OnEntering = 1, AfterAdvancing = 2, AfterWinning = 3 };

/// The conversations that the stage screen plays while the player explores.
class Talks {
public:
    static Talks read(const Json& json);

    /// The steps to show, in order; none unless a talk is set for exactly this star count.
    std::span<const GuideStep> script(int totalStageId, int stars, TalkMoment moment) const;

    auto begin() const { return m_scripts.begin(); }
    auto end() const { return m_scripts.end(); }

private:
    std::map<std::string, std::vector<GuideStep>> m_scripts;
};

} // namespace tables
