#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Connection.h"
#include "gui/Label.h"
#include "gui/Root.h"
#include "protocol/award.pb.h"

namespace core {
struct Context;
}
namespace engine {
class Armature;
}
namespace proto::chooseCard {
class STCChoose;
}

namespace carddraw {

class CardDraw;

/// The altar over the city: four books to draw from, their prices and free times, and the reveal of a draw. Its close
/// button's name holds the view: "0" the altar, "1" the result, which offers the chosen book again and OK.
class DrawCardView : public gui::Root {
public:
    DrawCardView(engine::Engine& engine, CardDraw& owner);

    /// The count hint and the prices.
    void updateLab();
    /// The gold coins that an exchange has brought.
    void showGold(std::int64_t gold);
    /// The free times of the two one-draws.
    void showTimeLab();
    void updateRedSpot();

    /// A draw has gone out: the OK button waits for its answer.
    void drawSent();
    /// The draw was refused or never answered: what was usable before it is usable again.
    void drawFailed();
    /// Plays the reply; its award is applied when the last prize is out.
    void revSend(const proto::chooseCard::STCChoose& reply);
    /// From the result to the altar view.
    void back();

    gui::Ref<gui::Widget> okButton() const { return m_ok; }
    /// From the reply to the end of its reveal.
    bool isRevealing() const { return m_isRevealing; }
    /// From the tap on a book that asks for its price, or sends, to the return to the books.
    bool isDrawing() const;

protected:
    void entered() override;

private:
    void sendBtn(int kind);
    void closeBtn();
    void getItem();
    void askToSpend(int price);
    gui::Ref<gui::Widget> book(int kind) const;
    gui::Ref<gui::Widget> board(int kind) const;
    void setBooksTouchable(bool touchable);

    // The reveal.
    void startEff();
    void Choose();
    void showOneEff();
    void showTenEff();
    void ShowOneAwardEff(const proto::award::AwardItemGPB& prize);
    void ShowOneCardEff(const proto::award::AwardItemGPB& prize);
    void showTenAwardAndCardEff();
    void ShowTenAwardEff(const proto::award::AwardItemGPB& prize, int slot);
    void showTenCardEff(const proto::award::AwardItemGPB& prize, int slot);
    /// The large card rises out of the altar, shows itself, and shrinks onto `icon`; then `done`.
    void showWholeCard(const proto::award::AwardItemGPB& prize, gui::Ref<gui::Widget> icon, bool isTen,
                       std::function<void()> pauseOver, std::function<void()> done);
    void VibrationEff();
    void endEff(float duration = 0.2f);
    /// The burst over the altar, whose frame event releases the prizes.
    void burst(std::function<void()> onCard);
    gui::Vec2 slotOf(int slot) const;
    gui::Ref<gui::Widget> prizeIcon(const proto::award::AwardItemGPB& prize) const;
    /// A prize's icon at the altar, unseen and nameless, in the flying layer.
    gui::Ref<gui::Widget> flyingIcon(const proto::award::AwardItemGPB& prize);

    CardDraw& m_owner;
    engine::Ref<engine::Armature> m_jitanArm;
    gui::Ref<gui::Widget> m_ok;
    gui::Ref<gui::Widget> m_showTendRoot;
    gui::Ref<gui::Widget> m_showCardRoot;
    gui::Ref<gui::Widget> m_showCardpanel;
    gui::Ref<gui::Widget> m_goldSpot;
    gui::Ref<gui::Widget> m_diamondSpot;
    std::vector<proto::award::AwardItemGPB> m_cardlistInfo;
    proto::award::AwardEntryGPB m_revAward;
    gui::Vec2 m_layoutRest;
    std::optional<std::array<std::int64_t, 5>> m_shownTimes;
    /// Held, with the texts around them, so that the free draws' countdowns tick without a search or a new text.
    gui::Ref<gui::Label> m_goldFreeTime;
    gui::Ref<gui::Label> m_diamondFreeTime;
    std::string m_freeAfter;
    std::string m_freeNow;
    gui::Ref<gui::Widget> m_confirm;
    bool m_isRevealing = false;
    bool m_isWaiting = false;
    /// A draw sent waits for its reply until the spinner gives up; a refused one, for the alert to be read.
    base::Connection m_drawWait;
};

/// A prize's icon with its name label, kept under the name "lab", 60 below the centre; the label is empty where the
/// prize has no name.
gui::Ref<gui::Widget> getShowCard(core::Context& context, int templateId, int awardKind, std::int64_t count);
/// A whole hero or skill card, or enough fragments for one. A whole hero's figure is read into the cache.
bool isCard(core::Context& context, const proto::award::AwardItemGPB& prize);

} // namespace carddraw
