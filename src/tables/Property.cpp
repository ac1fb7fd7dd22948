/*
 * Resolves attribute names through the parser that protobuf generates, which wants the declared
 * spelling, case included.
 */
#include "tables/Property.h"

namespace tables {

PropertyType parsePropertyType(const std::string& name, const Json& where) {
    PropertyType type{};
    where.require(proto::property::PropertyType_Parse(name, &type), "expected the name of an attribute");
    return type;
}

PropertyType readPropertyType(const Json& json) {
    return parsePropertyType(json.as<std::string>(), json);
}

} // namespace tables
