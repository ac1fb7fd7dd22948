#pragma once

#include <optional>

#include "base/Connection.h"
#include "engine/Ref.h"
#include "protocol/award.pb.h"

namespace core {
struct Context;
}
namespace player {
class Player;
}
namespace proto::chooseCard {
class STCChoose;
}

namespace carddraw {

class DrawCardView;

/// The effect files that the reveal plays, loaded before the altar opens.
inline constexpr const char* kEffectFiles[]{
    "newSource/effect/UIchouka_2/UIchouka_2.ExportJson",
    "newSource/effect/ef_zhaohuan_guangzhu/ef_zhaohuan_guangzhu.ExportJson",
    "newSource/effect/ef_zhaohuan_guangzhumax/ef_zhaohuan_guangzhumax.ExportJson",
};

/// The altar, where the player draws heroes, skill cards and items for gold coins or diamonds. Serves
/// `route::CardDraw`. The draw state itself is the player's (`player::DrawCards`).
class CardDraw {
public:
    CardDraw(core::Context& context, player::Player& player);

    /// Empty unless it is on screen.
    engine::Ref<DrawCardView> altar() const;

    /// Tests the price and sends the draw; a gold shortage asks whether to exchange diamonds for gold.
    void ChooseCrad(int kind);

    /// Applies the award of the last draw reply, without floating texts, unless that is done already.
    void applyAward();
    /// The altar has gone: the pictures that only it used are let go once it is destroyed.
    void altarLeft();

    /// The kind of the draw under way; 0 before the first.
    int curType = 0;

    core::Context& context;
    player::Player& player;

private:
    void open();
    void revChooseCrad(const proto::chooseCard::STCChoose& reply);

    engine::Ref<DrawCardView> m_view;
    std::optional<proto::award::AwardEntryGPB> m_pending;
    base::Connection m_onRefused;
    base::Connection m_onBadges;
    base::Connection m_onDraws;
    base::Connection m_onLogout;
    base::Connection m_purge;
};

} // namespace carddraw
