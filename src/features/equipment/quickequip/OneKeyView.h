#pragma once

#include <optional>
#include <vector>

#include "base/Signal.h"
#include "gui/Root.h"
#include "player/Records.h"

namespace core {
struct Context;
}
namespace player {
class Player;
}
namespace heroes {
class Heroes;
}
namespace obtain {
class Obtain;
}

namespace equipment {

class Equipment;

/// Offers each newly granted piece to the heroes of the campaign formation that have an empty slot for it, in a
/// small popup low on the right that leaves the screen beneath free. Pieces that come while one is on offer wait; the
/// last to come is offered first, and one that fits nobody is dropped unseen. The popup closes by itself after a
/// minute on one piece, and whenever the scene changes.
class OneKeyView {
public:
    OneKeyView(core::Context& context, player::Player& player, Equipment& equipment, heroes::Heroes& heroes,
               obtain::Obtain& obtain);

    /// A piece has been granted. While the hero book, a guide, the viewer or the tier-up material popup holds the
    /// screen, everything closes instead and the piece is not offered.
    void pushData(player::Id pieceId);
    /// Both popups off the scene, and nothing waits or is on offer.
    void closeAll();
    /// After every wear reply, whoever asked.
    void revaddArming(player::Id heroId, player::Id pieceId);

    /// The heroes of the campaign formation that could wear a piece of that template, in the order of their ids.
    std::vector<player::Id> isShowOneKeyView(int templateId) const;

    /// Each is empty unless it is on screen.
    gui::Ref<gui::Root> mainView() const;
    gui::Ref<gui::Root> heroView() const;
    /// The template on offer.
    std::optional<int> getedEquipment() const { return m_getedEquipment; }
    const std::vector<int>& armings() const { return m_armings; }
    const std::vector<player::Id>& heros() const { return m_heros; }
    /// From a tap on a hero until its wear reply.
    bool isSend() const { return m_isSend; }
    int showTime() const { return m_showTime; }

    /// The longest that one piece stays on offer, in seconds.
    static constexpr int kShowSeconds = 60;

    /// A wear from the popup has started the first tier-advance guide, whose check holds while no guide runs; the
    /// viewer's return stack is empty. The tutorial takes the player to the hero book from here.
    base::Signal<> firstTierAdvanceStarted;

private:
    void updateShow();
    void removeBoth();
    void createMainView();
    void drawOffer();
    void closeView();
    void createheroView();
    void fillHeroes();
    void HeroaddArming(int place);
    /// The return stack of the viewer leads to this hero's tier slot, which is now filled: coming back stops there.
    void cutReturnChain(player::Id heroId);
    void floatAttributes(player::Id heroId, player::Id pieceId);

    core::Context& m_context;
    player::Player& m_player;
    Equipment& m_equipment;
    heroes::Heroes& m_heroes;
    obtain::Obtain& m_obtain;
    /// Templates waiting, the last granted at the back.
    std::vector<int> m_armings;
    std::optional<int> m_getedEquipment;
    std::vector<player::Id> m_heros;
    gui::Ref<gui::Root> m_mainView;
    gui::Ref<gui::Root> m_heroView;
    int m_showTime = 0;
    bool m_isSend = false;
    base::Connection m_toasts;
    std::vector<base::Connection> m_connections;
};

} // namespace equipment
