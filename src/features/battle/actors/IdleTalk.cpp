#include "features/battle/actors/IdleTalk.h"

#include "engine/Actions.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/Layout.h"

namespace battle {
namespace {

namespace act = engine::act;

constexpr float kTextWidth = 190;
/// The bubble's rim and tail.
constexpr engine::Size kMargin{36, 46};
constexpr float kSmall = 0.2f;

} // namespace

IdleTalk::IdleTalk(engine::Engine& engine, engine::Ref<Actor> speaker, const tables::BattleTalk& talk)
    : Node(engine), m_speaker(std::move(speaker)), m_talkTable(talk.lines.begin(), talk.lines.end()) {
    const Unit& unit = m_speaker->data();
    // Over the top row there is no room for a bubble.
    const engine::Vec2 offset = rowOf(unit.location) == 0 ? engine::Vec2{65 * sign(unit.camp), 0} : engine::Vec2{0, 50};
    setPosition(getCardPos(unit.camp, unit.location) + offset);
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
    if (label->textSize().width > kTextWidth) label->setSize(kTextWidth, 0);
    bubble->setSize(label->size().width + kMargin.width, label->size().height + kMargin.height);

    // The bubble opens towards the middle of the field, and its text stays readable.
    const float side = sign(m_speaker->data().camp);
    label->setScaleX(side);
    bubble->setScale(kSmall * side, kSmall);
    bubble->run(act::sequence(act::scaleTo(0.2f, 1.2f * side, 1.2f), act::scaleTo(0.04f, side, 1), act::delay(3),
                              act::scaleTo(0.2f, kSmall * side, kSmall), act::removeSelf()));
}

} // namespace battle
