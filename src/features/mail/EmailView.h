#pragma once

#include <functional>
#include <vector>

#include "player/Emails.h"
#include "widgets/MyPanel.h"

namespace core {
struct Context;
}

namespace gui {
class RowList;
}

namespace mail {

/// The mailbox: the mails, unread ones first, and the deletion of a selection of them. A tap on a row opens its mail,
/// or in selection mode ticks it. The selection is kept by id, so it stays as the player saw it through any redraw.
/// Only the rows in view are made; they are filled from the mirror, in the order it keeps, as they scroll in.
class EmailView : public widgets::MyPanel {
public:
    /// How a row's tap is heard: `showEmailInfoBtn` opens the mail.
    EmailView(engine::Engine& engine, core::Context& context, player::Emails& emails,
              std::function<void(player::Id)> showEmailInfoBtn);

    void showEamilList();
    /// Shows or hides the delete button, which is dimmed and untouchable while there are no mails.
    void setBtnEnable(bool shown);
    /// Shows or hides the confirm and cancel buttons together.
    void setDelBtnEnable(bool shown);

    /// Whether selection mode is on and holds one of these mails.
    bool selectionHoldsAny(const std::vector<player::Id>& ids) const;
    /// Mails have left the mirror: selection mode ends as by the cancel button, or the shown delete button is dimmed
    /// when none is left.
    void removed(bool endsSelection);

    /// The rows of the mails in the mirror's order.
    gui::RowList& rows() const { return *m_scroll; }
    /// The row of that mail, scrolled into view; empty when the list doesn't hold it.
    gui::Ref<gui::Widget> revealRow(player::Id id);

    bool isChooseDel() const { return m_isChooseDel; }
    const std::vector<player::Id>& deleteList() const { return m_deleteList; }

    static constexpr float MAIL_LINE_HIGHT = 95;

protected:
    void entered() override;

private:
    void clickDeleteMail();
    void sureDeleteMail();
    void cancelDeleteMail();
    gui::Ref<gui::Widget> makeRow();
    void fillRow(gui::Widget& row, int index);
    void onRowTouch(gui::Phase phase, const gui::Sender& row);
    void toggle(player::Id id);
    bool isSelected(player::Id id) const;

    core::Context& m_context;
    player::Emails& m_emails;
    std::function<void(player::Id)> m_showEmailInfoBtn;
    gui::Ref<gui::RowList> m_scroll;
    gui::Ref<gui::Widget> m_deleteBtn;
    gui::Ref<gui::Widget> m_deleteSureBtn;
    gui::Ref<gui::Widget> m_deleteCancelBtn;
    std::vector<player::Id> m_deleteList;
    bool m_isChooseDel = false;
    bool m_isTouchMove = false;
};

} // namespace mail
