/*
 * Works out from the account's state which tutorial guide is due, and tells the client by list or
 * by push. The last guide told is kept in the account, which stops tellDue from pushing the same
 * one twice in a row. After a campaign card is resolved, the altar and the hero are seen to first
 * and the due guide is told last, since the earlier steps can change what is due.
 */
#include "devserver/tutorial/Guides.h"

#include <algorithm>
#include <array>
#include <optional>

#include "devserver/Context.h"
#include "devserver/account/Grant.h"
#include "devserver/account/Holdings.h"
#include "devserver/campaign/Campaign.h"
#include "tables/ExpLadder.h"
#include "tables/Item.h"
#include "tables/SkillCard.h"
#include "tables/Tables.h"

namespace devserver {
namespace {

using namespace proto::help;

constexpr int kTutorialStage = 0;
constexpr int kTutorialType = 1;
/// In the order of the stage's cards.
constexpr std::array kGuides{10000, 10001, 10002, 10003};
constexpr int kChooseCard = 10004;
constexpr int kGetGradeAward = 10005;
constexpr int kLevelAchievements = 10;
constexpr int kTaskClaimed = 2;
constexpr int kCardDraw = 22;
constexpr int kHeroGuideStage = 8;
constexpr int kHeroOfLevelUp = 600008;
constexpr int kPotions = 5;
constexpr int kCardGuideLevel = 10;
constexpr int kCardOfGradeUp = 500029;

/// Achievement 1 of the player's level, which the first rewards' guide claims: the tier shown has moved on from it, or
/// it was the last.
bool isFirstAchievementClaimed(const state::Account& account) {
    // Either sign is enough: a shown tier of 2 means that tier 1 is behind the player, and tier 1
    // with state 2 is claimed though no tier followed. With neither entry present the answer is
    // no.
    const auto& tiers = account.rewards().achievementtiers();
    const auto& states = account.rewards().achievementstates();
    const auto tier = tiers.find(kLevelAchievements);
    const auto held = states.find(kLevelAchievements);
    return (tier != tiers.end() && tier->second > 1) || (held != states.end() && held->second == kTaskClaimed);
}

bool isAltarOpen(const state::Account& account) {
    return std::ranges::find(account.member().functionid(), kCardDraw) != account.member().functionid().end();
}

// Picks at most one guide, the earliest unfinished one, and changes nothing, so it may be asked at
// any time.
std::optional<int> dueGuide(const state::Account& account) {
    const auto& stages = account.campaign().stages();
    if (account.furtheststage() == kTutorialStage) {
        // A stage without an entry counts as no cards done, which makes the first guide due.
        const int cardsDone = stages.contains(kTutorialStage) ? stages.at(kTutorialStage).cardsdone() : 0;
        // Guards the index: 3 cards done gives 10003, the last guide, and 4 gives none.
        if (cardsDone >= std::ssize(kGuides)) return std::nullopt;
        return kGuides.at(cardsDone);
    }
    const state::Tutorial& tutorial = account.tutorial();
    // The draw comes before the rewards. As long as nothing has been drawn and the altar is
    // closed, no guide is due, even with the achievement unclaimed.
    if (!tutorial.hasdrawn()) return isAltarOpen(account) ? std::optional(kChooseCard) : std::nullopt;
    if (!tutorial.ispastrewards() && !isFirstAchievementClaimed(account)) return kGetGradeAward;
    return std::nullopt;
}

HelpGBP helpOf(int guideId) {
    HelpGBP help;
    help.set_helpid(guideId);
    help.set_type(kTutorialType);
    return help;
}

} // namespace

Guides::Guides(Context& context, Campaign& campaign)
    : m_context(context), m_onCardResolved(campaign.cardResolved.connect([this](Session& session, const StageRun&) {
          // The altar goes first because dueGuide looks for its function among the open ones; told
          // earlier, the client would miss the draw's guide until a later call.
          openAltar(session);
          giveHeroOfLevelUp(session);
          tellDue(session);
      })) {
    context.socket.bind(proto::code::HELP_GET_ALL_HELP, this, &Guides::listDue);
}

void Guides::listDue(Session& session, const CTSGetAllHelp&) {
    STCGetAllHelp list;
    const auto due = dueGuide(session.account());
    if (due) *list.add_date()->mutable_help() = helpOf(*due);
    // Noted so that tellDue does not repeat what the list has just said. With none due, 0 is
    // stored, which matches no guide, so the next one due is pushed.
    session.account().mutable_tutorial()->set_toldguide(due.value_or(0));
    session.reply(list);
}

void Guides::tellDue(Session& session) {
    const auto due = dueGuide(session.account());
    state::Tutorial& told = *session.account().mutable_tutorial();
    if (!due || told.toldguide() == *due) return;
    told.set_toldguide(*due);
    STCHelpDate push;
    *push.mutable_help() = helpOf(*due);
    session.push(proto::code::HELP_DATE, push);
}

void Guides::openAltar(Session& session) {
    state::Account& account = session.account();
    // The open altar ends these gifts; until then, a further call past the tutorial's stage tops
    // the experience up again.
    if (account.furtheststage() == kTutorialStage || isAltarOpen(account)) return;
    const proto::member::MemberGPB& member = account.member();
    const auto toNextLevel = m_context.tables.experienceDataInfo().exp(member.grade());
    // Grants just what is missing: with 100 on the ladder and 30 held, 70. A level without a
    // ladder entry gets nothing.
    if (toNextLevel) Grant(m_context, account).add(proto::award::EXP, *toNextLevel - member.exp()).push(session);
}

void Guides::giveHeroOfLevelUp(Session& session) {
    state::Account& account = session.account();
    // Holding the hero is the only mark that the gift was made, so the potions are tied to it and
    // do not come again while the hero is there.
    if (account.furtheststage() < kHeroGuideStage || findHeroOfTemplate(account, kHeroOfLevelUp)) return;
    Grant(m_context, account)
        .add(proto::award::GENERAL, 0, kHeroOfLevelUp)
        .add(proto::award::ITEM, kPotions, tables::item::kExpPotions[0])
        .push(session);
}

void Guides::addLevelGifts(Context& context, const state::Account& account, Grant& grant, int before, int after) {
    // Passes only when level 10 is crossed: 9 to 10 and 8 to 12 do, 10 to 11 does not.
    if (before >= kCardGuideLevel || after < kCardGuideLevel) return;
    const auto& armings = account.armings();
    if (std::ranges::none_of(armings, [](const auto& card) { return card.armingid() == kCardOfGradeUp; }))
        grant.add(proto::award::ARMING, 0, kCardOfGradeUp);
    // The materials come even if the card was already held. Row 1 is what SkillCards::upGrade
    // charges for going from grade 1 to 2.
    const tables::CardGrade* first = context.tables.skillCardDataInfo().at(kCardOfGradeUp).grade(1);
    if (first) std::ranges::for_each(first->upUse, [&](const tables::Award& material) { grant.add(material); });
}

} // namespace devserver
