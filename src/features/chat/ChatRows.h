#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "gui/Widget.h"

namespace core {
struct Context;
}

namespace engine {
class Engine;
struct TextStyle;
} // namespace engine

namespace tables {
struct Emoticons;
}

namespace chat {

/// An emoticon code found in a text: where its "[" stands, how long it is, and its picture.
struct Code {
    std::size_t at = 0;
    std::size_t length = 0;
    const std::string* picture = nullptr;
};

/// The first code at or after `from`. A "[" that opens no code is plain text, and the search goes on after it.
std::optional<Code> findCode(const tables::Emoticons& emoticons, std::string_view text, std::size_t from = 0);

/// What a row's text holds in place of a code: no-break blanks at least as wide as its picture. A space sets them
/// apart from the text on either side, so that a line wraps before or after them, never through them.
std::string codeBlanks(engine::Engine& engine, const engine::TextStyle& style);

/// A row of the chat list: the player's own, whose head stands on the right, or another player's, whose head opens
/// what can be done with the speaker through `selectPlayer`.
gui::Ref<gui::Widget> creatChatMsg(core::Context& context, const std::string& playerName, const std::string& name,
                                   int pic, const std::string& msg,
                                   const std::function<void(const gui::Ref<gui::Widget>& head)>& selectPlayer);

} // namespace chat
