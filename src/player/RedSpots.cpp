/*
 * Recomputes red dots from the player's state whenever cards, mails or draws report a change, and
 * stores the lit codes in the player's refreshFunctionList, which isLit reads back. Two writers
 * share that set: put changes one code silently, while set also refreshes the dots that sum up
 * others and tells the screens. The card handler therefore uses put for its batch and signals once
 * at the end.
 */
#include "player/RedSpots.h"

#include <algorithm>

#include "core/Context.h"
#include "player/Player.h"
#include "player/Upgrades.h"
#include "protocol/chooseCard.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/HeroTemplate.h"
#include "tables/SkillCard.h"

namespace player {
namespace {

namespace draw = proto::chooseCard;

constexpr auto kFreeDrawCountdown = "key_305";

} // namespace

RedSpots::RedSpots(core::Context& context, Player& player) : m_context(context), m_player(player) {
    // The two tests exclude rather than select, so a change that is neither Heroes nor SkillCards
    // runs both computations.
    m_onCards = player.cards.changed.connect([this](Collections::Change change) {
        if (change != Collections::Change::SkillCards) updateRedSpotDataByGeneral();
        if (change != Collections::Change::Heroes) updateRedSpotDataBySkillCard();
        updateRedSpot();
    });
    m_onMail = player.emails.changed.connect([this] { set(kMailDot, m_player.emails.getIsHaveUnReadMail()); });
    m_onDraws = player.drawCards.changed.connect([this] { updateRedSpotDataByDrawCard(); });
}

bool RedSpots::isLit(int code) const {
    return m_player.functions.refreshFunctionList.contains(code);
}

// The sums are worked out after the put, so they already see the new value. Passing one of the two
// summary dots here has no lasting effect, because its own sum overwrites it. The signal goes out
// even if nothing changed.
void RedSpots::set(RedDot dot, bool lit) {
    put(dot, lit);
    put(kDailyRewardDot, isLit(kActivityChestDot) || isLit(kAchievementDot));
    put(kFreeDrawDot, isLit(kFreeGoldDrawDot) || isLit(kFreeDiamondDrawDot));
    updateRedSpot();
}

void RedSpots::put(RedDot dot, bool lit) {
    std::set<int>& dots = m_player.functions.refreshFunctionList;
    dots.erase(dot);
    if (lit) dots.insert(dot);
}

// One hero with something to do is enough, and the search stops there. With star 0 only the
// fragments count: 30 held of 30 needed lights the dot, 29 do not.
void RedSpots::updateRedSpotDataByGeneral() {
    put(kHeroDot, std::ranges::any_of(m_player.cards.heroes().all(), [this](const HeroPtr& hero) {
            const auto& kind = m_context.tables.generalDataInfo().at(hero->templateId);
            if (!kind.IsOpen) return false;
            if (hero->star == 0) return hero->patch >= kind.patch;
            if (isHeroCanUpStar(m_player, *hero)) return true;
            return hero->isOwned() && (canAdvanceTier(m_player, *hero) || canRaiseASkill(m_player, *hero) ||
                                       canImproveGear(m_player, *hero));
        }));
}

void RedSpots::updateRedSpotDataBySkillCard() {
    bool canGainStar = false;
    bool canGainGrade = false;
    // The loop runs to the end because two dots are gathered in one pass, and a card may light
    // either.
    for (const ArmingPtr& card : m_player.cards.skillCards().all()) {
        const auto& kind = m_context.tables.skillCardDataInfo().at(card->templateId);
        if (kind.isNpcCard) continue;
        canGainStar |= card->star == 0 ? card->patch >= kind.patch : isSkillCardCanUpStar(m_player, *card);
        canGainGrade |= canRaiseGrade(m_player, *card);
    }
    put(kSkillCardStarDot, canGainStar);
    put(kSkillCardGradeDot, canGainGrade);
}

void RedSpots::updateRedSpotDataByDrawCard() {
    const DrawCards& draws = m_player.drawCards;
    // Silent on purpose of order: the set that follows refreshes the free-draw sum from both dots
    // and signals once for the pair.
    put(kFreeGoldDrawDot, draws.isGoldFree());
    set(kFreeDiamondDrawDot, draws.isDiamondFree());

    const bool waits =
        std::ranges::any_of(draws.gpb, [](const DrawCards::RecordPtr& record) { return record->freeTime > 0; });
    if (!waits) return;
    m_context.ticker.addEvent({kFreeDrawCountdown, [this] {
                                   for (const DrawCards::RecordPtr& record : m_player.drawCards.gpb) {
                                       // Records at 0 are passed over. One at 2 drops to 1 on the
                                       // first tick and to 0 on the second, which asks the server
                                       // for the draw state anew.
                                       if (record->freeTime <= 0 || --record->freeTime > 0) continue;
                                       m_context.socket.send(proto::code::CHOOSE_CARD_GET_INFO, draw::CTSGetInfo());
                                       return false;
                                   }
                                   return true;
                               }});
}

} // namespace player
