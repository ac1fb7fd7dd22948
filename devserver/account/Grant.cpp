#include "devserver/account/Grant.h"

#include "base/Failure.h"
#include "devserver/Context.h"
#include "devserver/account/Holdings.h"
#include "devserver/account/Unlocks.h"
#include "formulas/Experience.h"
#include "tables/HeroTemplate.h"
#include "tables/SkillCard.h"
#include "tables/Tables.h"
#include "tables/VipLadder.h"

namespace devserver {
namespace {

using namespace proto::award;

proto::error::ExceptionType shortageOf(AwardType kind) {
    switch (kind) {
        case GOLD: return proto::error::AWARD_GOLD_NOT_ENOUGH;
        case SILVER: return proto::error::AWARD_SILVER_NOT_ENOUGH;
        case ATTACK_TOKEN: return proto::error::AWARD_ATTACK_TOKEN_NOT_ENOUGH;
        case SPAR: return proto::error::AWARD_SPAR_NOT_ENOUGH;
        case INTEGRAL: return proto::error::AWARD_INTEGRAL_NOT_ENOUGH;
        default: return proto::error::GENERAL_NOT_ITEM;
    }
}

/// A whole one that is owned already becomes the fragments that it is made of.
template <class Record>
void addWholeOrFragments(Record& record, int fragments, int fragmentsOfAWhole) {
    if (fragments == 0 && record.star() == 0) {
        record.set_star(1);
        record.set_grade(1);
    } else {
        record.set_patch(record.patch() + (fragments == 0 ? fragmentsOfAWhole : fragments));
    }
}

} // namespace

Grant& Grant::add(AwardType kind, std::int64_t value, int templateId) {
    const int count = static_cast<int>(value);
    if (kind == SKILLCARD) kind = ARMING;
    if (kind == GENERAL) {
        addHero(templateId, count);
    } else if (kind == ARMING && m_context.tables.getSkillCardDataByKey(templateId)) {
        addSkillCard(templateId, count);
    } else if (kind == ARMING) {
        for (int piece = 0; piece < count; ++piece) {
            auto& record = newArming(templateId, proto::arming::ARMING_CARD);
            record.set_star(1);
            *m_entry.add_armings() = record;
        }
    } else if (kind == ITEM) {
        if (((*m_account.mutable_items())[templateId] += count) == 0) m_account.mutable_items()->erase(templateId);
    } else {
        addToMember(kind, value);
    }
    AwardItemGPB& line = *m_entry.add_awarditems();
    line.set_type(kind);
    line.set_value(value);
    line.set_subvalue(templateId);
    return *this;
}

Grant& Grant::charge(AwardType kind, std::int64_t amount, int templateId) {
    require(held(kind, templateId) >= amount, shortageOf(kind));
    return add(kind, -amount, templateId);
}

void Grant::push(Session& session, int type, int source) {
    AwardRes message;
    *message.mutable_awardentry() = take(session, type);
    message.set_source(source);
    session.push(proto::code::AWARD, message);
}

AwardEntryGPB Grant::take(Session& session, int type) {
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

void Grant::addToMember(AwardType kind, std::int64_t value) {
    proto::member::MemberGPB& member = *m_account.mutable_member();
    const int count = static_cast<int>(value);
    switch (kind) {
        case GOLD: return member.set_gold(member.gold() + value);
        case SILVER: return member.set_silvercoin(member.silvercoin() + value);
        case ATTACK_TOKEN: return member.set_attacktoken(member.attacktoken() + count);
        case SPAR: return member.set_spar(member.spar() + count);
        case INTEGRAL: return member.set_integral(member.integral() + count);
        case MERIT: {
            const auto [level, merit] =
                m_context.tables.vipPrivilege().addMerit({member.vipgrad(), member.merit()}, value);
            member.set_vipgrad(level);
            member.set_silverdrawcard(level);
            return member.set_merit(static_cast<int>(merit));
        }
        case EXP: {
            const auto [grade, exp] = formulas::addPlayerExp(m_context.tables, {member.grade(), member.exp()}, value);
            for (const int id : functionsOpenedBetween(member.grade(), grade)) {
                member.add_functionid(m_openedFunctions.emplace_back(id));
            }
            member.set_grade(grade);
            return member.set_exp(static_cast<int>(exp));
        }
        default: throw base::Failure("the stand-in does not hand out " + AwardType_Name(kind));
    }
}

void Grant::addHero(int templateId, int fragments) {
    auto* hero = findHeroOfTemplate(m_account, templateId);
    if (!hero) {
        hero = m_account.add_heroes();
        hero->set_id(m_context.database.newId());
        hero->set_generalid(templateId);
        hero->set_grade(1);
    }
    addWholeOrFragments(*hero, fragments, m_context.tables.generalDataInfo().at(templateId).patch);
    *m_entry.add_generals() = *hero;
}

void Grant::addSkillCard(int templateId, int fragments) {
    auto* card = findArmingOfTemplate(m_account, templateId);
    if (!card) card = &newArming(templateId, proto::arming::SKILL_CARD);
    addWholeOrFragments(*card, fragments, m_context.tables.skillCardDataInfo().at(templateId).patch);
    *m_entry.add_armings() = *card;
}

proto::arming::ArmingGPB& Grant::newArming(int templateId, proto::arming::ArmingType type) {
    proto::arming::ArmingGPB& record = *m_account.add_armings();
    record.set_id(m_context.database.newId());
    record.set_armingid(templateId);
    record.set_type(type);
    return record;
}

std::int64_t Grant::held(AwardType kind, int templateId) const {
    const proto::member::MemberGPB& member = m_account.member();
    switch (kind) {
        case GOLD: return member.gold();
        case SILVER: return member.silvercoin();
        case ATTACK_TOKEN: return member.attacktoken();
        case SPAR: return member.spar();
        case INTEGRAL: return member.integral();
        case ITEM: return itemCount(m_account, templateId);
        default: return 0;
    }
}

} // namespace devserver
