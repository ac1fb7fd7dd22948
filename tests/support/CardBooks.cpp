/*
 * Adds a skill card to an account record on the server side and drives the card screens by touch
 * through a `Driver`. The steps build on each other: `openPopup` opens the book if need be, and
 * `openGradeUp` and `openStarUp` tap buttons of the popup that it leaves open. Each step polls the
 * feature's own state and then lets a little more time pass.
 */
#include "support/CardBooks.h"

#include <algorithm>

#include "app/Game.h"
#include "devserver/state.pb.h"
#include "features/skillcards/SkillCards.h"
#include "features/skillcards/SkillCardsGuide.h"
#include "features/skillcards/book/SkillCardView.h"
#include "features/skillcards/popup/SkillCardCompoudLayer.h"
#include "features/skillcards/popup/SkillCardTags.h"
#include "protocol/arming.pb.h"
#include "widgets/BookPages.h"

namespace support {

void addSkillCard(devserver::state::Account& account, std::int64_t id, int templateId, int patch) {
    auto& card = *account.add_armings();
    card.set_id(id);
    card.set_armingid(templateId);
    card.set_type(proto::arming::SKILL_CARD);
    card.set_grade(1);
    card.set_patch(patch);
}
namespace {

constexpr gui::Tag kCardButton{4}, kToggle{994};

} // namespace

skillcards::SkillCards& CardBooks::cards() {
    return m_driver.game().feature<skillcards::SkillCards>();
}

void CardBooks::openBook() {
    // The card button may be out of reach at first; then the toggle is tapped and given a second
    // to bring it out.
    if (!m_driver.offers(kCardButton)) {
        m_driver.tap(kToggle);
        m_driver.wait(1);
    }
    m_driver.tap(kCardButton);
    m_driver.waitUntil([this] { return static_cast<bool>(cards().book()); });
    m_driver.wait(0.5);
}

void CardBooks::openPopup(std::int64_t id) {
    if (!cards().book()) openBook();
    // The entry's place in this list decides the page to show, so the page must be turned before
    // the card can be tapped.
    const auto& list = cards().heroBookInfoList;
    const auto found = std::ranges::find(list, id, &player::SkillCardBookInfo::id);
    if (found == list.end()) throw std::runtime_error("the book has no entry " + std::to_string(id));
    cards().book()->showPage(widgets::BookPages::pageOfPlace(static_cast<int>(found - list.begin())));
    m_driver.wait(0.3);
    m_driver.tapNode(skillcards::guide::bookCard(cards(), id));
    m_driver.waitUntil([this] { return skillcards::guide::isOverAction(cards()); });
}

void CardBooks::openGradeUp() {
    m_driver.tap(skillcards::popup::tag::kGradeUp);
    m_driver.waitUntil([this] { return static_cast<bool>(cards().gradeUp()); });
    m_driver.wait(0.4);
}

void CardBooks::openStarUp() {
    m_driver.tap(skillcards::popup::tag::kStarUp);
    m_driver.waitUntil([this] { return static_cast<bool>(cards().starUp()); });
    m_driver.wait(0.4);
}

void CardBooks::waitForEffects() {
    // `waitUntil` tests its condition before it runs any frame, so this pause gives the effects
    // time to begin first.
    m_driver.wait(0.3);
    m_driver.waitUntil([this] { return skillcards::guide::isOverEffect(cards()); });
    m_driver.wait(0.5);
}

} // namespace support
