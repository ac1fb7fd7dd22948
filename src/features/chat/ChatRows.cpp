#include "features/chat/ChatRows.h"

#include <algorithm>

#include "core/Context.h"
#include "engine/TextBlock.h"
#include "features/chat/ChatTags.h"
#include "gui/Gui.h"
#include "tables/Emoticons.h"
#include "widgets/Decorations.h"

namespace chat {
namespace {

using namespace tag;

/// A text as wide as this or wider takes two lines.
constexpr float kLineWidth = 310;
constexpr float kTextSize = 20;
constexpr float kBubbleMargin = 40;
constexpr float kBubbleHeight = 60;
/// Where an own bubble ends, left of the head.
constexpr float kOwnBubbleEnd = -90;
/// Of a line of the label, and of the emoticon that stands in a code's blanks.
constexpr float kLineHeight = 25;
constexpr const char* kCodeBlanks = "    ";

} // namespace

std::optional<Code> findCode(const tables::Emoticons& emoticons, std::string_view text, std::size_t from) {
    for (std::size_t open = text.find('[', from); open != std::string_view::npos; open = text.find('[', open + 1)) {
        const std::size_t close = text.find(']', open + 1);
        if (close == std::string_view::npos) continue;
        const std::string code(text.substr(open, close - open + 1));
        if (const std::string* picture = emoticons.find(code)) return Code{open, code.size(), picture};
    }
    return std::nullopt;
}

float oneLineWidth(engine::Engine& engine, const std::string& text) {
    engine::TextStyle style;
    style.size = kTextSize;
    return engine::TextBlock(engine, text, style).size().width;
}

gui::Ref<gui::Widget> creatChatMsg(core::Context& context, const std::string& playerName, const std::string& name,
                                   int pic, const std::string& msg,
                                   const std::function<void(const gui::Ref<gui::Widget>& head)>& selectPlayer) {
    engine::Engine& engine = context.engine;
    const bool isOwn = name == playerName;
    const auto row = gui::load(engine, isOwn ? "newSource/myChatItem.json" : "newSource/otherChatItem.json");
    const auto head = row->get<gui::Image>(kHead);
    head->setImage(widgets::getHeadPic(context, std::to_string(pic)));
    head->setName(name);
    if (!isOwn) head->onTap([selectPlayer, head] { selectPlayer(head); });

    std::string text = isOwn ? msg : name + ": " + msg;
    const int lines = oneLineWidth(engine, text) >= kLineWidth ? 2 : 1;
    const auto bubble = row->get(kBubble);
    const auto label = row->get<gui::Label>(kText);
    const float blanks = oneLineWidth(engine, kCodeBlanks);
    // A picture stands in the blanks of its code, on the first line or, past the wrap, on the second.
    for (auto code = findCode(context.tables.phizDataInfo(), text); code;
         code = findCode(context.tables.phizDataInfo(), text, code->at + 4)) {
        const float before = oneLineWidth(engine, text.substr(0, code->at));
        const bool onFirstLine = before < kLineWidth;
        const auto picture = bubble->add<gui::Image>(*code->picture);
        picture->setSize(kLineHeight, kLineHeight);
        picture->setPosition(label->position().x + (onFirstLine ? before : before - kLineWidth) + blanks / 2,
                             lines == 1 ? 0 : (onFirstLine ? kLineHeight / 2 : -kLineHeight / 2));
        text.replace(code->at, code->length, kCodeBlanks);
    }
    label->setText(text);
    const float textWidth = std::min(oneLineWidth(engine, text), label->size().width);
    bubble->setSize(textWidth + kBubbleMargin, kBubbleHeight);
    if (isOwn) bubble->setX(kOwnBubbleEnd - textWidth - kBubbleMargin);
    return row;
}

} // namespace chat
