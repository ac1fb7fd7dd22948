#pragma once

#include <vector>

#include "base/Connection.h"
#include "engine/Ref.h"
#include "protocol/item.pb.h"

namespace core {
struct Context;
}
namespace city {
class City;
}
namespace player {
class Player;
}
namespace proto::award {
class AwardEntryGPB;
}

namespace inventory {

class BoxScreen;

/// The treasure boxes that the server drops: queued, shown as the city's box building or falling into the city, and
/// picked up with a tap. An opened box's goods are added to the collections without a word, and come out on the box
/// screen when it is open. The box screen lists the boxes in the bag; nothing in the city leads to it.
class BoxView {
public:
    BoxView(core::Context& context, player::Player& player, city::City& city);

    /// Oldest first.
    const std::vector<proto::item::TreasureBoxGPB>& boxTable() const { return m_boxTable; }

    /// The box building: picks the newest box.
    void pickAnyOneBox();

    /// Empty unless it is open.
    engine::Ref<BoxScreen> screen() const;

private:
    void getNewDropBoxCall(const proto::item::STCGetTreasureBox& message);
    void dropBox(int id);
    void sendGetDropBox(int id);
    void saveAward(const proto::award::AwardEntryGPB& entry);
    /// Shows or hides the city's box building; nothing while the city is not built. The city hides it whenever it is
    /// built again.
    void isShowBox(bool isShown);

    core::Context& m_context;
    player::Player& m_player;
    city::City& m_city;
    std::vector<proto::item::TreasureBoxGPB> m_boxTable;
    engine::Ref<BoxScreen> m_screen;
    bool m_isFirstSend = true;
    base::Connection m_onBox;
    base::Connection m_onLogout;
    base::Connection m_onRefused;
};

} // namespace inventory
