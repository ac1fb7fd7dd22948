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
    std::vector<HeroGain> heroes;
};

/// The overlay that ends a battle: a fanfare, then what was won or where to grow stronger. It changes no state.
class BattleResult : public gui::Root {
public:
    static constexpr const char* kOk = "btn_OK";

    struct Buttons {
        std::function<void()> ok;
        std::function<void(core::route::CityEntry)> shortcut;
    };

    BattleResult(engine::Engine& engine, core::Context& context, Outcome outcome, const Buttons& buttons);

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
};

} // namespace prebattle
