#pragma once

#include "player/Records.h"
#include "tables/Award.h"
#include "widgets/Popup.h"

namespace heroes {

class Heroes;

/// The screen on which a summoned hero advances a tier: its card, the materials of the next tier in six holders, the
/// gold it costs and the Up button. The hero's record is read afresh on every redraw.
class HeroUpStairsView : public widgets::Popup {
public:
    HeroUpStairsView(engine::Engine& engine, Heroes& heroes, player::Id heroId);

    player::Id heroId() const { return m_heroId; }
    /// The button's picture in the tier's colour and the steps taken within the colour band.
    void updateShowBtn();
    /// Empties the holders and fills them again, with the cost.
    void updateEquipWear();
    /// The checks, in order, then the request; a failed check shows its toast.
    void sendUpQuarity();
    void closeEvent();

protected:
    void entered() override;

private:
    const player::PlayerGeneralCard* hero() const;
    void addCard(const player::PlayerGeneralCard& hero);
    void addCloseButton();
    void pressFeedback(gui::Phase phase);
    void showEquipWear();
    void addCardLab(gui::Widget& icon, const tables::Award& material);
    void openMaterial(int slot);

    Heroes& m_heroes;
    player::Id m_heroId;
};

} // namespace heroes
