#pragma once

#include <functional>
#include <vector>

#include "player/Emails.h"
#include "widgets/Popup.h"

namespace core {
struct Context;
}

namespace proto::ah {
class STCSkillCardInEmail;
}

namespace gui {
class ScrollView;
}

namespace mail {

/// One mail: its title, text and sender and, when it still carries attachments, what they are and the button that
/// takes them. A skill card that came by mail is a card of its own, whose face the auction service tells.
class EmailShowView : public widgets::Popup {
public:
    /// Marks the mail read. `hasAdjunct` is the list's word on whether the attachments wait.
    EmailShowView(engine::Engine& engine, core::Context& context, player::Emails& emails, player::Id id,
                  bool hasAdjunct, std::function<void()> closeBtn);

    /// Fills the next cell kept for a skill card; one beyond the last is ignored.
    void getSpecilAwardInfoCall(const proto::ah::STCSkillCardInEmail& reply);
    /// The attachments have been taken: the button goes, the icons stay.
    void attachmentsTaken();

    player::Id mailId() const { return m_id; }

    static constexpr float kCellStep = 85;
    static constexpr float kRowStep = 80;
    static constexpr int kCellsPerRow = 4;

private:
    void initFun(const player::PlayerEmail& mail);
    /// Returns the height of the block, drawn upwards from its bottom at `bottom`.
    void addAttachments(const player::PlayerEmail& mail, float top);
    gui::Vec2 cellPlace(int cell) const;

    core::Context& m_context;
    player::Id m_id;
    bool m_hasAdjunct;
    gui::Ref<gui::ScrollView> m_scroll;
    gui::Ref<gui::Widget> m_awardItem;
    std::vector<int> m_specilAwardPos;
    std::size_t m_arrivePos = 0;
    float m_gridTop = 0;
};

} // namespace mail
