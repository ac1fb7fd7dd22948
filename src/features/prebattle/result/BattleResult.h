#pragma once

#include <functional>
#include <vector>

#include "core/routes/City.h"
#include "features/battle/model/Kind.h"
#include "features/prebattle/result/ExperienceCard.h"
#include "gui/Root.h"
#include "protocol/award.pb.h"

namespace prebattle {

struct Outcome {
    bool isWin = false;
    battle::Kind isFightType = battle::Kind::Pve;
    proto::award::AwardEntryGPB award; ///< Empty when it has not come in time.
};

/// The overlay that ends a battle: a fanfare, then what was won or where to grow stronger. It changes no state.
class BattleResult : public gui::Root {
public:
    static constexpr const char* kOk = "btn_OK";

    struct Calls {
        std::function<void()> ok;
        std::function<void(core::route::CityEntry)> shortcut;
        /// Of a victory, as its fanfare ends: what the battle has done for the heroes, now applied.
        std::function<std::vector<HeroGain>()> takeGains;
    };

    BattleResult(engine::Engine& engine, core::Context& context, Outcome outcome, Calls calls);

    battle::Kind isFightType() const { return m_outcome.isFightType; }

private:
    void silenceMusic();
    void initAward();
    void showIcons(const std::vector<proto::award::AwardItemGPB>& items);
    void initGeneral();
    void showAnimationWin();
    void showAnimationLose();
    void showPanel();
    void wakeButtons();
    void setButtonsTouchable(bool touchable);

    core::Context& m_context;
    Outcome m_outcome;
    Calls m_calls;
};

} // namespace prebattle
