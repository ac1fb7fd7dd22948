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

/// The one-line width of a text's beginning, as it grows: its widest line, line feeds breaking it.
class Measure {
public:
    explicit Measure(engine::Engine& engine) : m_engine(engine) {}

    float upTo(const std::string& text, std::size_t end) {
        const std::string_view piece = std::string_view(text).substr(m_end, end - m_end);
        m_end = end;
        const std::size_t firstBreak = piece.find('\n');
        if (firstBreak == std::string_view::npos) {
            m_last += width(piece);
        } else {
            const std::size_t lastBreak = piece.rfind('\n');
            m_widest = std::max({m_widest, m_last + width(piece.substr(0, firstBreak)),
                                 width(piece.substr(firstBreak + 1, lastBreak - firstBreak))});
            m_last = width(piece.substr(lastBreak + 1));
        }
        return std::max(m_widest, m_last);
    }
    /// Goes on after something of that width.
    void skip(std::size_t end, float width) {
        m_end = end;
        m_last += width;
    }

private:
    float width(std::string_view piece) { return piece.empty() ? 0 : oneLineWidth(m_engine, std::string(piece)); }

    engine::Engine& m_engine;
    std::size_t m_end = 0;
    float m_widest = 0;
    float m_last = 0;
};

} // namespace

std::optional<Code> findCode(const tables::Emoticons& emoticons, std::string_view text, std::size_t from) {
    // A "]" further away than the longest code closes none: the search stays near each "[", however long the text.
    std::size_t longest = 0;
    for (const auto& [code, picture] : emoticons.pictures) longest = std::max(longest, code.size());
    for (std::size_t open = text.find('[', from); open != std::string_view::npos; open = text.find('[', open + 1)) {
        const std::string_view near = text.substr(open, longest);
        const std::size_t close = near.find(']', 1);
        if (close == std::string_view::npos) continue;
        const std::string code(near.substr(0, close + 1));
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
    // A picture stands in the blanks of its code, on the first line or, past the wrap, on the second. The text before
    // it is measured piece by piece, so that a long text of many codes costs no more than its length.
    Measure measured{engine};
    for (auto code = findCode(context.tables.phizDataInfo(), text); code;
         code = findCode(context.tables.phizDataInfo(), text, code->at + 4)) {
        const float before = measured.upTo(text, code->at);
        const bool onFirstLine = before < kLineWidth;
        const auto picture = bubble->add<gui::Image>(*code->picture);
        picture->setSize(kLineHeight, kLineHeight);
        picture->setPosition(label->position().x + (onFirstLine ? before : before - kLineWidth) + blanks / 2,
                             lines == 1 ? 0 : (onFirstLine ? kLineHeight / 2 : -kLineHeight / 2));
        text.replace(code->at, code->length, kCodeBlanks);
        measured.skip(code->at + 4, blanks);
    }
    label->setText(text);
    const float textWidth = std::min(oneLineWidth(engine, text), label->size().width);
    bubble->setSize(textWidth + kBubbleMargin, kBubbleHeight);
    if (isOwn) bubble->setX(kOwnBubbleEnd - textWidth - kBubbleMargin);
    return row;
}

} // namespace chat
