#pragma once

#include "tables/Table.h"

#include <string>
#include <string_view>

namespace tables {

/// A profile picture. Its id looks like a hero's, but the picture is its own.
struct Avatar {
    int id = 0;
    std::string res;

    static Avatar read(const Json& json) { return {.res = json.get<std::string>("res")}; }
};

/// The profile pictures that every player may choose from.
class Avatars {
public:
    static constexpr int kDefault = 600001;

    static Avatars read(const Json& json);

    const Table<Avatar>& all() const { return m_avatars; }
    /// The picture path of an avatar value as it travels in messages: an avatar id, or the name of a picture. Values
    /// come from other players, so one that is empty, holds "LV" or is not a plain word gives the default avatar.
    std::string getHeadPic(std::string_view value) const;

private:
    std::string pictureName(std::string_view value) const;

    Table<Avatar> m_avatars;
};

} // namespace tables
