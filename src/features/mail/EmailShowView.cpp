/*
 * Draws one mail in a scrolling view: text on top, sender below it, and the attachments at the
 * bottom. The heights are worked out first, because everything is placed from the bottom up.
 * Currencies share a line and other awards fill a grid. A skill card needs details from the
 * server, so its cell is kept free and filled when the reply arrives; replies are matched to cells
 * by their order alone. Taking the attachments sends a request, and attachmentsTaken then hides
 * the button.
 */
#include "features/mail/EmailShowView.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/BackKey.h"
#include "core/Context.h"
#include "features/mail/EmailShowTags.h"
#include "gui/Gui.h"
#include "protocol/ah.pb.h"
#include "protocol/email.pb.h"
#include "protocol/transcode.pb.h"
#include "widgets/AwardIcons.h"
#include "widgets/Decorations.h"

namespace mail {
namespace {

using namespace show::tag;
using namespace proto::award;

constexpr int kAttachmentHeader = 4000721;
constexpr float kFontSize = 20;
constexpr float kTextMargin = 10;
constexpr float kTextGap = 50;
constexpr float kCurrencyDrop = 40;
constexpr float kHeaderHeight = 30;
constexpr float kCurrencyStep = 160;
constexpr float kIconScale = 0.9f;
constexpr float kGroundWidth = 342;
constexpr float kContentWidth = 340;
constexpr float kGroundRim = 45;
constexpr engine::Color kInk = engine::Color::rgb(0x5a3418);
constexpr engine::Color kHeadingInk = engine::Color::rgb(0x8e2026);
constexpr const char* kDiamondIcon = "newSource/newSource/commonResIcon/commonResIcon_diamond_80.png";
constexpr const char* kGoldIcon = "newSource/newSource/commonResIcon/commonResIcon_gold_80.png";

// These two go on the currency line and take no grid cell. The names do not match the pictures:
// GOLD is drawn with the diamond icon and SILVER with the gold one.
bool isCurrency(int type) {
    return type == GOLD || type == SILVER;
}

/// Of the ground under the currency line and the grid: 80 a row of cells, 45 of rim, 40 more with a currency line.
float groundHeight(const std::vector<player::PlayerEmail::Attachment>& attachments) {
    // Rows are rounded up, so one cell over a full row adds a row. A mail with nothing but
    // currency has no rows and gets 45 + 40 = 85. The count must follow the same rule as the loop
    // in addAttachments, or the ground and the grid drift apart.
    const auto cells = std::ranges::count_if(attachments, [](const auto& line) { return !isCurrency(line.type); });
    const bool hasCurrency = static_cast<std::size_t>(cells) < attachments.size();
    const auto rows = static_cast<float>((cells + EmailShowView::kCellsPerRow - 1) / EmailShowView::kCellsPerRow);
    return EmailShowView::kRowStep * rows + kGroundRim + (hasCurrency ? kCurrencyDrop : 0);
}

/// The mail's own line breaks are written "\n;".
std::string withLineBreaks(std::string_view text) {
    // Three characters in the text: a backslash, the letter n and a semicolon. A real line break
    // in the mail is copied like any other character, and so is a backslash that starts something
    // else. Near the end substr returns a shorter piece, which cannot match.
    constexpr std::string_view kBreak = "\\n;";
    std::string broken;
    broken.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (text.substr(at, kBreak.size()) == kBreak) {
            broken += '\n';
            at += kBreak.size();
        } else {
            broken += text[at++];
        }
    }
    return broken;
}

/// A left-aligned label in the parent, wrapped at the width unless it is 0.
gui::Ref<gui::Label> horizontalSpacingANDverticalSpacing(gui::Widget& parent, std::string text, float fontSize,
                                                         float lineWidth, engine::Color color) {
    engine::TextStyle style;
    style.size = fontSize;
    style.color = color;
    style.wrapWidth = lineWidth;
    style.align = engine::Align::Left;
    return parent.add<gui::Label>(std::move(text), style);
}

} // namespace

