/*
 * Builds the wording of a notice as a list of coloured parts, chosen by the notice's type: the
 * player in red, a hero, card or stage in green, the fixed words in yellow. The id is read
 * differently by type, as a key into the hero, card or stage table or as the VIP level. An empty
 * list tells the caller that there is nothing to show.
 */
#include "features/city/notices/NoticeText.h"

#include <fmt/format.h>

#include "protocol/chat.pb.h"
#include "tables/HeroTemplate.h"
#include "tables/SkillCard.h"
#include "tables/Stage.h"
#include "tables/Tables.h"

namespace city {
namespace {

// The values are the type numbers of the message and count up from 1, so kWorldBossKilled is 11
// and kSystemNotice in the header follows as 12. A new entry in the middle would shift all that
// come after it.
enum Kind {
    kOneOff = 1,
    kRareHero,
    kRareCard,
    kVipLevel,
    kHeroStrengthened,
    kCardStrengthened,
    kArenaChampion,
    kStageCleared,
    kHiddenStage,
    kWorldBossFound,
    kWorldBossKilled,
};

NoticePart plain(std::string text) {
    return {std::move(text), {255, 255, 0}};
}

} // namespace

NoticeText wordingOf(const proto::chat::STCWorldNotice& notice, const tables::Tables& tables) {
    const NoticePart player{notice.name(), {255, 0, 0}};
    // A stage is named only by a name longer than one byte; a hero or card by its template alone.
    const auto about = [&player, isStage = notice.type() == kStageCleared](std::string before, const auto* record,
                                                                           std::string after) -> NoticeText {
        // The null test comes first, so a key that the table lacks gives an empty text and its
        // name is never read.
        if (!record || (isStage && record->name.size() <= 1)) return {};
        return {player, plain(std::move(before)), {record->name, {0, 255, 0}}, plain(std::move(after))};
    };
    const int id = notice.id();
    switch (notice.type()) {
        // Here and for kSystemNotice the name field carries the message itself, not a player.
        case kOneOff: return {plain("系统公告:" + notice.name())};
        case kRareHero:
            return about("玩家运气逆天，竟然获得了", tables.getGeneralDataByKey(id), "英雄，从此称霸神界指日可待。");
        case kRareCard:
            return about("玩家运气逆天，竟然获得了", tables.getSkillCardDataByKey(id), "手牌，从此称霸神界指日可待。");
        case kVipLevel: return {plain("恭喜"), player, plain(fmt::format("成为VIP{}，从此笑傲神界，再无敌手。", id))};
        case kHeroStrengthened: return about("玩家经过努力，将", tables.getGeneralDataByKey(id), "英雄成功强化+4。");
        case kCardStrengthened: return about("玩家经过努力，将", tables.getSkillCardDataByKey(id), "手牌成功强化+4。");
        case kArenaChampion:
            return {player, plain("玩家成为了竞技场第一名，称霸了竞技场，他已经天下无敌了，大家快去膜拜！！！")};
        case kStageCleared:
            return about("玩家披荆斩棘，成功闯过了", tables.pveLevelInfo().find(id),
                         "，获得了丰厚的报酬，更大的挑战与机遇在等着他！");
        case kHiddenStage: return {player, plain("玩家人品大爆发探索出了隐藏副本，可获得超级装备")};
        case kWorldBossFound: return {player, plain("玩家人品大爆发，在副本探索出了世界BOSS，可获得额外碎片！")};
        case kWorldBossKilled: return {player, plain("玩家最后一击杀死世界BOSS，可获得额外碎片！")};
        case kSystemNotice: return {plain(notice.name())};
        default: return {};
    }
}

} // namespace city
