#include "features/mail/EmailView.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ctime>

#include "core/Context.h"
#include "features/mail/EmailViewTags.h"
#include "gui/Gui.h"
#include "protocol/email.pb.h"
#include "protocol/transcode.pb.h"

namespace mail {
namespace {

using namespace tag;

constexpr float kDragDistance = 5;
constexpr const char* kOpenEnvelope = "newSource/newSource/chat/mail_open.png";
constexpr const char* kTakeFirst = "请先领取邮件中的附件";

float getPointDistance(gui::Vec2 first, gui::Vec2 second) {
    return std::hypot(first.x - second.x, first.y - second.y);
}

/// In the device's time, without leading zeros: 2015-7-3.
std::string dateOf(std::int64_t milliseconds) {
    const std::time_t seconds = static_cast<std::time_t>(milliseconds / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return fmt::format("{}-{}-{}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

} // namespace

EmailView::EmailView(engine::Engine& engine, core::Context& context, player::Emails& emails,
                     std::function<void(player::Id)> showEmailInfoBtn)
    : MyPanel(engine, "newSource/newEmailView.json"),
      m_context(context),
      m_emails(emails),
      m_showEmailInfoBtn(std::move(showEmailInfoBtn)),
      m_scroll(get<gui::ScrollView>(kMailScroll)),
      m_deleteBtn(get(kDelete)),
      m_deleteSureBtn(get(kConfirmDelete)),
      m_deleteCancelBtn(get(kCancelDelete)) {
    // Delete and cancel act as the finger goes down, the confirmation as it lifts.
    m_deleteBtn->onTouch([this](gui::Phase phase, const gui::Sender&) {
        if (phase == gui::Phase::PushDown) clickDeleteMail();
    });
    m_deleteCancelBtn->onTouch([this](gui::Phase phase, const gui::Sender&) {
        if (phase == gui::Phase::PushDown) cancelDeleteMail();
    });
    m_deleteSureBtn->onClick([this] { sureDeleteMail(); });
    setBtnEnable(true);
    setDelBtnEnable(false);
    showEamilList();
}

void EmailView::entered() {
    MyPanel::entered();
    keep(m_emails.changed.connect([this] { showEamilList(); }));
}

std::vector<const player::PlayerEmail*> EmailView::getEmails(const player::Emails& emails) {
    std::vector<const player::PlayerEmail*> list;
    list.reserve(emails.byId.size());
    for (const auto& [id, mail] : emails.byId) list.push_back(&mail);
    std::ranges::sort(list, [](const auto* first, const auto* second) { return scroEmailList(*first, *second); });
    return list;
}

bool EmailView::scroEmailList(const player::PlayerEmail& first, const player::PlayerEmail& second) {
    const bool firstUnread = first.state == proto::email::UNREAD;
    const bool secondUnread = second.state == proto::email::UNREAD;
    if (firstUnread != secondUnread) return firstUnread;
    if (first.time != second.time) return first.time > second.time;
    return first.tite > second.tite;
}

void EmailView::showEamilList() {
    // A mail that has left the mirror leaves the selection too.
    std::erase_if(m_deleteList, [this](player::Id id) { return !m_emails.byId.contains(id); });
    const gui::Ref<gui::Widget> content = m_scroll->content();
    content->removeAllChildren();
    m_mailItemList.clear();

    const auto mails = getEmails(m_emails);
    const float height = std::max(m_scroll->size().height, MAIL_LINE_HIGHT * static_cast<float>(mails.size()));
    m_scroll->setContentSize({m_scroll->size().width, height});
    for (std::size_t index = 0; index < mails.size(); ++index) {
        const player::PlayerEmail& mail = *mails[index];
        const auto row = gui::loadInto(*content, "newSource/EmailItem.json");
        row->setPosition(m_scroll->size().width / 2,
                         height - MAIL_LINE_HIGHT * static_cast<float>(index + 1) + MAIL_LINE_HIGHT / 2);
        row->setTextOf(kTitle, mail.tite);
        row->setTextOf(kSender, mail.sender);
        row->setTextOf(kDate, dateOf(mail.time));
        if (mail.state == proto::email::MARK_READ) row->setImageOf(kEnvelope, kOpenEnvelope);
        row->get(kBox)->setVisible(m_isChooseDel);
        row->get(kTick)->setVisible(m_isChooseDel && isSelected(mail.id));
        row->onTouch(
            [this, id = mail.id](gui::Phase phase, const gui::Sender& sender) { onRowTouch(phase, sender, id); });
        m_mailItemList.emplace_back(mail.id, row);
    }
    get(kEmptyNote)->setVisible(mails.empty());
}

void EmailView::setBtnEnable(bool shown) {
    m_deleteBtn->setVisible(shown);
    if (shown) m_deleteBtn->setEnabled(!m_emails.byId.empty());
}

void EmailView::setDelBtnEnable(bool shown) {
    for (const auto& button : {m_deleteSureBtn, m_deleteCancelBtn}) {
        button->setVisible(shown);
        button->setTouchable(shown);
    }
}

void EmailView::removed(const std::vector<player::Id>& ids) {
    const bool named = std::ranges::any_of(ids, [this](player::Id id) { return isSelected(id); });
    if (m_isChooseDel && named) cancelDeleteMail();
}

void EmailView::clickDeleteMail() {
    m_isChooseDel = true;
    m_deleteList.clear();
    m_deleteBtn->setVisible(false);
    setDelBtnEnable(true);
    for (const auto& [id, row] : m_mailItemList) row->get(kBox)->setVisible(true);
}

void EmailView::sureDeleteMail() {
    const bool holdsAttachments = std::ranges::any_of(m_deleteList, [this](player::Id id) {
        const auto found = m_emails.byId.find(id);
        return found != m_emails.byId.end() && found->second.hasAdjunct;
    });
    if (holdsAttachments) return m_context.toasts.create(kTakeFirst);
    for (const player::Id id : m_deleteList) {
        proto::email::CTSRemove request;
        request.set_id(id);
        m_context.socket.send(proto::code::EMAIL_REMOVE, request);
    }
}

void EmailView::cancelDeleteMail() {
    for (const auto& [id, row] : m_mailItemList) {
        row->get(kBox)->setVisible(false);
        row->get(kTick)->setVisible(false);
    }
    m_deleteList.clear();
    m_isChooseDel = false;
    setBtnEnable(true);
    setDelBtnEnable(false);
}

/// A touch that has gone 5 points from where it began is a drag from then on, and only scrolls.
void EmailView::onRowTouch(gui::Phase phase, const gui::Sender& row, player::Id id) {
    if (phase == gui::Phase::PushDown) m_isTouchMove = false;
    if (phase == gui::Phase::Move && getPointDistance(row->touchStart(), row->touchPoint()) >= kDragDistance) {
        m_isTouchMove = true;
    }
    if (phase != gui::Phase::ReleaseUp || m_isTouchMove) return;
    if (!m_isChooseDel) return m_showEmailInfoBtn(id);
    toggle(id);
}

void EmailView::toggle(player::Id id) {
    const auto selected = std::ranges::find(m_deleteList, id);
    selected == m_deleteList.end() ? m_deleteList.push_back(id) : void(m_deleteList.erase(selected));
    for (const auto& [rowId, row] : m_mailItemList) {
        if (rowId == id) row->get(kTick)->setVisible(isSelected(id));
    }
}

bool EmailView::isSelected(player::Id id) const {
    return std::ranges::find(m_deleteList, id) != m_deleteList.end();
}

} // namespace mail
