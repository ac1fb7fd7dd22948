#pragma once

#include <array>

#include "features/battle/model/Camp.h"
#include "gui/Widget.h"

namespace battle {

/// One side's ten pips. Energy beyond ten lights them again in the colour of the next tier.
class EnergyRow {
public:
    static constexpr int kPips = 10;

    /// The pips are the widgets of `bar` from `firstTag` on.
    EnergyRow(const gui::Widget& bar, int firstTag, Camp camp);

    void show(int energy);

private:
    struct Pip {
        gui::Ref<gui::Widget> socket;
        int tier = 0; ///< 0 while it is dark.
    };

    void stamp(gui::Widget& socket, engine::Node& glow, float delay) const;

    std::array<Pip, kPips> m_pips;
    Camp m_camp;
};

} // namespace battle
