/*
 * Loads the profile pictures and turns avatar values from messages into picture paths. A value is
 * first checked for usable characters, then looked up as an id, and otherwise taken as a picture
 * name.
 */
#include "tables/Avatars.h"

#include <algorithm>
#include <charconv>

namespace tables {

namespace {

bool isWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

bool isUsable(std::string_view value) {
    // The allowed characters include no slash or dot, so a value cannot change the folder of the
    // path.
    return !value.empty() && value.find("LV") == std::string_view::npos && std::ranges::all_of(value, isWordCharacter);
}

} // namespace

Avatars Avatars::read(const Json& json) {
    Avatars avatars;
    avatars.m_avatars = Table<Avatar>::read(json);
    // `pictureName` falls back on this record, so it must exist from the start.
    json.require(avatars.m_avatars.find(kDefault) != nullptr, "the default avatar is missing");
    return avatars;
}

std::string Avatars::getHeadPic(std::string_view value) const {
    return "newSource/newSource/upViewsrc/pic_" + pictureName(value) + ".png";
}

std::string Avatars::pictureName(std::string_view value) const {
    if (!isUsable(value)) return m_avatars.at(kDefault).res;
    // Avatar ids are compared as numbers; any other value names a picture of its own.
    int id = 0;
    const char* end = value.data() + value.size();
    // The whole value must be a number: `600001x` stays a name, as does a number too large for an
    // int.
    if (const auto [last, error] = std::from_chars(value.data(), end, id); error == std::errc{} && last == end) {
        if (const Avatar* avatar = m_avatars.find(id)) return avatar->res;
    }
    return std::string(value);
}

} // namespace tables
