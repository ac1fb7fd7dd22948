#pragma once

#include "widgets/MyPanel.h"

namespace core {
struct Context;
}
namespace gui {
class ScrollView;
}

namespace activities {

class GiftInfo;

/// The rewards the server holds for the player: the stamina gift first, then every claimable box but the first
/// top-up's and the online gifts, each with its description, its awards and a claim.
class GiftBoxView : public widgets::MyPanel {
public:
    static constexpr float kRowPitch = 160;
    static constexpr float kWidth = 780;

    GiftBoxView(engine::Engine& engine, core::Context& context, GiftInfo& gifts);

    void flushAll();
    /// Nothing calls these: the row named by a gift's condition takes its state, and the rows line up by name.
    void refreshItem(int condition, int state);
    void startScro();

protected:
    void entered() override;

private:
    void initFun(gui::Widget& view);
    std::string describe(int type, bool hasValue, int value, const std::string* own) const;

    core::Context& m_context;
    GiftInfo& m_gifts;
    gui::Ref<gui::ScrollView> m_list;
};

} // namespace activities
