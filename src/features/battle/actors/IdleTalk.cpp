#include "features/battle/actors/IdleTalk.h"

#include <algorithm>
#include <cmath>

#include "engine/Actions.h"
#include "engine/Engine.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/Layout.h"

namespace battle {
namespace {

namespace act = engine::act;

constexpr float kTextWidth = 290;
constexpr float kWidestText = 330;
/// The bubble's rim and tail.
constexpr engine::Size kMargin{40, 60};
constexpr float kSmall = 0.1f;
constexpr float kSwollen = 0.6f;
constexpr float kShown = 0.5f;
constexpr engine::Vec2 kAboveCard{0, 150};
constexpr engine::Vec2 kBesideTopRow{-65, -45};
constexpr int kOverCard = 50;
/// Of the screen's top, the bar with the names, the energy and the round.
constexpr float kTopBarHeight = 64;

} // namespace

IdleTalk::IdleTalk(engine::Engine& engine, engine::Ref<Actor> speaker, const tables::BattleTalk& talk)
    : Node(engine), m_speaker(std::move(speaker)), m_talkTable(talk.lines.begin(), talk.lines.end()) {
    const Unit& unit = m_speaker->data();
    // It rides with the card, so it goes where the general goes. Over the top row it would run under the bar at the
    // screen's top: there it stands beside the card, towards the middle of the field, which the card faces.
    m_place = rowOf(unit.location) == 0 ? kBesideTopRow : kAboveCard;
    setPosition(m_place);
    setZ(kOverCard);
    // The card is mirrored for its camp; the bubble undoes that, and turns towards the middle of the field itself.
    setScaleX(-sign(unit.camp));
    run(act::forever(act::after(1, [this] { checkTalk(); })));
}

void IdleTalk::checkTalk() {
    ++m_talkCallSec;
    if (m_talkTable.empty() || m_talkTable.front().delay > m_talkCallSec) return;
    if (!m_speaker->isDead()) say(m_talkTable.front().content);
    m_talkTable.pop_front();
}

void IdleTalk::say(const std::string& content) {
    removeAllChildren();
    const auto bubble = gui::loadInto(*this, "newSource/fightIdleTalk.json");
    const auto label = bubble->get<gui::Label>("text");
    label->setText(content);
    const float lineWidth = label->textSize().width;
    if (lineWidth > kTextWidth) label->setSize(kTextWidth, 0);
    bubble->setSize(std::min(lineWidth, kWidestText) + kMargin.width, label->size().height + kMargin.height);

    // The bubble opens towards the middle of the field, away from its tail, and its text stays readable.
    const float side = -sign(m_speaker->data().camp);
    label->setScaleX(side);
    // A tall bubble comes down as far as it must to stay clear of the bar at the screen's top.
    setPosition(m_place);
    bubble->setScale(kShown * side, kShown);
    const float ceiling = engine().screenSize().height - kTopBarHeight;
    if (const float over = bubble->worldBounds().top() - ceiling; over > 0) {
        setPosition(m_place - engine::Vec2{0, over / std::abs(worldTransform().d)});
    }
    bubble->setScale(kSmall * side, kSmall);
    bubble->run(act::sequence(act::scaleTo(0.2f, kSwollen * side, kSwollen), act::scaleTo(0.04f, kShown * side, kShown),
                              act::delay(3), act::scaleTo(0.2f, kSmall * side, kSmall), act::removeSelf()));
}

} // namespace battle
