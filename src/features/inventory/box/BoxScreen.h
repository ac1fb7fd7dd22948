#pragma once

#include <vector>

#include "widgets/Popup.h"

namespace core {
struct Context;
}
namespace player {
class Player;
}
namespace proto::award {
class AwardEntryGPB;
}

namespace inventory {

/// The treasure boxes in the bag: a row for each kind the player holds, and the chosen one with its picture, count
/// and note. Its open button shakes the box open and asks to use one; the goods come out over it when they arrive.
class BoxScreen : public widgets::Popup {
public:
    BoxScreen(engine::Engine& engine, core::Context& context, player::Player& player);

    /// Draws the rows again from the items held, keeping the chosen kind while some are left.
    void refresh();
    void select(int itemId);
    /// Shakes the chosen box open; a second later asks to use one.
    void openBox();
    /// The goods of the box that was opened, at most ten of them.
    void reveal(const proto::award::AwardEntryGPB& award);
    /// The use was refused: the box closes again.
    void openFailed();

    bool isOpening() const { return m_isOpening; }
    int chosen() const { return m_chosen; }
    /// The rows, top down, each named with its item's id.
    const std::vector<gui::Ref<gui::Widget>>& rows() const { return m_rows; }
    /// The goods shown, in the order of the award.
    const std::vector<gui::Ref<gui::Widget>>& prizes() const { return m_prizes; }

    static constexpr int kMostPrizes = 10;
    static constexpr float kOpeningTime = 1;
    static constexpr float kRowHeight = 104;

private:
    /// The box folder's picture of a box, closed or open.
    std::string pictureOf(int itemId, bool isOpen) const;
    void showChosen();
    void clearPrizes();

    core::Context& m_context;
    player::Player& m_player;
    std::vector<gui::Ref<gui::Widget>> m_rows;
    std::vector<gui::Ref<gui::Widget>> m_prizes;
    int m_chosen = 0;
    bool m_isOpening = false;
};

} // namespace inventory
