/*
 * Reads awards from arrays, turning the kind's name into its enum value and requiring that the
 * name is known.
 */
#include "tables/Award.h"

namespace tables {

AwardType readAwardType(const Json& json) {
    AwardType type{};
    json.require(proto::award::AwardType_Parse(json.as<std::string>(), &type), "expected the name of an award kind");
    return type;
}

Award Award::read(const Json& json) {
    return {readAwardType(json.at(0)), json.at(1).as<int>(), json.at(2).as<std::int64_t>()};
}

} // namespace tables
