#pragma once

#include <vector>

#include "gui/Widget.h"
#include "protocol/task.pb.h"

namespace core {
struct Context;
}
namespace gui {
class ScrollView;
}
namespace player {
class Player;
}
namespace tables {
struct ProgressCount;
}

namespace activities {

class GiftInfo;

/// The achievements page: one row for each kind of achievement, at its lowest tier that the player holds, with its
/// title, its description with the player's count, its first award and its claim. Claimable ones come first.
class NewAchievementView : public gui::Widget {
public:
    static constexpr float kRowPitch = 110;
    static constexpr float kWidth = 778;

    NewAchievementView(engine::Engine& engine, core::Context& context, player::Player& player, GiftInfo& gifts);

    /// Keeps each kind's lowest tier, then orders: claimable first, then by kind and tier, both downwards.
    static void sortAchievement(std::vector<proto::task::TaskGPB>& tasks);
    /// The held list must be asked for again: a shown tier is claimed and the table has the next.
    bool isUpdate();
    void fullAchievement();
    void revItem(int taskId, int type, int state);
    /// The count that a description shows.
    int getByVals(const tables::ProgressCount& valindex) const;
    /// The page came to the front.
    void shown();

protected:
    void entered() override;

private:
    gui::Ref<gui::Widget> buildRow(const proto::task::TaskGPB& task, int number);
    const proto::task::TaskGPB* getDate(int taskId, int type) const;
    void highlight(gui::Widget& row);

    core::Context& m_context;
    player::Player& m_player;
    GiftInfo& m_gifts;
    gui::Ref<gui::ScrollView> m_list;
    std::vector<proto::task::TaskGPB> m_datas;
    float m_hight = 0;
};

} // namespace activities
