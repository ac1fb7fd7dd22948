/*
 * Shows the guild's record as labels, plus a notice that officers can rewrite in place. update()
 * copies the record into the labels and hands the notice to showNotice(), which also sizes the
 * scroll area around it. btnEditClick() swaps the notice for the input box and back, and m_isEdit
 * decides which of the two a click means. Confirming sends the text through Guild and shows it at
 * once, without waiting for a reply.
 */
#include "features/guild/notice/GuildNoticeView.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/BackKey.h"
#include "core/Context.h"
#include "features/guild/Guild.h"
#include "features/guild/notice/GuildNoticeTags.h"
#include "gui/Gui.h"
#include "gui/Label.h"
#include "gui/ScrollView.h"

namespace guild {
namespace {

using namespace notice::tag;

constexpr const char* kConfirm = "确定";
constexpr const char* kEditTitle = "编辑";
constexpr const char* kEmpty = "请输入要修改的公会公告内容";
constexpr const char* kNotReady = "此功能还未开发完";
constexpr float kNoticeMargin = 4;

} // namespace

GuildNoticeView::GuildNoticeView(engine::Engine& engine, Guild& guild)
    : Popup(engine, "newSource/GuildNoticeView.json"),
      m_guild(guild),
      m_field(get(kInput)->get<gui::TextArea>(kInputField)) {
    m_field->setMaxLength(Guild::kLongestNotice);
    get(kEdit)->onClick([this] { btnEditClick(); });
    get(kUpgrade)->onClick([&guild] { guild.context.toasts.create(kNotReady); });
    get(kInput)->onTap([this] { m_field->openIME(); });
    get(kClose)->onClick([this] { removeFromParent(); });
    core::backTaps(*this, {get(kClose)});
    update();
}

void GuildNoticeView::exited() {
    // Leaving the screen ends an edit in progress, so isEdit() does not stay true after the popup
    // has gone.
    m_isEdit = false;
    m_field->closeIME();
    Popup::exited();
}

void GuildNoticeView::update() {
    const auto& info = m_guild.guildInfo();
    if (!info) return;
    setTextOf(kLevel, info->guildlevel());
    setTextOf(kPresident, info->guildpresident());
    setTextOf(kManager, info->guildmanager());
    setTextOf(kGold, info->guildgold());
    setTextOf(kDiamond, info->guilddiamond());
    setTextOf(kMembers, fmt::format("{}/{}", info->guildmembernum(), info->maxguildmembernum()));
    showNotice(info->guildnotice());
    const bool officer = m_guild.isOfficer();
    get(kEdit)->setVisible(officer);
    get(kEdit)->setTouchable(officer);
}

void GuildNoticeView::btnEditClick() {
    if (!m_isEdit) {
        get(kInput)->setVisible(true);
        get(kNotice)->setVisible(false);
        get(kNoticeLines)->setVisible(false);
        setTextOf(kEdit, kConfirm);
        m_isEdit = true;
        return;
    }
    const std::string text = m_field->text();
    // An empty text returns before m_isEdit changes, so the box stays open and the next click
    // tries to confirm again.
    if (text.empty()) return m_guild.context.toasts.create(kEmpty);
    m_isEdit = false;
    setTextOf(kEdit, kEditTitle);
    m_field->closeIME();
    m_guild.sendChangeNotice(text);
    get(kInput)->setVisible(false);
    showNotice(text);
}

void GuildNoticeView::showNotice(const std::string& text) {
    const auto lines = get<gui::ScrollView>(kNoticeLines);
    const auto notice = get<gui::Label>(kNotice);
    lines->setVisible(true);
    notice->setVisible(true);
    // The text has to be set before textSize() is read, since the height below is measured from
    // it.
    notice->setText(text);
    // A long notice scrolls inside the parchment; a short one stands at the top of it.
    const float height = std::max(lines->size().height, notice->textSize().height + 2 * kNoticeMargin);
    // In a view 200 high, a text of 300 gives max(200, 308) = 308 and puts the label at y = 304; a
    // text of 50 keeps 200 and y = 196.
    lines->setContentSize({lines->size().width, height});
    notice->setPosition(kNoticeMargin, height - kNoticeMargin);
    lines->scrollToTop();
}

void GuildNoticeView::emptyInput() {
    m_field->setText({});
}

} // namespace guild
