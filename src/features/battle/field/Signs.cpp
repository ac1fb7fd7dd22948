#include "features/battle/field/Signs.h"

#include <fmt/format.h>

#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "gui/BitmapLabel.h"

namespace battle {
namespace {

namespace act = engine::act;

constexpr int kNumberZ = 800;
constexpr int kSignZ = 999;
constexpr float kFirstScale = 0.2f;
constexpr engine::Vec2 kRise{0, 70};
constexpr engine::Vec2 kMarkOffset{0, 46};
constexpr float kNextHitShift = 8;
constexpr int kHitLines = 3;

const char* fontOf(const HitNumber& number) {
    if (number.change > 0) return number.isBold ? "fonts/Num3.fnt" : "fonts/Num4.fnt";
    return number.isBold ? "fonts/Num1.fnt" : "fonts/Num2.fnt";
}

std::string textOf(const HitNumber& number) {
    return fmt::format("{:+}", -std::int64_t{number.change});
}

} // namespace

HitNumber HitNumber::of(const Target& result, const Blow& blow) {
    const bool isCrit = result.has(Behaviour::Crit);
    HitNumber number{.change = result.upSoldier / blow.hits(), .isBold = isCrit, .isQuick = blow.hurtCont != 0};
    if (isCrit) number.mark = fmt::format("newSource/newSource/fightUI/crit{}.png", number.change > 0 ? 2 : 1);
    return number;
}

void Signs::showNumber(const HitNumber& number, engine::Vec2 position, int hitIndex) {
    const auto label = add<gui::BitmapLabel>(textOf(number), fontOf(number));
    label->setCascadeOpacity(true);
    const float scale = std::min(number.scale, number.room / label->size().width);
    // A line lower for each hit: a bold number is taller than a plain one.
    const engine::Vec2 nextHit{kNextHitShift, -label->size().height * scale};
    label->setPosition(position + nextHit * static_cast<float>(hitIndex % kHitLines));
    if (!number.mark.empty()) addMark(*label, number, hitIndex, scale);
    label->setZ(kNumberZ);
    label->setScale(kFirstScale);
    label->run(number.isQuick ? flick(scale) : slam(scale));
}

void Signs::addMark(engine::Node& label, const HitNumber& number, int hitIndex, float scale) {
    if (number.markBeside == 0) {
        // Over the first line only: the later ones stand below it.
        if (hitIndex == 0) label.add<engine::Sprite>(number.mark)->setPosition(kMarkOffset);
        return;
    }
    const auto mark = label.add<engine::Sprite>(number.mark);
    const float width = label.size().width;
    const float markWidth = mark->size().width;
    mark->setPosition(-(width + markWidth) / 2, 0);
    const float lean = number.markBeside * (width - markWidth) / 4;
    label.setPosition(label.position() + engine::Vec2{(markWidth / 2 + lean) * scale, 0});
}

engine::Ref<engine::Node> Signs::popUp(std::string_view image, engine::Vec2 position) {
    const auto sign = add<engine::Sprite>(image);
    sign->setPosition(position);
    sign->setZ(kSignZ);
    sign->setScale(kFirstScale);
    sign->run(slam(1));
    return sign;
}

engine::Action Signs::slam(float scale) const {
    std::vector steps{act::scaleTo(m_state.paced(0.15f), 2 * scale)};
    for (const float bounce : {1.f, 1.12f, 1.f, 1.05f, 1.f}) {
        steps.push_back(act::scaleTo(m_state.paced(0.05f), bounce * scale));
    }
    const float leaving = m_state.paced(0.4f);
    return act::sequence(act::sequence(std::move(steps)), act::delay(m_state.paced(0.5f)),
                         act::parallel(act::moveBy(leaving, kRise), act::fadeOut(leaving)), act::removeSelf());
}

engine::Action Signs::flick(float scale) const {
    const auto fade = act::sequence(act::delay(m_state.paced(0.1f)), act::fadeOut(m_state.paced(0.3f)));
    return act::sequence(act::scaleTo(m_state.paced(0.2f), 1.1f * scale), act::scaleTo(m_state.paced(0.05f), scale),
                         act::parallel(act::moveBy(m_state.paced(0.4f), kRise), fade), act::removeSelf());
}

} // namespace battle
