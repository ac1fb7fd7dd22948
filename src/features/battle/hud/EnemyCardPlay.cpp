#include "features/battle/hud/EnemyCardPlay.h"

#include <algorithm>

#include "core/Context.h"
#include "engine/Actions.h"
#include "features/battle/hud/BattleCard.h"
#include "features/battle/hud/HudTags.h"
#include "gui/Gui.h"
#include "tables/SkillCard.h"
#include "widgets/Cards.h"

namespace battle {
namespace {

namespace act = engine::act;
using engine::Vec2;

constexpr float kUp = 0.2f / kCardPlaySpeed;
constexpr float kFlight = 0.45f / kCardPlaySpeed;
constexpr float kTurn = 0.3f / kCardPlaySpeed;
constexpr float kTilt = 0.2f / kCardPlaySpeed;
constexpr float kNudge = 0.1f / kCardPlaySpeed;
constexpr float kHold = 0.7f / kCardPlaySpeed;
constexpr float kNameDelay = 0.3f / kCardPlaySpeed;
constexpr Vec2 kNudgeBy{-10, 0};

constexpr Vec2 kUpBy{4, 16};
/// As many dissolves as glow at their full strength on one face.
constexpr std::ptrdiff_t kDissolvesAtFull = 2;

/// The back and the face take the same way and tilt alike as they grow.
engine::Action flight(Vec2 from, Vec2 to, float scale) {
    const float tilt = to.x > 0 ? 8 : -8;
    return act::parallel(act::bezierTo(kFlight, from - Vec2{0, 200}, to + Vec2{50, 0}, to),
                         act::scaleTo(kFlight, scale),
                         act::sequence(act::delay(kTilt), act::rotateTo(kFlight - kTilt, tilt)));
}

/// The back rises upright, then turns over on its way until the face shows in its place.
void launchBack(engine::Node& hud, const gui::Ref<gui::Widget>& back, Vec2 from, Vec2 to) {
    back->setPosition(from);
    back->setScale(0.2f);
    back->setRotation(10);
    back->run(act::sequence(act::parallel(act::moveBy(kUp, kUpBy), act::rotateTo(kUp, 0)),
                            act::parallel(flight(from, to, 1), act::flip(kFlight, 0, 180),
                                          act::sequence(act::delay(kTurn), act::removeSelf()))));
    hud.addChild(back, hud::kFlightLayer);
}

void showName(engine::Node& hud, const tables::SkillCard& rules, float x) {
    constexpr Vec2 kSlide{100, 0};
    constexpr float kSlideTime = kUp + kFlight - kNameDelay;
    const auto name = hud.add<gui::Image>(rules.captionPath());
    name->setPosition(Vec2{x, -85} - kSlide);
    name->setZ(hud::kFlightLayer + 1);
    name->setOpacity(0);
    name->run(act::sequence(
        act::delay(kNameDelay), act::parallel(act::moveBy(kSlideTime, kSlide), act::fadeIn(kSlideTime)),
        act::moveBy(kNudge, kNudgeBy), act::delay(kHold), act::fadeOut(kDissolveTime), act::removeSelf()));
}

/// Each part of the face goes as the dissolve that starts on it reaches it. The dissolves lie on one another and add
/// up, so together they glow like a few, whatever the number of parts, rather than burn to a flat block.
void dissolve(core::Context& context, engine::Node& hud, const gui::Widget& face) {
    const auto parts = face.children();
    const auto shown = std::ranges::count_if(parts, [](const auto& part) { return part->isVisible(); });
    const int opacity = shown > kDissolvesAtFull ? static_cast<int>(255 * kDissolvesAtFull / shown) : 255;
    for (const auto& part : parts) {
        if (!part->isVisible()) continue;
        const auto effect = addDissolve(context, hud, face.position(), 2, {}, hud::kFlightLayer);
        if (!effect) continue;
        effect->setRotation(face.rotation());
        effect->setOpacity(opacity);
        effect->onFrameEvent([part = engine::Ref<engine::Node>(part)](std::string_view event) {
            if (event == "cardOut" && part) part->setVisible(false);
        });
    }
}

} // namespace

void playEnemyCard(core::Context& context, engine::Node& hud, const HandCard& card, Vec2 from, Done done) {
    const auto face = widgets::createCardTemplate(
        context, widgets::faceOfSkillCard(context.tables, card.cardId, card.grade, card.initstar));
    if (!face) return done();
    const tables::SkillCard& rules = *context.tables.getSkillCardDataByKey(card.cardId);
    const Vec2 to{rules.hurtType == tables::SkillCard::Side::Own ? 250.f : -250.f, 50};

    launchBack(hud, gui::styled(context.engine, "hud.cardBack"), from, to);

    face->addChild(gui::styled(context.engine, "hud.cardShadow"), -1);
    face->setPosition(from + kUpBy);
    face->setScale(0.12f);
    face->setVisible(false);
    face->run(act::sequence(act::delay(kUp),
                            act::parallel(flight(from, to, 0.6f), act::sequence(act::delay(kTurn), act::show(),
                                                                                act::flip(kFlight - kTurn, 270, 360))),
                            act::moveBy(kNudge, kNudgeBy), act::delay(kHold),
                            act::call([&context, &hud, face] { dissolve(context, hud, *face); }),
                            act::delay(kDissolveTime), act::removeSelf(), act::call(std::move(done))));
    hud.addChild(face, hud::kFlightLayer);
    showName(hud, rules, to.x);
}

} // namespace battle
