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
    m_onCards = player.cards.changed.connect([this](Collections::Change change) {
        if (change != Collections::Change::SkillCards) updateRedSpotDataByGeneral();
        if (change != Collections::Change::Heroes) updateRedSpotDataBySkillCard();
        updateRedSpot();
    });
    m_onMail = player.emails.changed.connect([this] { set(kMailDot, m_player.emails.getIsHaveUnReadMail()); });
    context.socket.bind<draw::STCGetInfo>(proto::code::CHOOSE_CARD_GET_INFO,
                                          [this](const auto& draws) { updateRedSpotDataByDrawCard(draws); });
}

bool RedSpots::isLit(int code) const {
    return m_player.functions.refreshFunctionList.contains(code);
}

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
    for (const ArmingPtr& card : m_player.cards.skillCards().all()) {
        const auto& kind = m_context.tables.skillCardDataInfo().at(card->templateId);
        if (kind.isNpcCard) continue;
        canGainStar |= card->star == 0 ? card->patch >= kind.patch : isSkillCardCanUpStar(m_player, *card);
        canGainGrade |= canRaiseGrade(m_player, *card);
    }
    put(kSkillCardStarDot, canGainStar);
    put(kSkillCardGradeDot, canGainGrade);
}

void RedSpots::updateRedSpotDataByDrawCard(const draw::STCGetInfo& draws) {
    bool isGoldFree = false;
    bool isDiamondFree = false;
    std::optional<std::int64_t> nextFree;
    for (const auto& kind : draws.gpb()) {
        if (const std::int64_t seconds = kind.freetime() / 1000; seconds > 0) {
            nextFree = std::min(seconds, nextFree.value_or(seconds));
        } else {
            isGoldFree |= kind.type() == draw::gold_one && (kind.freecount() > 0 || kind.freecount() == -1);
            isDiamondFree |= kind.type() == draw::diamond_one;
        }
    }
    put(kFreeGoldDrawDot, isGoldFree);
    set(kFreeDiamondDrawDot, isDiamondFree);

    m_context.ticker.deleteEvent(kFreeDrawCountdown);
    if (!nextFree) return;
    m_context.ticker.addEvent({kFreeDrawCountdown, [this, left = *nextFree]() mutable {
                                   if (--left > 0) return true;
                                   m_context.socket.send(proto::code::CHOOSE_CARD_GET_INFO, draw::CTSGetInfo());
                                   return false;
                               }});
}

} // namespace player