// Closing is left to the caller's callback; the view does not remove itself. If the id is not
// among the mails, the buttons are bound but nothing is filled in and no mail is marked as read.
EmailShowView::EmailShowView(engine::Engine& engine, core::Context& context, player::Emails& emails, player::Id id,
                             bool hasAdjunct, std::function<void()> closeBtn)
    : Popup(engine, "newSource/newEmailShow.json"),
      m_context(context),
      m_id(id),
      m_hasAdjunct(hasAdjunct),
      m_scroll(get<gui::ScrollView>(kContent)) {
    get(kClose)->onClick([closeBtn = std::move(closeBtn)] { closeBtn(); });
    core::backTaps(*this, {get(kClose)});
    get(kTake)->onClick([this] {
        proto::email::CTSGetAdjunct request;
        request.set_id(m_id);
        m_context.socket.send(proto::code::EMAIL_GET_ADJUNCT, request);
    });
    const auto found = emails.byId().find(id);
    if (found == emails.byId().end()) return;
    initFun(found->second);
    emails.markRead(id);
}

void EmailShowView::initFun(const player::PlayerEmail& mail) {
    setTextOf(kMailTitle, mail.tite);
    const float width = kContentWidth;
    const gui::Ref<gui::Widget> content = m_scroll->content();
    const auto text = horizontalSpacingANDverticalSpacing(*content, withLineBreaks(mail.content.value_or("")),
                                                          kFontSize, m_scroll->size().width - kTextMargin, kInk);
    text->setName(kText);
    // The gap under the text leaves room for the sender's line.
    const float textBlock = text->textSize().height + kTextGap;

    // The attachments take their room whenever they are known, drawn or not.
    const float attachmentArea = mail.award.empty() ? 0 : kHeaderHeight + groundHeight(mail.award);
    // The content is never lower than the view, so a short mail still starts at the top. With a
    // view of 300, a text block of 150 and no attachments give 300; a text block of 250 over an
    // attachment area of 115 makes 365 and gives 375.
    const float height = textBlock + attachmentArea < m_scroll->size().height ? m_scroll->size().height
                                                                              : textBlock + attachmentArea + 10;
    m_scroll->setContentSize({width, height});

    // The anchor is the top left corner, so a longer text grows downwards from the top edge.
    text->setAnchor({0, 1});
    text->setPosition(kTextMargin / 2, height - 4);
    engine::TextStyle rightAligned = text->style();
    // The style is copied from the text, so the wrap width must be cleared for the sender to stay
    // on one line.
    rightAligned.wrapWidth = 0;
    rightAligned.align = engine::Align::Right;
    const auto sender = content->add<gui::Label>(mail.sender, rightAligned);
    sender->setName(kSenderName);
    sender->setAnchor({1, 0});
    // Anchored by its bottom right corner just above the attachment area, so it keeps clear of the
    // attachments however long the text is.
    sender->setPosition(width - kTextMargin, attachmentArea + 8);
    const auto rule = content->add<gui::Image>("newSource/newSource/publicSource/img_4.png");
    rule->setSize(width - kTextMargin, 12);
    rule->setPosition(width / 2, 6);

    // Both are needed: the caller's flag and a list that is not empty. With the flag off the
    // awards are neither drawn nor asked about, and the button is hidden as well as closed to
    // touches.
    const bool shows = m_hasAdjunct && !mail.award.empty();
    get(kTake)->setVisible(shows);
    get(kTake)->setTouchable(shows);
    if (shows) addAttachments(mail, attachmentArea);
}

