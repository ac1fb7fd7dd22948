/*
 * Reads a class record in which all five fields are required and `responseType` is written as a
 * Role's number.
 */
#include "tables/HeroClass.h"

namespace tables {

HeroClass HeroClass::read(const Json& json) {
    HeroClass heroClass;
    json.read("pic", heroClass.pic);
    json.read("typeCode", heroClass.typeCode);
    json.read("responseType", heroClass.responseType);
    json.read("response", heroClass.response);
    json.read("responseImg", heroClass.responseImg);
    return heroClass;
}

} // namespace tables
