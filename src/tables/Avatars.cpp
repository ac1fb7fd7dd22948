#include "tables/Avatars.h"

#include <algorithm>

namespace tables {

namespace {

bool isWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

bool isUsable(std::string_view value) {
    return !value.empty() && value.find("LV") == std::string_view::npos && std::ranges::all_of(value, isWordCharacter);
}

} // namespace

Avatars Avatars::read(const Json& json) {
    Avatars avatars;
    avatars.m_avatars = Table<Avatar>::read(json);
    json.require(avatars.m_avatars.find(kDefault) != nullptr, "the default avatar is missing");
    return avatars;
}

std::string Avatars::getHeadPic(std::string_view value) const {
    return "newSource/newSource/upViewsrc/pic_" + pictureName(value) + ".png";
}

std::string Avatars::pictureName(std::string_view value) const {
    if (!isUsable(value)) return m_avatars.at(kDefault).res;
    for (const Avatar& avatar : m_avatars) {
        if (std::to_string(avatar.id) == value) return avatar.res;
    }
    return std::string(value);
}

} // namespace tables
