#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Node.h"
#include "features/battle/model/BattleState.h"
#include "features/battle/model/Step.h"

namespace battle {

namespace signs {
constexpr auto kMiss = "newSource/newSource/fightUI/MISS.png";
constexpr auto kParry = "newSource/newSource/fightUI/fightUI_Parry.png";
constexpr auto kRebound = "newSource/newSource/fightUI/hurtBack.png";
constexpr auto kRageFalls = "newSource/newSource/fightUI/nvqixiajiang.png";
constexpr auto kRageRises = "newSource/newSource/fightUI/nuqizhengjia.png";
} // namespace signs

/// A general's number settles at this scale, after it has swollen to full size and more.
constexpr float kNumberRest = 0.9f;

/// A change of hit points, as it is written over whoever it befell.
struct HitNumber {
    int change = 0; ///< Positive is damage.
    bool isBold = false;
    bool isQuick = false; ///< One of several in a row.
    std::string mark;     ///< A picture that goes with it.
    /// Zero puts the mark over the number. Otherwise it stands on the number's left, and the pair leans by a
    /// quarter of their difference in width to this side (+1 right, -1 left): towards the middle of the field.
    float markBeside = 0;
    float scale = kNumberRest;
    float room = kCellPitch; ///< A wider number shrinks, to keep clear of its neighbours.
    /// The boss's: it swells as the signs do, and its mark stands over every hit, apart from the number.
    bool isBosses = false;

    /// One hit's share of the result, bold and marked when it is critical.
    static HitNumber of(const Target& result, const Blow& blow);
};

/// The layer over the HUD on which numbers and signs pop up, rise and fade. It has the field's origin.
class Signs : public engine::Node {
public:
    Signs(engine::Engine& engine, const BattleState& state);

    /// The later hits of one blow are written below the first, so that all can be read. A number that would run
    /// into one already on screen, at any moment of the two flights, stands aside, or smaller, where it does not;
    /// none rises into the top bar.
    void showNumber(const HitNumber& number, engine::Vec2 position, int hitIndex);
    /// A "MISS" stands over every other sign.
    engine::Ref<engine::Node> popUp(std::string_view image, engine::Vec2 position, bool isOnTop = false);

    /// How a number grows, rises and fades: its scale and rise are straight between keys, in its own time.
    struct Flight {
        struct Key {
            float time = 0, scale = 0, rise = 0;
        };
        std::vector<Key> keys;
        float fadeFrom = 0, fadeFor = 0; ///< The fade's start and length.

        float length() const { return keys.back().time; }
        /// Adds a key so many seconds after the last.
        void then(float seconds, float scale, float rise = 0) { keys.push_back({length() + seconds, scale, rise}); }
        /// Where a box of the number's own space stands at a time of its flight.
        engine::Rect boxAt(engine::Vec2 start, const engine::Rect& box, float time) const;
    };

private:
    struct Shown {
        double born = 0;
        engine::Vec2 start;
        engine::Rect box; ///< The number with its mark, in its own space.
        Flight flight;
    };

    void update(float dt) override;
    /// Moves the label aside for its mark and returns where the mark stands from it.
    static engine::Vec2 placeMark(engine::Node& label, const engine::Node& mark, const HitNumber& number);
    /// The nearest place to `at` where the number's flight runs into no other, and that flight: smaller where it must.
    std::pair<engine::Vec2, Flight> freePlace(const HitNumber& number, engine::Vec2 at, const engine::Rect& box,
                                              float scale, float line) const;
    bool isClear(engine::Vec2 start, const engine::Rect& box, const Flight& flight) const;
    /// The top of the number's box at its highest in the flight.
    static float highest(engine::Vec2 start, const engine::Rect& box, const Flight& flight);
    /// A sign, and the boss's number, starts larger, bounces higher and rises more slowly than a general's number.
    Flight slam(float scale, bool asSign) const;
    Flight flick(float scale, bool asSign) const;
    engine::Action flown(const Flight& flight) const;

    const BattleState& m_state;
    double m_clock = 0; ///< In the time of actions.
    std::vector<Shown> m_shown;
};

} // namespace battle
