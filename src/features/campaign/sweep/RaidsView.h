#pragma once

#include <functional>
#include <vector>

#include "core/Context.h"
#include "protocol/pve.pb.h"
#include "tables/Award.h"
#include "widgets/MyPanel.h"

namespace gui {
class ScrollView;
}

namespace campaign {

/// The results of a sweep: a row for each time, one after the other, and then the total.
class RaidsView : public widgets::MyPanel {
public:
    RaidsView(engine::Engine& engine, core::Context& context, const proto::pve::STCSweep& reply, int raidsCount,
              std::function<void()> sweepAgain);

private:
    struct Yield {
        std::int64_t gold = 0;
        std::int64_t exp = 0;
        std::vector<tables::Award> goods;
    };

    static Yield yieldOf(const proto::award::AwardEntryGPB& award);
    Yield total() const;
    void addRaidsItemAnimation(std::size_t index);
    void totalRaid();
    /// Returns the icons, each in its place.
    std::vector<gui::Ref<gui::Widget>> addRow(const Yield& yield, std::string title, bool isTotal);
    /// In lines of five from the top of the ground, whose height is left to the caller.
    std::vector<gui::Ref<gui::Widget>> addIcons(gui::Widget& ground, const std::vector<tables::Award>& goods,
                                                std::size_t perLine);

    core::Context& m_context;
    gui::Ref<gui::ScrollView> m_scroll;
    gui::Ref<gui::Widget> m_rows;
    std::vector<Yield> m_yields;
    float m_height = 0;
};

} // namespace campaign