// The container's origin lies on the upper edge of the attachment area, so everything in it is
// placed at negative heights, counted down from there.
void EmailShowView::addAttachments(const player::PlayerEmail& mail, float top) {
    const float width = kContentWidth;
    m_awardItem = m_scroll->content()->add<gui::Widget>();
    m_awardItem->setName(kAttachments);
    m_awardItem->setPosition(0, top);

    // Finds the first line of each currency. A second line of the same type would not be drawn, as
    // the grid loop skips currencies.
    const auto diamonds = std::ranges::find_if(mail.award, [](const auto& line) { return line.type == GOLD; });
    const auto gold = std::ranges::find_if(mail.award, [](const auto& line) { return line.type == SILVER; });
    const bool hasCurrencyLine = diamonds != mail.award.end() || gold != mail.award.end();
    // The same 40 that groundHeight adds for a currency line, here moving the grid down below it.
    const float move = hasCurrencyLine ? -kCurrencyDrop : 0;

    const auto ground = m_awardItem->add<gui::Image>("newSource/newSource/commonUIRes/BgImg67.png");
    ground->setSlices({14, 14, 14, 14});
    ground->setSize(kGroundWidth, groundHeight(mail.award));
    ground->setAnchor({0.5f, 1});
    ground->setPosition(width / 2, -kHeaderHeight);

    const auto header = horizontalSpacingANDverticalSpacing(
        *m_awardItem, m_context.texts.getbyKey(kAttachmentHeader) + ":", kFontSize, 0, kHeadingInk);
    header->setAnchor({0, 0.5f});
    header->setPosition(12, -kHeaderHeight / 2);
    const auto bar = m_awardItem->add<gui::Image>("newSource/newSource/vip/bar3.png");
    bar->setPosition(width / 2, -kHeaderHeight + 2);

    // The first currency found stands at 40 and a second at 200, diamonds before gold. A mail with
    // gold alone has it at 40, with no gap on the left.
    float currencyX = 40;
    for (const auto line : {diamonds, gold}) {
        if (line == mail.award.end()) continue;
        const auto icon = m_awardItem->add<gui::Image>(line->type == GOLD ? kDiamondIcon : kGoldIcon);
        icon->setPosition(currencyX, -kHeaderHeight - kCurrencyDrop / 2 - 4);
        const auto amount =
            horizontalSpacingANDverticalSpacing(*m_awardItem, fmt::format("X {}", line->value), kFontSize, 0, kInk);
        amount->setAnchor({0, 0.5f});
        amount->setPosition(currencyX + 26, icon->position().y);
        currencyX += kCurrencyStep;
    }

    // Comes to -34 without a currency line and -74 with one. It is kept in a member because the
    // skill cards are placed later by the same measure.
    m_gridTop = -kHeaderHeight - 4 + move;
    int cell = 0;
    for (const auto& line : mail.award) {
        if (isCurrency(line.type)) continue;
        if (line.type == SKILLCARD) {
            // The cell is taken now and its number remembered, so the icons after it keep their
            // places. For an icon, a skill card and another icon the cells are 0, 1 and 2, and the
            // list holds 1.
            m_specilAwardPos.push_back(cell++);
            proto::ah::CTSSkillCardInEmail question;
            question.set_sb_value(line.subValue);
            m_context.socket.send(proto::code::AH_SKILLEMAIL, question);
            continue;
        }
        const auto icon = widgets::getTipsIconCard(
            m_context, {static_cast<tables::AwardType>(line.type), static_cast<int>(line.subValue), line.value}, false);
        // An award without an icon takes no cell, since the counter moves on only when an icon is
        // placed.
        if (!icon) continue;
        icon->setName(kCell);
        icon->setScale(kIconScale);
        icon->setPosition(cellPlace(cell++));
        m_awardItem->addChild(icon);
    }
}

// Gives the place of a cell, counted along the rows from the top left. Half the width of the gaps
// is taken off the middle, which centres a full row; a shorter last row still starts at the left.
// The first row's height is half a step below the top of the grid.
gui::Vec2 EmailShowView::cellPlace(int cell) const {
    const float left = kContentWidth / 2 - kCellStep * (kCellsPerRow - 1) / 2;
    return {left + kCellStep * static_cast<float>(cell % kCellsPerRow),
            m_gridTop - kRowStep / 2 - kRowStep * static_cast<float>(cell / kCellsPerRow)};
}

// Fills the next reserved cell: the first reply belongs to the first skill card, the second to the
// next. The reply is not compared with the question, so the requests must be answered in the order
// they were sent. A reply is ignored when no attachments were drawn or when the reserved cells are
// used up.
void EmailShowView::getSpecilAwardInfoCall(const proto::ah::STCSkillCardInEmail& reply) {
    if (!m_awardItem || m_arrivePos >= m_specilAwardPos.size()) return;
    // The position moves on before the icon is made, so a card without an icon leaves its own cell
    // empty and does not shift those after it.
    const int cell = m_specilAwardPos[m_arrivePos++];
    // As an arming award, which names the card by its template; the frame of its grade lies over the icon's own.
    const auto icon =
        widgets::getIconCard(m_context, {ARMING, reply.armingid(), 0}, {.counted = false, .isWhole = true});
    if (!icon) return;
    // The frame hangs on the icon's first child, so it is scaled and moved together with the icon.
    // This relies on the icon having at least one child.
    icon->children().front()->addChild(widgets::getIconKuang(engine(), reply.grade()));
    icon->setName(kCell);
    icon->setScale(kIconScale);
    icon->setPosition(cellPlace(cell));
    m_awardItem->addChild(icon);
}

// Takes away just the button; the drawn attachments stay in view and the mail stays open.
void EmailShowView::attachmentsTaken() {
    get(kTake)->setVisible(false);
    get(kTake)->setTouchable(false);
}

} // namespace mail
