#pragma once

#include "features/battle/Done.h"
#include "features/battle/model/Side.h"
#include "gui/Bar.h"

namespace battle {

class Field;

/// A general's hit points and rage, and the flames of full rage. It lies in the general's own space.
class Bars : public engine::Node {
public:
    static constexpr gui::Tag kHPBar{7801};
    static constexpr gui::Tag kMPBar{7802};

    Bars(engine::Engine& engine, Field& field, const Unit& unit);

    /// The percent shown for a share of the hit points. It falls fastest near the top, so a first scratch shows.
    static float curve(double share);

    int mp() const { return m_MP; }
    void moveHP(int from, int to);
    void updateMP(int value);
    void showBars(bool shown) { m_bars->setVisible(shown); }
    /// The fallen have no flames.
    void setAlive(bool alive);

private:
    void slide(
        gui::Tag tag, float from, float to, Done then = [] {});
    void showRage();

    Field& m_field;
    double m_maxHP;
    int m_MP = 0;
    bool m_isAlive = true;
    engine::Ref<gui::Widget> m_bars;
    engine::Ref<engine::Node> m_MPparticle;
};

} // namespace battle
