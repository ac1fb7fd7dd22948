/*
 * Writes hit numbers and signs over the field and lets them rise, fade and remove themselves. A
 * number is fitted to its room, joined by its mark, and given a place and size whose flight avoids
 * those recorded in m_shown. One Flight serves twice: flown() turns its keys into actions, and
 * boxAt() foretells from the same keys where the number will be. update() moves the clock that
 * dates each flight and forgets the finished ones. Signs from popUp() are not recorded, so numbers
 * do not avoid them.
 */
#include "features/battle/field/Signs.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "gui/BitmapLabel.h"

namespace battle {
namespace {

namespace act = engine::act;

constexpr int kNumberZ = 800;
constexpr int kSignZ = 999;
constexpr int kTopSignZ = 9999;
constexpr float kFirstScale = 0.2f;
constexpr float kSignFirstScale = 0.3f;
/// Of the boss's mark over its number, in the field's space.
constexpr engine::Vec2 kBossMarkOffset{0, 50};
constexpr float kRise = 70;
constexpr engine::Vec2 kMarkOffset{0, 46};
constexpr float kNextHitShift = 8;
constexpr int kHitLines = 3;
constexpr float kAsideStep = 24;
constexpr int kAsideSteps = 4;
constexpr int kMostHalfLinesDown = 24;
constexpr std::array kShrinks{1.f, 0.8f, 0.64f, 0.5f};
constexpr float kSampling = 1.f / 120;
constexpr float kGap = 3;
/// Of the screen's top that the bar with the names, the energy and the round takes: numbers fly below it.
constexpr float kTopBarHeight = 64;

const char* fontOf(const HitNumber& number) {
    if (number.change > 0) return number.isBold ? "fonts/Num3.fnt" : "fonts/Num4.fnt";
    return number.isBold ? "fonts/Num1.fnt" : "fonts/Num2.fnt";
}

std::string textOf(const HitNumber& number) {
    // The sign turns over: damage of 120 reads "-120", a gain of 50 reads "+50". Widening to 64
    // bits first keeps the negation of the lowest int from overflowing.
    return fmt::format("{:+}", -std::int64_t{number.change});
}

/// The steps aside from a number's place, in half lines down and up: the nearest first, lower before higher.
std::vector<engine::Vec2> waysAside(float line) {
    std::vector<engine::Vec2> aside;
    for (int across = -kAsideSteps; across <= kAsideSteps; ++across) {
        for (int down = -2 * kAsideSteps; down <= 2 * kAsideSteps; ++down) {
            aside.push_back({across * kAsideStep, -down * line / 2});
        }
    }
    // Sideways costs half as much again as up or down, and y / 1000 breaks the tie in favour of
    // lower. With a line of 40, half a line down costs 19.98, half a line up 20.02, one step
    // across 36. Equal costs keep the building order, left before right.
    std::ranges::stable_sort(aside, {},
                             [](engine::Vec2 way) { return 1.5f * std::abs(way.x) + std::abs(way.y) + way.y / 1000; });
    return aside;
}

} // namespace

HitNumber HitNumber::of(const Target& result, const Blow& blow) {
    const bool isCrit = result.has(Behaviour::Crit);
    // Whole-number division: 100 over 3 hits writes 33 each time. hits() must not be zero.
    HitNumber number{.change = result.upSoldier / blow.hits(), .isBold = isCrit, .isQuick = blow.hurtCont != 0};
    if (isCrit) number.mark = fmt::format("newSource/newSource/fightUI/crit{}.png", number.change > 0 ? 2 : 1);
    return number;
}

Signs::Signs(engine::Engine& engine, const BattleState& state) : Node(engine), m_state(state) {
    setUpdating(true);
}

void Signs::update(float dt) {
    m_clock += dt;
    std::erase_if(m_shown, [this](const Shown& shown) { return m_clock - shown.born > shown.flight.length(); });
}

void Signs::showNumber(const HitNumber& number, engine::Vec2 position, int hitIndex) {
    const auto label = add<gui::BitmapLabel>(textOf(number), fontOf(number));
    label->setCascadeOpacity(true);
    // A label 120 wide in a room of 90 gets 0.75 instead of 0.9.
    const float scale = std::min(number.scale, number.room / label->size().width);
    // A line lower for each hit: a bold number is taller than a plain one.
    const float line = label->size().height * scale;
    // Hits 0, 1 and 2 take successive lines; hit 3 starts at the first again and relies on
    // freePlace() to avoid what is still there.
    label->setPosition(position + engine::Vec2{kNextHitShift, -line} * static_cast<float>(hitIndex % kHitLines));
    engine::Ref<engine::Node> mark;
    if (!number.mark.empty() && (number.isBosses || number.markBeside != 0 || hitIndex == 0)) {
        mark = add<engine::Sprite>(number.mark);
        mark->setZ(kNumberZ + 1);
    }
    // Where the mark stands from the number, which its flight does not change.
    const engine::Vec2 markOffset = mark ? placeMark(*label, *mark, number) : engine::Vec2{};
    engine::Rect box = label->bounds();
    if (mark && !number.isBosses) box = box.united(engine::Rect::around(markOffset, mark->size()));

    auto [start, flight] = freePlace(number, label->position(), box, scale, line);
    for (const auto& part : {engine::Ref<engine::Node>(label), mark}) {
        if (!part) continue;
        part->setPosition(part == label ? start : start + markOffset);
        // flown() begins with the way to the second key, so the first key's scale has to be set
        // here.
        part->setScale(flight.keys.front().scale);
        part->run(flown(flight));
    }
    label->setZ(kNumberZ);
    // The flight is moved away here, so this stays after the loop that runs it.
    m_shown.push_back({m_clock, start, box, std::move(flight)});
}

std::pair<engine::Vec2, Signs::Flight> Signs::freePlace(const HitNumber& number, engine::Vec2 at,
                                                        const engine::Rect& box, float scale, float line) const {
    const auto flightAt = [&](float shrink) {
        return number.isQuick ? flick(scale * shrink, number.isBosses) : slam(scale * shrink, number.isBosses);
    };
    const std::vector<engine::Vec2> aside = waysAside(line);
    // A place whose flight would rise into the top bar moves down until it does not.
    const float ceiling = toLocal({0, engine().screenSize().height - kTopBarHeight}).y;
    const auto below = [&](engine::Vec2 start, const Flight& flight) {
        return start - engine::Vec2{0, std::max(0.f, highest(start, box, flight) - ceiling)};
    };
    // Place is given up before size: the 153 places are tried at one scale before the next smaller
    // one.
    for (const float shrink : kShrinks) {
        Flight tried = flightAt(shrink);
        for (const engine::Vec2 way : aside) {
            if (const engine::Vec2 start = below(at + way, tried); isClear(start, box, tried))
                return {start, std::move(tried)};
        }
    }
    // Below the bar there may be no room aside: further down, then.
    Flight smallest = flightAt(kShrinks.back());
    const engine::Vec2 lowest = below(at, smallest);
    for (int down = 2 * kAsideSteps + 1; down <= kMostHalfLinesDown; ++down) {
        if (const engine::Vec2 start = lowest - engine::Vec2{0, down * line / 2}; isClear(start, box, smallest))
            return {start, std::move(smallest)};
    }
    // Nothing was free even 24 half lines down, so an overlap is accepted rather than dropping the
    // number.
    return {lowest, std::move(smallest)};
}

float Signs::highest(engine::Vec2 start, const engine::Rect& box, const Flight& flight) {
    float top = start.y;
    for (float time = 0; time <= flight.length(); time += kSampling)
        top = std::max(top, flight.boxAt(start, box, time).top());
    // The samples may stop short of the end, where the rise is greatest.
    return std::max(top, flight.boxAt(start, box, flight.length()).top());
}

bool Signs::isClear(engine::Vec2 start, const engine::Rect& box, const Flight& flight) const {
    for (const Shown& other : m_shown) {
        for (float time = 0; time <= flight.length(); time += kSampling) {
            // The other flight's own time: born at 2.0 with the clock at 2.5, it is 0.6 old when
            // this one is 0.1. Once past its length it is gone for the remaining samples too,
            // hence the break.
            const double otherTime = m_clock + time - other.born;
            if (otherTime > other.flight.length()) break;
            const engine::Rect mine = flight.boxAt(start, box, time).expanded(kGap);
            if (!mine.intersection(other.flight.boxAt(other.start, other.box, static_cast<float>(otherTime))).isEmpty())
                return false;
        }
    }
    return true;
}

engine::Rect Signs::Flight::boxAt(engine::Vec2 start, const engine::Rect& box, float time) const {
    // The first key strictly later than time, so the span divided by below is never zero. Between
    // keys at 0.15 and 0.20 with scales 2 and 1, time 0.175 gives a share of 0.5 and a scale of
    // 1.5. Past the last key the box stays where that key put it.
    const auto after = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
    Key now = after == keys.end() ? keys.back() : *after;
    if (after != keys.begin() && after != keys.end()) {
        const Key& before = *std::prev(after);
        const float share = (time - before.time) / (after->time - before.time);
        now.scale = before.scale + (after->scale - before.scale) * share;
        now.rise = before.rise + (after->rise - before.rise) * share;
    }
    return {start.x + box.x * now.scale, start.y + now.rise + box.y * now.scale, box.width * now.scale,
            box.height * now.scale};
}

engine::Vec2 Signs::placeMark(engine::Node& label, const engine::Node& mark, const HitNumber& number) {
    if (number.isBosses) return kBossMarkOffset;
    if (number.markBeside == 0) return kMarkOffset;
    const float width = label.size().width;
    const float markWidth = mark.size().width;
    // For a label 100 wide, a mark 40 wide and markBeside +1, the lean is 15: the label goes 35
    // right, the mark stands 70 left of it with edges touching, and the middle of the pair lies 15
    // right of the place asked for.
    const float lean = number.markBeside * (width - markWidth) / 4;
    label.setPosition(label.position() + engine::Vec2{markWidth / 2 + lean, 0});
    return {-(width + markWidth) / 2, 0};
}

engine::Ref<engine::Node> Signs::popUp(std::string_view image, engine::Vec2 position, bool isOnTop) {
    const auto sign = add<engine::Sprite>(image);
    sign->setPosition(position);
    sign->setZ(isOnTop ? kTopSignZ : kSignZ);
    sign->setScale(kSignFirstScale);
    sign->run(flown(slam(1, true)));
    return sign;
}

Signs::Flight Signs::slam(float scale, bool asSign) const {
    Flight flight{.keys = {{0, asSign ? kSignFirstScale : kFirstScale, 0}}};
    flight.then(m_state.paced(0.15f), 2 * scale);
    const std::array signBounces{1.f, 1.15f, 1.f, 1.05f, 1.f};
    // Divided by the resting scale so that a general's number at 0.9 swells to 1 and then to 0.95.
    const std::array numberBounces{1.f, 1 / kNumberRest, 1.f, 0.95f / kNumberRest, 1.f};
    for (const float bounce : asSign ? signBounces : numberBounces) flight.then(m_state.paced(0.05f), bounce * scale);
    flight.then(m_state.paced(0.5f), scale);
    const float away = m_state.paced(asSign ? 0.5f : 0.4f);
    // Taken before the last key is added, so the fade starts with the rise and ends with it.
    flight.fadeFrom = flight.length();
    flight.fadeFor = away;
    flight.then(away, scale, kRise);
    return flight;
}

Signs::Flight Signs::flick(float scale, bool asSign) const {
    Flight flight{.keys = {{0, asSign ? kSignFirstScale : kFirstScale, 0}}};
    flight.then(m_state.paced(0.2f), (asSign ? 1.1f : 1 / kNumberRest) * scale);
    flight.then(m_state.paced(0.05f), scale);
    // Before pacing, the rise runs from 0.25 to 0.65 and the fade from 0.35 to 0.65: it begins
    // later but ends together with the rise.
    flight.fadeFrom = flight.length() + m_state.paced(0.1f);
    flight.fadeFor = m_state.paced(0.3f);
    flight.then(m_state.paced(0.4f), scale, kRise);
    return flight;
}

engine::Action Signs::flown(const Flight& flight) const {
    std::vector<engine::Action> steps;
    for (std::size_t index = 1; index < flight.keys.size(); ++index) {
        const Flight::Key& from = flight.keys[index - 1];
        const Flight::Key& to = flight.keys[index];
        const float seconds = to.time - from.time;
        // Steps are straight, as boxAt() assumes; easing one here would make the foretold boxes
        // wrong. moveBy keeps whatever start freePlace() chose.
        steps.push_back(act::parallel(act::scaleTo(seconds, to.scale), act::moveBy(seconds, {0, to.rise - from.rise})));
    }
    return act::sequence(act::parallel(act::sequence(std::move(steps)),
                                       act::sequence(act::delay(flight.fadeFrom), act::fadeOut(flight.fadeFor))),
                         act::removeSelf());
}

} // namespace battle
