/*
 * Carries a copy of a card or list row over the screen and drops it on a numbered place or back on
 * the list. follow takes the touch phases of the source widget: a press makes the copy, moves
 * shift it and mark the place beneath, and a release either drops it or lets it glide back. Every
 * path ends in finish, which removes the copy and restores the source.
 */
#include "widgets/PlacementDrag.h"

#include "engine/Actions.h"
#include "player/Placements.h"
#include "widgets/Cards.h"

namespace widgets {
namespace {

namespace act = engine::act;

constexpr float kSnapBackTime = 0.2f;
constexpr int kList = player::Placements::kList;
constexpr engine::Color kGreyed{128, 128, 128, 255};
constexpr engine::Color kUngreyed{250, 250, 250, 255};

/// A card that leaves its place stays there, greyed and hidden, until the drag is over.
void setLeft(gui::Widget& card, bool isLeft) {
    card.setVisible(!isLeft);
    if (const auto frame = card.find(card::kFrame)) frame->setTint(isLeft ? kGreyed : kUngreyed);
}

} // namespace

PlacementDrag::PlacementDrag(gui::Widget& screen, gui::Tag layer)
    : m_screen(screen), m_layer(screen.get(layer)), m_highlight(m_layer->get("highlight")) {}

void PlacementDrag::follow(gui::Phase phase, const gui::Ref<gui::Widget>& widget, const Source& source) {
    if (!widget) return;
    if (phase == gui::Phase::PushDown) {
        // While one widget is held, a press on another is ignored; a repeated press on the held
        // one starts afresh.
        if (!m_isHeld || widget == m_curCard) pickUp(widget, source);
    } else if (m_isHeld && widget == m_curCard) {
        // Any phase other than a press or a move counts as a release.
        phase == gui::Phase::Move ? move(source) : release(source);
    }
}

void PlacementDrag::pickUp(const gui::Ref<gui::Widget>& widget, const Source& source) {
    // Clears up a copy that is still gliding back. It also resets m_isHeld, so the flag is set
    // afterwards.
    finish();
    m_isHeld = true;
    m_curCard = widget;
    m_list = m_screen.get<gui::ScrollView>(source.list);
    // A row's copy starts under the finger, a card's copy at the card's own place.
    m_originalPos = m_layer->toLocal(source.isRow ? widget->touchStart() : widget->toWorld());
    if (!source.isRow) setLeft(*widget, true);

    m_floating = source.makeCard();
    m_floating->setTouchable(false);
    m_floating->setPosition(m_originalPos);
    m_layer->addChild(m_floating);
}

void PlacementDrag::move(const Source& source) {
    // Worked out from the whole way of the finger since the press, so no error adds up. The target
    // below is found from this new position.
    m_floating->setPosition(m_originalPos + (m_curCard->touchPoint() - m_curCard->touchStart()));
    const auto target = targetUnderCard(source);

    // A finger that has carried a card out of the list scrolls it no more.
    if (target != kList) m_list->setLocked(true);

    m_highlight->setVisible(target > kList && !(source.isRow && localTion));
    if (target > kList)
        m_highlight->setPosition(m_layer->toLocal(m_screen.get(source.places.at(*target - 1))->toWorld()));
}

void PlacementDrag::release(const Source& source) {
    m_isHeld = false;
    m_highlight->setVisible(false);
    const auto target = targetUnderCard(source);
    // An empty target compares below kList, so `refuses` is asked only about a real place.
    const bool isRefused = source.isRow && target > kList && source.refuses && source.refuses(*target);
    // A card may go to any target, the list included. A row may not go back to the list and, where
    // localTion is set, may only go there.
    const bool isAllowed = !isRefused && (!source.isRow || (target != kList && (!localTion || target == localTion)));
    // `drop` is called only for an allowed target, and a false result sends the copy back. If the
    // source has left the scene, the drag ends at once without a drop.
    if (!m_curCard.isRunning() || (target && isAllowed && source.drop(*target))) return finish();
    m_floating->run(act::sequence(act::moveTo(kSnapBackTime, m_originalPos), act::call([this] { finish(); })));
}

void PlacementDrag::finish() {
    m_isHeld = false;
    m_floating.remove();
    m_highlight->setVisible(false);
    if (m_list) m_list->setLocked(false);
    // The handle is emptied as it is read. Rows were never hidden, so their tint is left alone.
    if (const auto source = std::exchange(m_curCard, {}); source && !source->isVisible()) setLeft(*source, false);
}

std::optional<int> PlacementDrag::targetUnderCard(const Source& source) const {
    const gui::Vec2 centre = m_floating->toWorld();
    // Places are tested before the list and in order, so the first match wins where areas overlap.
    // The copy's centre counts, not the finger.
    for (std::size_t place = 1; place <= source.places.size(); ++place) {
        if (m_screen.get(source.places[place - 1])->worldBounds().holdsInside(centre)) return static_cast<int>(place);
    }
    return m_list->shownBounds().holdsInside(centre) ? std::optional(kList) : std::nullopt;
}

} // namespace widgets
