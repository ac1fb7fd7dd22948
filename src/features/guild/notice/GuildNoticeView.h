#pragma once

#include "widgets/Popup.h"

namespace gui {
class TextArea;
}

namespace guild {

class Guild;

/// The guild's facts from its record, and its notice, which the president and the vice-president may rewrite.
class GuildNoticeView : public widgets::Popup {
public:
    GuildNoticeView(engine::Engine& engine, Guild& guild);

    /// Fills the labels from the record and offers the edit button to officers only.
    void update();
    void showNotice(const std::string& text);
    void emptyInput();
    bool isEdit() const { return m_isEdit; }

protected:
    void exited() override;

private:
    void btnEditClick();

    Guild& m_guild;
    gui::Ref<gui::TextArea> m_field;
    bool m_isEdit = false;
};

} // namespace guild
