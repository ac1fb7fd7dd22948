#pragma once

#include "tables/Json.h"

#include <string_view>
#include <vector>

namespace tables {

/// A hero or skill card with its star: what a bond asks for at least, or what stands in a formation.
struct Partner {
    int templateId = 0;
    int star = 0;

    bool operator==(const Partner&) const = default;
};

/// Reads an optional field that is a flat list of pairs; a number left over is ignored.
std::vector<Partner> readPartners(const Json& record, std::string_view field);

} // namespace tables
