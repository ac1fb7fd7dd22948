#include "features/chat/ChatRows.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "base/Utf8.h"
#include "core/Context.h"
#include "engine/TextBlock.h"
#include "features/chat/ChatTags.h"
#include "gui/Gui.h"
#include "tables/Emoticons.h"
#include "widgets/Decorations.h"

namespace chat {
namespace {

using namespace tag;

constexpr float kBubbleMargin = 40;
/// A bubble of one or two lines; more lines make it taller by what they need.
constexpr float kBubbleHeight = 60;
constexpr float kBubblePadding = 20;
/// Between the bubble and the next row.
constexpr float kRowMargin = 40;
/// Where an own bubble begins, less its text's width: it ends left of the head and grows leftward from it.
constexpr float kOwnBubbleX = -150;
/// Of the emoticon that stands in a code's blanks.
constexpr float kPictureSize = 25;
constexpr std::string_view kNoBreakBlank = "\u00a0";

/// A picture and the character of the text at which the no-break blanks under it begin.
struct Placed {
    std::size_t character = 0;
    gui::Ref<gui::Image> picture;
};

/// Puts each picture over its blanks as the label laid them out, on whatever line the wrap left them.
void placeOverBlanks(const gui::Label& label, const std::vector<Placed>& pictures, std::size_t blankCount) {
    const engine::TextBlock& block = label.textBlock();
    const auto& lines = block.lines();
    const auto& advances = block.advances();
    const float lineHeight = block.style().lineHeight * block.style().size;
    const gui::Rect box = label.boundsInParent();
    const float top = box.top() - (box.height - static_cast<float>(lines.size()) * lineHeight) *
                                      engine::leadingShare(block.style().verticalAlign);
    std::size_t line = 0;
    std::size_t pen = lines.front().begin;
    float x = 0;
    for (const auto& [character, picture] : pictures) {
        while (line + 1 < lines.size() && lines[line + 1].begin <= character) {
            pen = lines[++line].begin;
            x = 0;
        }
        for (; pen < character; ++pen) x += advances[pen];
        float blanks = 0;
        for (std::size_t i = character; i < character + blankCount; ++i) blanks += advances[i];
        const float indent = (box.width - lines[line].width) * engine::leadingShare(block.style().align);
        picture->setPosition(box.x + indent + x + blanks / 2, top - lineHeight * (static_cast<float>(line) + 0.5f));
    }
}

} // namespace

std::string codeBlanks(engine::Engine& engine, const engine::TextStyle& style) {
    const float blank = engine::TextBlock(engine, std::string(kNoBreakBlank), style).advances().front();
    const auto count = static_cast<std::size_t>(std::ceil(kPictureSize / std::max(blank, 1.f)));
    std::string blanks;
    for (std::size_t i = 0; i < count; ++i) blanks += kNoBreakBlank;
    return blanks;
}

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

gui::Ref<gui::Widget> creatChatMsg(core::Context& context, const std::string& playerName, const std::string& name,
                                   int pic, const std::string& msg,
                                   const std::function<void(const gui::Ref<gui::Widget>& head)>& selectPlayer) {
    engine::Engine& engine = context.engine;
    const bool isOwn = name == playerName;
    const auto row = gui::load(engine, isOwn ? "newSource/myChatItem.json" : "newSource/otherChatItem.json");
    const auto head = row->get<gui::Image>(kHead);
    head->setImage(widgets::getHeadPic(context, std::to_string(pic)));
    head->setName(name);
    if (!isOwn) head->onClick([selectPlayer, head] { selectPlayer(head); });

    const std::string said = isOwn ? msg : name + ": " + msg;
    const auto bubble = row->get(kBubble);
    const auto label = row->get<gui::Label>(kText);
    // Each code gives way to its blanks, set apart by a space from the text on either side, and its picture is laid
    // over them once the label has wrapped the text.
    std::string blanks; // measured at the first code: most rows have none
    std::size_t blankCount = 0;
    std::string text;
    std::size_t characters = 0;
    const auto setApart = [&text, &characters] {
        if (text.empty() || text.back() == ' ' || text.back() == '\n') return;
        text += ' ';
        ++characters;
    };
    std::vector<Placed> pictures;
    std::size_t rest = 0;
    for (auto code = findCode(context.tables.phizDataInfo(), said); code;
         code = findCode(context.tables.phizDataInfo(), said, rest)) {
        const std::string_view before = std::string_view(said).substr(rest, code->at - rest);
        text.append(before);
        characters += base::utf8::length(before);
        setApart();
        if (blanks.empty()) {
            blanks = codeBlanks(engine, label->style());
            blankCount = base::utf8::length(blanks);
        }
        const auto picture = bubble->add<gui::Image>(*code->picture);
        picture->setSize(kPictureSize, kPictureSize);
        pictures.push_back({characters, picture});
        text.append(blanks);
        characters += blankCount;
        rest = code->at + code->length;
        if (rest < said.size() && said[rest] != ' ' && said[rest] != '\n') setApart();
    }
    text.append(std::string_view(said).substr(rest));
    label->setText(std::move(text));
    placeOverBlanks(*label, pictures, blankCount);
    // Measured on one line: a text that wraps takes the label's whole width.
    const auto& advances = label->textBlock().advances();
    const float textWidth = std::min(std::accumulate(advances.begin(), advances.end(), 0.f), label->size().width);
    const float bubbleHeight = std::max(kBubbleHeight, label->textSize().height + kBubblePadding);
    bubble->setSize(textWidth + kBubbleMargin, bubbleHeight);
    row->setSize(row->size().width, std::max(row->size().height, bubbleHeight + kRowMargin));
    // The widest lines would take the rim past the row's end, which the list cuts.
    if (isOwn) bubble->setX(std::max(kOwnBubbleX - textWidth, -row->size().width));
    return row;
}

} // namespace chat
