#pragma once

#include <cstdint>
#include <optional>

#include "gui/Bar.h"

namespace core {
struct Context;
}

namespace prebattle {

/// What a battle has done for one hero of the formation.
struct HeroGain {
    struct Standing {
        int grade = 0;
        std::int64_t exp = 0; ///< Within the level.
    };

    int templateId = 0;
    Standing before;
    std::optional<Standing> after; ///< Absent when the battle gave it nothing.
};

/// A hero on the result screen, whose experience bar grows by a percent a frame and whose count of the gain by 4.
class ExperienceCard : public gui::Widget {
public:
    ExperienceCard(engine::Engine& engine, core::Context& context, const HeroGain& gain);

protected:
    void update(float dt) override;

private:
    void growWithin();
    void levelUp();
    void showCount();
    void celebrate();

    core::Context& m_context;
    gui::Ref<gui::Bar> m_earlier;
    gui::Ref<gui::Bar> m_growing;
    float m_bar = 0; ///< What the growing bar shows next.
    float m_target = 0;
    std::int64_t m_gain = 0;
    std::int64_t m_counted = 0;
    bool m_levelsUp = false;
    bool m_hasWrapped = false;
    bool m_isGrowing = true;
    bool m_isCounting = true;
};

} // namespace prebattle
