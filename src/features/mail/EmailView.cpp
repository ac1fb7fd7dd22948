/*
 * Shows the mirror's mails as rows and deletes a ticked group of them. The scroll takes its
 * widgets from makeRow and their content from fillRow, so a change to what a row shows has to be
 * followed by a refill or a new count. The delete button starts selection mode, in which
 * onRowTouch ticks mails by id instead of opening them. sureDeleteMail only sends requests; the
 * mode ends by the cancel button, or through removed once the mails have left the mirror.
 */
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

// The limit itself counts as a drag: a finger that has moved by (3, 4) has gone exactly 5 and no
// longer taps.
constexpr float kDragDistance = 5;
constexpr const char* kOpenEnvelope = "newSource/newSource/chat/mail_open.png";
constexpr const char* kClosedEnvelope = "newSource/newSource/chat/mail_close.png";
constexpr const char* kTakeFirst = "请先领取邮件中的附件";

float getPointDistance(gui::Vec2 first, gui::Vec2 second) {
    return std::hypot(first.x - second.x, first.y - second.y);
}

/// In the device's time, without leading zeros: 2015-7-3.
std::string dateOf(std::int64_t milliseconds) {
    // The time comes in milliseconds, while `tm` counts years from 1900 and months from 0: year
    // 115, month 6, day 3 reads 2015-7-3.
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
      m_scroll(get<gui::RowList>(kMailScroll)),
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
    // One column, with cells as wide as the scroll and 95 high; the last argument is half a cell,
    // 47.5 in height.
    m_scroll->setGrid({m_scroll->size().width, MAIL_LINE_HIGHT}, 1, {m_scroll->size().width / 2, MAIL_LINE_HIGHT / 2});
    m_scroll->setRows([this] { return makeRow(); }, [this](gui::Widget& row, int index) { fillRow(row, index); });
    setBtnEnable(true);
    setDelBtnEnable(false);
    showEamilList();
}

void EmailView::entered() {
    MyPanel::entered();
    keep(m_emails.changed.connect([this] { showEamilList(); }));
}

void EmailView::showEamilList() {
    // A mail that has left the mirror leaves the selection too.
    std::erase_if(m_deleteList, [this](player::Id id) { return !m_emails.byId().contains(id); });
    // The count is taken after the selection has been trimmed, so rows filled from here on don't
    // consult ids that are gone.
    m_scroll->setCount(static_cast<int>(m_emails.listed().size()));
}

gui::Ref<gui::Widget> EmailView::makeRow() {
    const auto row = gui::load(engine(), "newSource/EmailItem.json");
    row->onTouch([this](gui::Phase phase, const gui::Sender& sender) { onRowTouch(phase, sender); });
    return row;
}

void EmailView::fillRow(gui::Widget& row, int index) {
    const player::PlayerEmail& mail = *m_emails.listed().at(static_cast<std::size_t>(index));
    row.setTextOf(kTitle, mail.tite);
    row.setTextOf(kSender, mail.sender);
    row.setTextOf(kDate, dateOf(mail.time));
    row.setImageOf(kEnvelope, mail.state == proto::email::MARK_READ ? kOpenEnvelope : kClosedEnvelope);
    // Both marks depend on the mode, so a row filled outside it hides the box and tick it may have
    // shown before.
    row.get(kBox)->setVisible(m_isChooseDel);
    row.get(kTick)->setVisible(m_isChooseDel && isSelected(mail.id));
}

gui::Ref<gui::Widget> EmailView::revealRow(player::Id id) {
    const auto& listed = m_emails.listed();
    // An id that isn't listed gives the size of the list, one past the last row.
    const auto index = static_cast<int>(std::ranges::find(listed, id, &player::PlayerEmail::id) - listed.begin());
    m_scroll->reveal(index);
    return m_scroll->rowAt(index);
}

void EmailView::setBtnEnable(bool shown) {
    m_deleteBtn->setVisible(shown);
    // The enabled state is worked out only on showing, so a hidden button takes it from the mirror
    // when it next appears.
    if (shown) m_deleteBtn->setEnabled(!m_emails.byId().empty());
}

void EmailView::setDelBtnEnable(bool shown) {
    for (const auto& button : {m_deleteSureBtn, m_deleteCancelBtn}) {
        button->setVisible(shown);
        button->setTouchable(shown);
    }
}

void EmailView::removed(bool endsSelection) {
    if (endsSelection) return cancelDeleteMail();
    // The button is hidden in selection mode and while a mail is open, and a removal at such a
    // time must not bring it back.
    if (m_deleteBtn->isVisible()) setBtnEnable(true);
}

bool EmailView::selectionHoldsAny(const std::vector<player::Id>& ids) const {
    return m_isChooseDel && std::ranges::any_of(ids, [this](player::Id id) { return isSelected(id); });
}

void EmailView::clickDeleteMail() {
    m_isChooseDel = true;
    m_deleteList.clear();
    m_deleteBtn->setVisible(false);
    setDelBtnEnable(true);
    // fillRow reads the mode, so the refill comes after it is set and brings out the boxes.
    m_scroll->refill();
}

void EmailView::sureDeleteMail() {
    const bool holdsAttachments = std::ranges::any_of(m_deleteList, [this](player::Id id) {
        const auto found = m_emails.byId().find(id);
        return found != m_emails.byId().end() && found->second.hasAdjunct;
    });
    // One mail with attachments holds back the whole selection: no request is sent and the ticks
    // stay.
    if (holdsAttachments) return m_context.toasts.create(kTakeFirst);
    // Each mail has a request of its own. The list and the selection are left alone here, since a
    // mail goes only when a reply names it.
    for (const player::Id id : m_deleteList) {
        proto::email::CTSRemove request;
        request.set_id(id);
        m_context.socket.send(proto::code::EMAIL_REMOVE, request);
    }
}

void EmailView::cancelDeleteMail() {
    m_deleteList.clear();
    m_isChooseDel = false;
    // Both the mode and the ticks are cleared before this, or the rows would be drawn with their
    // old marks.
    m_scroll->refill();
    setBtnEnable(true);
    setDelBtnEnable(false);
}

/// A touch that has gone 5 points from where it began is a drag from then on, and only scrolls.
void EmailView::onRowTouch(gui::Phase phase, const gui::Sender& row) {
    // One flag serves all the rows, so it has to be reset as a touch begins; otherwise one drag
    // would swallow the taps after it.
    if (phase == gui::Phase::PushDown) m_isTouchMove = false;
    if (phase == gui::Phase::Move && getPointDistance(row->touchStart(), row->touchPoint()) >= kDragDistance) {
        m_isTouchMove = true;
    }
    if (phase != gui::Phase::ReleaseUp || m_isTouchMove) return;
    const int index = m_scroll->indexOf(*row);
    if (index < 0) return;
    // The place is turned into an id at once, because a change of the list can put another mail in
    // the same row.
    const player::Id id = m_emails.listed().at(static_cast<std::size_t>(index))->id;
    if (!m_isChooseDel) return m_showEmailInfoBtn(id);
    toggle(id);
}

void EmailView::toggle(player::Id id) {
    const auto selected = std::ranges::find(m_deleteList, id);
    selected == m_deleteList.end() ? m_deleteList.push_back(id) : void(m_deleteList.erase(selected));
    m_scroll->refill();
}

bool EmailView::isSelected(player::Id id) const {
    return std::ranges::find(m_deleteList, id) != m_deleteList.end();
}

} // namespace mail
