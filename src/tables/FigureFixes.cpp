/*
 * Loads the corrections by figure name and answers lookups on them. A figure without an entry is
 * not flipped, keeps scale 1 and stands at the file's default point.
 */
#include "tables/FigureFixes.h"

#include <algorithm>

namespace tables {

FigureFixes FigureFixes::read(const Json& json) {
    FigureFixes fixes;
    json.read("generalFlip", fixes.m_flipped);
    json.read("generalScale", fixes.m_scales);
    json.read("generalPoint", fixes.m_points);
    json.read("defaultPoint", fixes.m_defaultPoint);
    return fixes;
}

std::string FigureFixes::baseName(std::string_view figure) {
    constexpr std::size_t kSuffixLength = 3;
    // "LV" may stand anywhere in the name, but the cut is at the end. The minimum matters for the
    // bare name "LV": removing three characters from a view of two is undefined.
    if (figure.find("LV") != std::string_view::npos) figure.remove_suffix(std::min(kSuffixLength, figure.size()));
    return std::string(figure);
}

bool FigureFixes::generalFlip(const std::string& figure) const {
    return std::ranges::find(m_flipped, figure) != m_flipped.end();
}

float FigureFixes::generalScale(const std::string& figure) const {
    const auto found = m_scales.find(figure);
    return found != m_scales.end() ? found->second : 1;
}

Point FigureFixes::generalPoint(const std::string& figure) const {
    const auto found = m_points.find(figure);
    return found != m_points.end() ? found->second : m_defaultPoint;
}

} // namespace tables
