/*
 * Books award blocks into the player's cards and member, whether pushed by the server or built
 * here for a top-up. Both set the analytics reason and then go through saveAward(), which creates
 * the cards and takes the lines one by one: apply() changes the member or an item, and the line is
 * then reported and announced. An opened treasure box is the exception and goes to boxOpened()
 * instead.
 */
#include "player/Awards.h"

#include "base/Arithmetic.h"
#include "core/Context.h"
#include "formulas/Experience.h"
#include "player/AwardAnalytics.h"
#include "player/Player.h"
#include "protocol/award.pb.h"
#include "protocol/awardType.pb.h"
#include "protocol/member.pb.h"
#include "protocol/pvp.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/MusicConfig.h"
#include "tables/VipLadder.h"

namespace player {
namespace {

namespace award = proto::award;

// reasonOf() has its own constant for this source, so the two must change together.
constexpr int kTreasureBoxSource = 1;
constexpr int kSweepBlock = 8;
constexpr int kSilentBlock = 35;

/// The balance that a kind is simply added to; null for the other kinds.
std::int64_t Member::*balanceOf(int kind) {
    // Kinds and fields differ in name: GOLD adds to diamond, SILVER to gold and SPAR to soul.
    // apply() looks here first, so a kind listed here never reaches its other branches.
    switch (kind) {
        case award::GOLD: return &Member::diamond;
        case award::SILVER: return &Member::gold;
        case award::PRESTIGE: return &Member::prestige;
        case award::ATTACK_TOKEN: return &Member::attackToken;
        case award::RUSH_TOKEN: return &Member::rushToken;
        case award::HONOR: return &Member::honor;
        case award::ACTIVE_DRAW_CARD: return &Member::activeDrawCard;
        case award::SKILL_CARD_COLUMN: return &Member::maxSkillCradColumn;
        case award::STORAGE_COLUMN: return &Member::maxStorageColumn;
        case award::GEN_COLUMN: return &Member::maxGenCardColumn;
        case award::BOND: return &Member::bonds;
        case award::DRAW_AWARD: return &Member::drawAward;
        case award::SPAR: return &Member::soul;
        case award::INTEGRAL: return &Member::integral;
        default: return nullptr;
    }
}

} // namespace

// Both handlers keep a pointer to this object, so it has to outlive any call that the socket makes
// to them.
Awards::Awards(core::Context& context, Player& player) : m_context(context), m_player(player) {
    context.socket.bind<award::AwardRes>(proto::code::AWARD, [this](const auto& push) { awardMsgHandle(push); });
    context.socket.bind<proto::member::STCUpdateAmountGold>(proto::code::MEMBER_UPDATE_AMOUNT_GOLD,
                                                            [this](const auto& push) { bookTopUp(push.amountgold()); });
}

void Awards::saveAward(const award::AwardEntryGPB& entry, bool isShowFly) {
    Collections& cards = m_player.cards;
    for (const auto& hero : entry.generals()) cards.createGeneralFromService(hero);
    for (const auto& arming : entry.armings()) {
        cards.createArmingFromService(arming);
        // Pieces of other types are created too, but raise neither equipmentGained() nor the
        // warning about the bag.
        if (arming.type() != proto::arming::ARMING_CARD) continue;
        // A piece of a template that the tables lack is not shown, but it takes its room in the bag.
        if (cards.equipment().find(arming.id())) equipmentGained(arming.id());
        cards.warnOfFullBag();
    }
    bool memberTouched = false;
    for (const auto& item : entry.awarditems()) {
        dropTakenPieces(item);
        AwardLine line{item.type(), base::saturatingSum(item.value(), 0), static_cast<int>(item.subvalue()), isShowFly};
        // A line of 0 leaves the member alone but is still announced through lineApplied().
        if (line.value != 0) {
            apply(line);
            memberTouched = true;
        }
        // Has to follow apply(), which fills in leveledUp and vipChanged.
        reportToAnalytics(m_context, m_player.member, line);
        lineApplied(line);
    }
    // Whoever shows the member redraws once for the whole block, with its final values.
    if (memberTouched) m_player.memberChanged();
    // Unlike memberChanged(), this is signalled even for a block without lines.
    cards.changed(Collections::Change::All);
}

void Awards::dropTakenPieces(const award::AwardItemGPB& item) {
    // A cost in pieces of equipment names the pieces taken; the pieces worn stay, whatever the line says.
    if (item.type() != award::ARMING || item.value() >= 0) return;
    Collections& cards = m_player.cards;
    // The ids decide, not the amount: a line of -2 that names one worn and one free piece removes
    // just the free one.
    for (const std::int64_t id : item.entityid()) {
        const auto piece = cards.equipment().findStored(id);
        // An id that is not found, or whose piece has another template, is passed over without a
        // warning.
        if (piece && piece->templateId == item.subvalue() && piece->state != Card::kInUse) cards.removeEquipment(id);
    }
}

void Awards::awardMsgHandle(const award::AwardRes& push) {
    // Set before any line is booked, since the reports read it from the context.
    m_context.analytics.setReason(reasonOf(push.source()));
    const auto& entry = push.awardentry();
    // Nothing is booked on this path: the entry is handed on as it came.
    if (push.source() == kTreasureBoxSource) return boxOpened(entry);
    // Blocks of these two types are booked in full; their lines merely carry a false isShowFly.
    saveAward(entry, entry.type() != kSweepBlock && entry.type() != kSilentBlock);
}

// The push carries the new total, not the increase. With 100 on record, a push of 160 becomes a
// one-line entry of 60 MERIT, so a top-up raises the VIP level along the same path as an award.
void Awards::bookTopUp(std::int64_t amountGold) {
    // The same total pushed twice gives 0 the second time, and saveAward() does not apply a line
    // of 0.
    const auto growth = base::saturatingSum(amountGold, -base::saturatingSum(m_player.member.amountGold, 0));
    award::AwardEntryGPB entry;
    auto& line = *entry.add_awarditems();
    line.set_type(award::MERIT);
    line.set_value(growth);
    m_context.analytics.setReason("VIP赠送");
    saveAward(entry);
    m_player.member.amountGold = amountGold;
}

// Changes the member or the items for one line, and notes in the line itself whether the player's
// level or VIP level changed.
void Awards::apply(AwardLine& line) {
    Member& member = m_player.member;
    if (const auto balance = balanceOf(line.type)) {
        member.*balance = base::saturatingSum(member.*balance, line.value);
    } else if (line.type == award::EXP) {
        line.leveledUp = addExperience(line.value);
    } else if (line.type == award::MERIT) {
        line.vipChanged = addMerit(line.value);
    } else if (line.type == award::SILVER_DRAW_CARD) {
        // Here the value is the VIP level itself, not an amount to add. The line counts as a
        // change even if the level was the same before.
        member.vipGrad = static_cast<int>(line.value);
        line.vipChanged = true;
    } else if (line.type == award::ITEM) {
        m_player.cards.refreshItemFromService(line.templateId, line.value);
    } else if (!award::AwardType_IsValid(line.type)) {
        // Known kinds without a branch, such as GENERAL and ARMING, pass without a warning: their
        // cards are dealt with in saveAward().
        m_context.log.warning("an award has the unknown kind {}", line.type);
    }
    if (line.vipChanged) askForVipAllowances();
}

bool Awards::addExperience(std::int64_t gain) {
    Member& member = m_player.member;
    const int before = member.grade;
    // While isMax() holds, the gain is dropped, and grade and exp stay as they are.
    if (m_player.isMax()) return false;
    const auto after = formulas::addPlayerExp(m_context.tables, {before, base::saturatingSum(member.exp, 0)}, gain);
    // The session keeps its own copy of the grade, so both are written together.
    m_context.session.playerLevel = member.grade = after.grade;
    member.exp = after.exp;
    // exp is stored for any gain, but the sound and leveledUp() need a higher grade.
    if (after.grade <= before) return false;
    m_context.sound.playSoundEffect(m_context.tables.musicEffecConfig().playerLevel);
    // Raised once member and session hold the new grade. memberChanged() follows later, at the end
    // of the block.
    leveledUp(before, after.grade);
    return true;
}

bool Awards::addMerit(std::int64_t gain) {
    Member& member = m_player.member;
    const auto after =
        m_context.tables.vipPrivilege().addMerit({member.vipGrad, base::saturatingSum(member.merit, 0)}, gain);
    member.merit = after.merit;
    // exchange() stores the new level and returns the old one, so this compares the two: 3 to 4
    // gives true, 3 to 3 gives false.
    return std::exchange(member.vipGrad, after.level) != after.level;
}

// Runs for each line that sets vipChanged, so a block with two such lines sends the requests
// twice.
void Awards::askForVipAllowances() {
    m_context.socket.send(proto::code::PVP_GET_INFO, proto::pvp::CTSGetPvpInfo());
    m_player.sendCTSGetVipUsedCount();
}

} // namespace player
