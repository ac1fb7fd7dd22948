#pragma once

#include "protocol/property.pb.h"
#include "tables/Json.h"

#include <map>
#include <string>

namespace tables {

using PropertyType = proto::property::PropertyType;

/// Reads an attribute by its name, such as "PHY_ATK"; `where` is blamed for a name that is none.
PropertyType parsePropertyType(const std::string& name, const Json& where);
PropertyType readPropertyType(const Json& json);

/// Reads an object whose keys are attribute names.
template <typename T>
std::map<PropertyType, T> readByProperty(const Json& json) {
    std::map<PropertyType, T> values;
    for (const auto& [name, value] : json.fields()) values[parsePropertyType(name, value)] = value.template as<T>();
    return values;
}

/// An addition to one attribute.
struct Bonus {
    PropertyType type = proto::property::PHY_ATK;
    double flat = 0;
    double percent = 0; ///< A fraction: 0.14 is +14%.
    std::string text;   ///< How gear and star skills describe it; otherwise empty.
};

} // namespace tables
