/*
 * Opens the screens of the skill cards, sends their compose and grade-up requests, and applies the
 * replies. A reply changes the player's record first and then tells whichever screens are still
 * running, so they draw from the new values. Making a new card and raising a card's star share one
 * request and one reply type; m_isNewCard remembers which of them was sent.
 */
#include "features/skillcards/SkillCards.h"

#include <utility>

#include "core/Context.h"
#include "core/routes/Formation.h"
#include "core/routes/Heroes.h"
#include "engine/Scene.h"
#include "features/skillcards/book/SkillCardView.h"
#include "features/skillcards/grade/SkillUpStairsView.h"
#include "features/skillcards/popup/SkillCardCompoudLayer.h"
#include "features/skillcards/star/SkillUpStarView.h"
#include "gui/WhileRunning.h"
#include "player/Player.h"
#include "protocol/arming.pb.h"
#include "protocol/transcode.pb.h"

namespace skillcards {
namespace {

namespace code = proto::code;
using namespace proto::arming;

// Fills whichever id a compose request does not use: sendCompose names a card and no template,
// sendCopy a template and no card.
constexpr std::int64_t kNone = -1;
/// The city's button of the skill-card book.
constexpr int kCardBookButton = 23;

} // namespace

SkillCards::SkillCards(core::Context& context, player::Player& player) : context(context), player(player) {
    context.navigator.on<core::route::SkillCards>([this] { openBook(); });
    context.socket.bind<STCCompound>(code::ARMING_COMPOUND, [this](const auto& reply) { revSTCCompound(reply); });
    context.socket.bind<STCUpGrade>(code::ARMING_UP_GRADE, [this](const auto& reply) { revSTCUpGrade(reply); });
    m_onBadges = player.redSpots.updateRedSpot.connect([this] { updateRedSpot(); });
    // A refused request brings no grade-up reply to clear the flag, so it is cleared here.
    m_onRefusal = context.alerts.requestRefused.connect([this](int request) {
        if (request == code::ARMING_UP_GRADE) m_isUpGradeSent = false;
    });
}

// The stored reference can outlast its screen, so callers test this accessor, and the three like
// it, before they use the member.
engine::Ref<SkillCardView> SkillCards::book() const {
    return gui::whileRunning(m_book);
}

engine::Ref<SkillCardCompoudLayer> SkillCards::popup() const {
    return gui::whileRunning(m_popup);
}

engine::Ref<SkillUpStairsView> SkillCards::gradeUp() const {
    return gui::whileRunning(m_gradeUp);
}

engine::Ref<SkillUpStarView> SkillCards::starUp() const {
    return gui::whileRunning(m_starUp);
}

void SkillCards::openBook() {
    // Removing the former view first keeps it to one book at a time.
    m_book.remove();
    m_book = context.engine.runningScene()->add<SkillCardView>(*this);
}

// The id is that of an owned card or, if the player owns none by it, a template's key. The owned
// card is looked up first and wins if a number fits both. If it fits neither, nothing opens and a
// popup already there stays.
void SkillCards::openPopup(player::Id id) {
    const bool isCard = player.cards.skillCards().find(id) != nullptr;
    if (!isCard && !context.tables.getSkillCardDataByKey(static_cast<int>(id))) return;
    m_popup.remove();
    m_popup = context.engine.runningScene()->add<SkillCardCompoudLayer>(*this, id);
}

void SkillCards::openGradeUp() {
    // The card to upgrade is the one the popup shows, so without a popup there is nothing to open.
    if (!popup()) return;
    m_gradeUp.remove();
    m_gradeUp = context.engine.runningScene()->add<SkillUpStairsView>(*this, m_popup->id());
}

void SkillCards::openStarUp() {
    if (!popup()) return;
    m_starUp.remove();
    m_starUp = context.engine.runningScene()->add<SkillUpStarView>(*this, m_popup->id());
}

void SkillCards::sendCompose(player::Id cardId) {
    // Set before sending, so that the reply is taken as a raised star and not as a new card.
    m_isNewCard = false;
    CTSCompound request;
    request.set_mianarmingid(cardId);
    request.set_type(SKILL_CARD);
    request.set_armingid(static_cast<int>(kNone));
    context.socket.send(code::ARMING_COMPOUND, request);
}

void SkillCards::sendCopy(int templateId) {
    m_isNewCard = true;
    CTSCompound request;
    request.set_mianarmingid(kNone);
    request.set_type(SKILL_CARD);
    request.set_armingid(templateId);
    context.socket.send(code::ARMING_COMPOUND, request);
}

void SkillCards::sendUpGrade(player::Id cardId) {
    CTSUpGrade request;
    request.set_id(cardId);
    context.socket.send(code::ARMING_UP_GRADE, request);
    // Holds until the reply or a refusal arrives.
    m_isUpGradeSent = true;
}

// Closes the grade and star screens, then the popup they were opened from; the book is not closed
// here. The route carries the steps for coming back.
void SkillCards::goToObtainViewer(int templateId, int awardKind) {
    using core::route::ObtainReturn;
    if (gradeUp()) m_gradeUp->removeFromParent();
    if (starUp()) m_starUp->removeFromParent();
    if (popup()) m_popup->removeRoot();
    context.navigator.go(core::route::ObtainViewer{
        templateId,
        awardKind,
        {{ObtainReturn::Viewer}, {ObtainReturn::SkillCards}, {ObtainReturn::CityButton, kCardBookButton}}});
}

/// The viewer of materials answers the composes of equipment; this is the skill cards' part of the reply.
void SkillCards::revSTCCompound(const STCCompound& reply) {
    // An equipment piece or an item ends with its own message; this one only says it was made.
    if (reply.type() != SKILL_CARD) return context.log.info("revSTCCompound type={}", static_cast<int>(reply.type()));
    // Reads and clears the flag in one go, so it counts for one reply. This comes after the type
    // check, so a reply about equipment does not use it up.
    if (std::exchange(m_isNewCard, false)) {
        if (!reply.has_arming()) return;
        player::PlayerSkillCard card = player::PlayerSkillCard::from(reply.arming());
        // The patch count comes from the reply itself, not from the card's message.
        card.patch = reply.patch();
        player.cards.createSkillCard(card);
        player.cards.refreshSkilCardFromService(card.id, {}, reply.patch());
        if (book()) m_book->refreshPatchFun();
        if (popup()) m_popup->copyMade();
        return;
    }
    // A reply about a card the player does not own is dropped before anything changes.
    if (!player.cards.skillCards().find(reply.mianarmingid())) return;
    player.cards.refreshSkilCardFromService(
        reply.mianarmingid(), [&](player::PlayerSkillCard& record) { record.star = reply.star(); }, reply.patch());
    // The sign tells the two upgrades apart: card 42 is kept as 42 after a compose and as -42
    // after a grade-up. It is set before the screens are told.
    mianArmingId = reply.mianarmingid();
    if (popup()) m_popup->composed(starUp());
}

void SkillCards::revSTCUpGrade(const STCUpGrade& reply) {
    context.log.info("revSTCUpGrade id={} grade={} props={}", reply.id(), reply.grade(), reply.prop_size());
    // Cleared ahead of the ownership check, so a reply for an unknown card ends the wait as well.
    m_isUpGradeSent = false;
    if (!player.cards.skillCards().find(reply.id())) return;
    player.cards.refreshSkilCardFromService(reply.id(),
                                            [&](player::PlayerSkillCard& record) { record.grade = reply.grade(); });
    mianArmingId = -reply.id();
    // With both screens running, the grade screen takes over and is handed the popup; otherwise
    // the popup refreshes by itself.
    if (gradeUp() && popup()) return m_gradeUp->gradeRaised(*m_popup);
    if (popup()) m_popup->flushAll();
}

// Runs on the player's red-spot signal, which can fire with neither screen open.
void SkillCards::updateRedSpot() {
    if (book()) m_book->updateRedSpot();
    if (popup()) m_popup->updateRedSpot();
}

} // namespace skillcards
