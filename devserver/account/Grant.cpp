/*
 * Changes what an account holds and records every change in an award block for the client. Calls
 * to add, charge and takePieces gather lines in one block, then push sends it as a message or take
 * returns it for use in a reply. Both leave the grant empty, ready for another block. Experience
 * can raise the level, which brings stamina, newly opened functions and level gifts with it; the
 * first two travel in messages of their own.
 */
#include "devserver/account/Grant.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "base/Failure.h"
#include "devserver/Context.h"
#include "devserver/account/Holdings.h"
#include "devserver/account/Unlocks.h"
#include "devserver/tutorial/Guides.h"
#include "formulas/Experience.h"
#include "tables/HeroTemplate.h"
#include "tables/SkillCard.h"
#include "tables/Tables.h"
#include "tables/VipLadder.h"

namespace devserver {
namespace {

using namespace proto::award;
using proto::member::MemberGPB;

/// What the level-up window promises for each level gained.
constexpr std::int64_t kStaminaPerLevel = 20;

/// A count that the member record keeps, and the refusal when a charge finds too little of it.
struct Currency {
    AwardType kind;
    proto::error::ExceptionType shortage;
    // Works in 64 bits whatever the width of the field in the member record.
    std::int64_t (*held)(const MemberGPB& member);
    void (*set)(MemberGPB& member, std::int64_t value);
};

// The accessors are template arguments, so the lambdas capture nothing and convert to plain
// function pointers.
template <auto get, auto set>
constexpr Currency currency(AwardType kind, proto::error::ExceptionType shortage) {
    using Value = std::invoke_result_t<decltype(get), const MemberGPB&>;
    // Narrows the value back to the field's own type, which the getter's result tells.
    return {kind, shortage, [](const MemberGPB& member) -> std::int64_t { return (member.*get)(); },
            [](MemberGPB& member, std::int64_t value) { (member.*set)(static_cast<Value>(value)); }};
}

/// A currency that the stand-in hands out or charges takes a line here.
constexpr Currency kCurrencies[]{
    currency<&MemberGPB::gold, &MemberGPB::set_gold>(GOLD, proto::error::AWARD_GOLD_NOT_ENOUGH),
    currency<&MemberGPB::silvercoin, &MemberGPB::set_silvercoin>(SILVER, proto::error::AWARD_SILVER_NOT_ENOUGH),
    currency<&MemberGPB::attacktoken, &MemberGPB::set_attacktoken>(ATTACK_TOKEN,
                                                                   proto::error::AWARD_ATTACK_TOKEN_NOT_ENOUGH),
    currency<&MemberGPB::spar, &MemberGPB::set_spar>(SPAR, proto::error::AWARD_SPAR_NOT_ENOUGH),
    currency<&MemberGPB::integral, &MemberGPB::set_integral>(INTEGRAL, proto::error::AWARD_INTEGRAL_NOT_ENOUGH),
};

/// Null for what is no currency.
const Currency* currencyOf(AwardType kind) {
    const auto* found = std::ranges::find(kCurrencies, kind, &Currency::kind);
    return found == std::end(kCurrencies) ? nullptr : found;
}

/// A whole one that is owned already becomes the fragments that it is made of. Gives the fragments added, 0 for a
/// whole one.
template <class Record>
int addWholeOrFragments(Record& record, int fragments, int fragmentsOfAWhole) {
    // With 0 fragments and no star, the record becomes a whole one and 0 is returned. If it has a
    // star and a whole is made of 30, its patch grows by 30 and 30 is returned. With 5 fragments,
    // 5 are added whether or not it has a star.
    if (fragments == 0 && record.star() == 0) {
        record.set_star(1);
        record.set_grade(1);
        return 0;
    }
    const int added = fragments == 0 ? fragmentsOfAWhole : fragments;
    record.set_patch(record.patch() + added);
    return added;
}

} // namespace

// The meaning of the value depends on the kind. For heroes and skill cards 0 is a whole one and
// more is a number of fragments; for other equipment it is a number of pieces, and otherwise an
// amount, negative when charge calls.
Grant& Grant::add(AwardType kind, std::int64_t value, int templateId) {
    const int count = static_cast<int>(value);
    int levelsGained = 0;
    // From here the template alone tells skill cards from other equipment, and the line goes out
    // as ARMING for both.
    if (kind == SKILLCARD) kind = ARMING;
    // The line says what the player got: a whole one that is held already comes as its fragments.
    if (kind == GENERAL) {
        value = addHero(templateId, count);
    } else if (kind == ARMING && m_context.tables.getSkillCardDataByKey(templateId)) {
        value = addSkillCard(templateId, count);
    } else if (kind == ARMING) {
        // Every piece gets a record and an id of its own. A negative count adds none, as pieces
        // leave through takePieces.
        for (int piece = 0; piece < count; ++piece) {
            auto& record = newArming(templateId, proto::arming::ARMING_CARD);
            record.set_star(1);
            *m_entry.add_armings() = record;
        }
    } else if (kind == ITEM) {
        // Holding 3 and adding -3 gives 0, which removes the entry instead of keeping an empty
        // one.
        if (((*m_account.mutable_items())[templateId] += count) == 0) m_account.mutable_items()->erase(templateId);
    } else {
        // Noted first because addToMember may raise the grade. Currencies leave it alone, so they
        // gain 0 levels.
        const int levelBefore = m_account.member().grade();
        addToMember(kind, value);
        levelsGained = m_account.member().grade() - levelBefore;
    }
    AwardItemGPB& line = *m_entry.add_awarditems();
    line.set_type(kind);
    line.set_value(value);
    line.set_subvalue(templateId);
    // Rising from level 4 to 6 gains 2 levels and thus 40 stamina. The member gets it at once,
    // while m_levelStamina remembers it for the message.
    if (kind == EXP && levelsGained > 0) {
        // The level-up window tells of this stamina: it travels in a block of its own, not among what was won.
        addToMember(ATTACK_TOKEN, kStaminaPerLevel * levelsGained);
        m_levelStamina += kStaminaPerLevel * levelsGained;
    }
    return *this;
}

// The amount must not be negative, since it is negated for add. A shortage throws before this call
// has changed anything.
Grant& Grant::charge(AwardType kind, std::int64_t amount, int templateId) {
    const Currency* currency = currencyOf(kind);
    // With 100 gold, a charge of 100 passes and leaves 0, while 120 is refused with the gold
    // shortage. Items have no row in the table and get the general error.
    require(held(kind, templateId) >= amount, currency ? currency->shortage : proto::error::GENERAL_NOT_ITEM);
    return add(kind, -amount, templateId);
}

// Nothing is refused here and the line states the full count, so the caller must first make sure
// that enough unworn pieces are held.
Grant& Grant::takePieces(int templateId, std::int64_t count) {
    auto& armings = *m_account.mutable_armings();
    AwardItemGPB& line = *m_entry.add_awarditems();
    line.set_type(ARMING);
    line.set_value(-count);
    line.set_subvalue(templateId);
    // Erasing already yields the next piece, so the iterator advances only past pieces that stay.
    for (auto piece = armings.begin(); piece != armings.end() && line.entityid_size() < count;) {
        if (!isUnwornPiece(*piece, templateId)) {
            ++piece;
            continue;
        }
        // The id has to be read before the record is erased.
        line.add_entityid(piece->id());
        piece = armings.erase(piece);
    }
    return *this;
}

void Grant::push(Session& session, int type, int source) {
    // Asked before takeEntry and pushLevelStamina, which clear the very fields it looks at.
    const bool staminaMoved = movesStamina();
    AwardRes message;
    *message.mutable_awardentry() = takeEntry(session, type);
    message.set_source(source);
    session.push(proto::code::AWARD, message);
    pushLevelStamina(session);
    // Raised last, when the blocks are in the outbox and the account has its new stamina.
    if (staminaMoved) m_context.staminaChanged(session, m_account);
}

AwardEntryGPB Grant::take(Session& session, int type) {
    const bool staminaMoved = movesStamina();
    AwardEntryGPB entry = takeEntry(session, type);
    // The level stamina is queued here, ahead of the reply in which the caller sends the returned
    // entry.
    pushLevelStamina(session);
    if (staminaMoved) m_context.staminaChanged(session, m_account);
    return entry;
}

bool Grant::movesStamina() const {
    // Stamina from levels has no line in the entry, so it is checked separately. Charged stamina
    // counts too, as its line is negative.
    return m_levelStamina != 0 || std::ranges::any_of(m_entry.awarditems(), [](const AwardItemGPB& line) {
               return line.type() == ATTACK_TOKEN && line.value() != 0;
           });
}

void Grant::pushLevelStamina(Session& session) {
    if (m_levelStamina == 0) return;
    AwardRes message;
    AwardEntryGPB& entry = *message.mutable_awardentry();
    entry.set_id(0);
    entry.set_awardid(0);
    entry.set_srcid(0);
    entry.set_type(kSilent);
    AwardItemGPB& line = *entry.add_awarditems();
    line.set_type(ATTACK_TOKEN);
    // Reading and clearing in one step keeps a later push from announcing the same stamina again.
    line.set_value(std::exchange(m_levelStamina, 0));
    line.set_subvalue(0);
    message.set_source(0);
    session.push(proto::code::AWARD, message);
}

AwardEntryGPB Grant::takeEntry(Session& session, int type) {
    // Opened functions are queued ahead of the award block, and the list is emptied so that they
    // are told once.
    if (!m_openedFunctions.empty()) {
        proto::member::STCUpFunction opened;
        for (const int id : std::exchange(m_openedFunctions, {})) opened.add_id(id);
        session.push(proto::code::MEMBER_UP_FUNCTION, opened);
    }
    m_entry.set_id(0);
    m_entry.set_awardid(0);
    m_entry.set_srcid(0);
    m_entry.set_type(type);
    return std::exchange(m_entry, {});
}

// Currencies are simply added up, while merit and experience may carry over into levels. Any other
// kind throws a failure, which the message router answers with a system error.
void Grant::addToMember(AwardType kind, std::int64_t value) {
    MemberGPB& member = *m_account.mutable_member();
    // Does not check for a negative result: charge has done so before it gets here.
    if (const Currency* currency = currencyOf(kind)) return currency->set(member, currency->held(member) + value);
    switch (kind) {
        case MERIT: {
            const auto [level, merit] =
                m_context.tables.vipPrivilege().addMerit({member.vipgrad(), member.merit()}, value);
            member.set_vipgrad(level);
            member.set_silverdrawcard(level);
            return member.set_merit(static_cast<int>(merit));
        }
        case EXP: {
            const auto [grade, exp] = formulas::addPlayerExp(m_context.tables, {member.grade(), member.exp()}, value);
            // Needs the old grade, so it runs before set_grade. Each id goes both into the member
            // record and into the list that takeEntry sends.
            for (const int id : functionsOpenedBetween(member.grade(), grade)) {
                member.add_functionid(m_openedFunctions.emplace_back(id));
            }
            const int before = member.grade();
            member.set_grade(grade);
            member.set_exp(static_cast<int>(exp));
            // Gets this same grant and runs once the new grade and experience are stored.
            return Guides::addLevelGifts(m_context, m_account, *this, before, grade);
        }
        default: throw base::Failure("the stand-in does not hand out " + AwardType_Name(kind));
    }
}

int Grant::addHero(int templateId, int fragments) {
    auto* hero = findHeroOfTemplate(m_account, templateId);
    // A record may exist for fragments alone, without a star, so finding one does not mean that
    // the hero is owned. Ten fragments make such a record, and a whole hero later gives it its
    // star and keeps the ten.
    if (!hero) {
        hero = m_account.add_heroes();
        hero->set_id(m_context.database.newId());
        hero->set_generalid(templateId);
        hero->set_grade(1);
    }
    // Runs before the hero is copied into the entry, so the client sees the state after the
    // change.
    const int added = addWholeOrFragments(*hero, fragments, m_context.tables.generalDataInfo().at(templateId).patch);
    *m_entry.add_generals() = *hero;
    return added;
}

int Grant::addSkillCard(int templateId, int fragments) {
    auto* card = findArmingOfTemplate(m_account, templateId);
    // Skill cards share the list of equipment but keep one record for a template, where other
    // equipment gets a new record for every piece.
    if (!card) {
        card = &newArming(templateId, proto::arming::SKILL_CARD);
        card->set_grade(1);
    }
    const int added = addWholeOrFragments(*card, fragments, m_context.tables.skillCardDataInfo().at(templateId).patch);
    *m_entry.add_armings() = *card;
    return added;
}

// Leaves star and grade to the caller. The reference points into the account, so changes through
// it are kept.
proto::arming::ArmingGPB& Grant::newArming(int templateId, proto::arming::ArmingType type) {
    proto::arming::ArmingGPB& record = *m_account.add_armings();
    record.set_id(m_context.database.newId());
    record.set_armingid(templateId);
    record.set_type(type);
    return record;
}

std::int64_t Grant::held(AwardType kind, int templateId) const {
    if (kind == ITEM) return itemCount(m_account, templateId);
    const Currency* currency = currencyOf(kind);
    // Kinds without a row count as 0, so charging any positive amount of them is refused.
    return currency ? currency->held(m_account.member()) : 0;
}

// Only describes an award for display: unlike Grant::add, it touches no account.
void addShownLine(LookAwardEntryGPB& entry, AwardType kind, std::int64_t value, int templateId) {
    LookAwardItemGPB& line = *entry.add_awarditems();
    line.set_type(kind);
    line.set_value(value);
    line.set_subvalue(templateId);
}

} // namespace devserver
