#pragma once

#include <optional>
#include <vector>

#include "gui/Widget.h"
#include "protocol/gift.pb.h"
#include "widgets/MyPanel.h"

namespace gui {
class BitmapLabel;
}
namespace core {
struct Context;
}
namespace player {
class Player;
}
namespace tables {
struct VipLevel;
}

namespace activities {

class VipGifts;

/// One VIP level at a time: its privileges, the rewards of its gift and the button that claims them, with arrows to
/// the levels on either side.
class VipPrivilegeView {
public:
    static constexpr float kIconStep = 95;
    static constexpr int kIconsARow = 3;
    static constexpr float kListWidth = 370;
    static constexpr float kSlide = 500, kSlideTime = 0.2f;

    /// Loads the page into `holder` and draws the level it opens on.
    VipPrivilegeView(core::Context& context, VipGifts& gifts, gui::Widget& holder);

    /// The lowest level whose gift may be claimed, else the player's own; 0 counts as 1.
    static int getShowVip(const player::Player& player, const std::optional<std::vector<proto::gift::GiftGPB>>& gifts);

    int shownLevel() const { return m_level; }
    gui::Ref<gui::Widget> widget() const { return m_widget; }

    /// Draws the rewards and the claim button of a level, by default the one shown.
    void myPrivilege(std::optional<int> level = {});
    /// The gift of the shown level, if it has one.
    std::optional<int> shownGift() const { return m_shownGift; }
    /// The shown gift has been claimed: its button makes way for the claimed mark.
    void revGift();
    /// The arrows nod towards the middle, over and over.
    void showJIANTOU();

private:
    void nextPrivilege();
    void pushMsg();
    void moveBack();
    void step(int by);
    void showLevel(int level);
    void sendGet();

    core::Context& m_context;
    VipGifts& m_gifts;
    gui::Ref<gui::Widget> m_widget;
    gui::Ref<gui::Widget> m_scorllNode;
    gui::Ref<gui::BitmapLabel> m_levelLabel;
    int m_level = 1;
    std::optional<int> m_shownGift;
    const tables::VipLevel* m_nextPrivilege = nullptr;
};

/// The panel that shows the VIP page, with the VIP gift's dot on its tab.
class VipHost : public widgets::MyPanel {
public:
    VipHost(engine::Engine& engine, core::Context& context, VipGifts& gifts);

    /// None while the page is not built.
    VipPrivilegeView* page() { return m_page ? &*m_page : nullptr; }
    void updateRedSpot();

protected:
    void entered() override;

private:
    core::Context& m_context;
    VipGifts& m_gifts;
    std::optional<VipPrivilegeView> m_page;
};

} // namespace activities
