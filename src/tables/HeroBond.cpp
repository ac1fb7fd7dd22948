/*
 * Reads a bond whose effect is a list: the property first, then two numbers that fill the bonus.
 */
#include "tables/HeroBond.h"

namespace tables {

HeroBond HeroBond::read(const Json& json) {
    const Json effect = json["getPropValue"];
    return {json.get<std::string>("note"),
            {readPropertyType(effect.at(0)), effect.at(1).as<double>(), effect.at(2).as<double>(), ""},
            readPartners(json, "hreo_fetter"),
            readPartners(json, "skil_fetter")};
}

} // namespace tables
