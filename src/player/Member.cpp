/*
 * Translates the server's member record into the client's own fields and answers what the player
 * can spend of a currency. The two sides name currencies differently, so both the copy and the
 * lookup by award kind have to keep to the same translation.
 */
#include "player/Member.h"

#include "base/Arithmetic.h"
#include "protocol/awardType.pb.h"
#include "protocol/member.pb.h"

namespace player {

Member Member::from(const proto::member::MemberGPB& record) {
    // The record's silvercoin becomes `gold`, its gold becomes `diamond` and its spar becomes
    // `soul`. Fields not listed here, such as `prestige` and `honor`, are 0 after each copy.
    return {.id = record.id(),
            .name = record.name(),
            .headPortrait = record.headportrait(),
            .grade = record.grade(),
            .exp = record.exp(),
            .vipGrad = record.vipgrad(),
            .merit = record.merit(),
            .amountGold = record.amountgold(),
            .hasMonthCard = record.hasmonthcard(),
            .gold = record.silvercoin(),
            .diamond = record.gold(),
            .bonds = record.bonds(),
            .attackToken = record.attacktoken(),
            .attackTokenMax = record.maxattacktoken(),
            .integral = record.integral(),
            .soul = record.spar(),
            .rushToken = record.rushtoken(),
            .activeDrawCard = record.activedrawcard(),
            .registerDrawCard = record.registerdrawcard(),
            .drawAward = record.drawaward(),
            .maxSkillCradColumn = record.maxskillcradcolumn(),
            .maxGenCardColumn = record.maxgencolumn(),
            .maxStorageColumn = record.maxstoragecolumn()};
}

std::int64_t Member::getDiamond() const {
    // With 30 diamonds and 20 bonds this gives 50. A plain + would be undefined on overflow.
    return base::saturatingSum(diamond, bonds);
}

std::int64_t Member::getConsumptionResources(int awardKind) const {
    switch (awardKind) {
        // Award kinds follow the protocol's names: GOLD means diamonds, bound ones included, and
        // SILVER means gold coins.
        case proto::award::GOLD: return getDiamond();
        case proto::award::SILVER: return gold;
        case proto::award::INTEGRAL: return integral;
        case proto::award::SPAR: return soul;
        default: return 0;
    }
}

} // namespace player
