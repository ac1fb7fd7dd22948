#pragma once

#include "tables/Point.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tables {

/// Corrections for figures that were drawn facing the other way, at another size or off the centre of a card.
class FigureFixes {
public:
    static FigureFixes read(const Json& json);

    /// The figure behind a large-card variant: "luxifaLV3" is "luxifa". The lookups below don't apply this themselves.
    static std::string baseName(std::string_view figure);

    bool generalFlip(const std::string& figure) const;
    float generalScale(const std::string& figure) const;
    /// Where the figure stands in a card's figure frame.
    Point generalPoint(const std::string& figure) const;

private:
    std::vector<std::string> m_flipped;
    std::map<std::string, float> m_scales;
    std::map<std::string, Point> m_points;
    Point m_defaultPoint;
};

} // namespace tables
