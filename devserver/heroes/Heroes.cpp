/*
 * Answers four requests that improve a hero: potions, skill levels, stars and tiers. Each handler
 * finds the hero in the session's account, checks the rules with require, changes the hero in
 * place and replies with its new values. Three of them pay through a Grant that is pushed before
 * the reply; the tier advance takes its materials straight from the account with heldOf and spend.
 * Where a reply carries abilities, they are computed last, from the account as already changed.
 */
#include "devserver/heroes/Heroes.h"

#include <algorithm>

#include "devserver/Context.h"
#include "devserver/Refusal.h"
#include "devserver/Session.h"
#include "devserver/account/Grant.h"
#include "devserver/account/Holdings.h"
#include "formulas/Attributes.h"
#include "formulas/Experience.h"
#include "formulas/SkillLevels.h"
#include "protocol/error.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/HeroTemplate.h"
#include "tables/Item.h"
#include "tables/StarUp.h"
#include "tables/Tables.h"
#include "tables/TierTable.h"

namespace devserver {
namespace {

using namespace proto;

// Guards feed, so that only the item kinds listed in kExpPotions can be turned into experience.
bool isPotion(int templateId) {
    return std::ranges::find(tables::item::kExpPotions, templateId) != tables::item::kExpPotions.end();
}

// Replaces the list with the hero's abilities as formulas::getGeneralAbilities gives them for the
// pve lineup. It reads the account and the hero as they stand, so callers must write the new
// grade, star or tier first, or the client gets the old figures.
void setAbilities(const tables::Tables& tables, state::Account& account, general::GeneralGPB& hero,
                  google::protobuf::RepeatedPtrField<property::Prop>& into) {
    into.Clear();
    for (const auto& [type, value] : formulas::getGeneralAbilities(tables, heroStateOf(account, hero, lineup::pve))) {
        auto& prop = *into.Add();
        prop.set_type(type);
        prop.set_value(static_cast<std::int32_t>(value));
    }
}

/// What the account holds of a tier material: items by count, a hero by its fragments, else the currency.
std::int64_t heldOf(state::Account& account, const tables::Award& material) {
    // A hero the account does not have counts as zero fragments. Any type without a case also
    // counts as zero, so a tier that asks a positive amount of such a material is refused in
    // advanceTier.
    switch (material.type) {
        case award::ITEM: return itemCount(account, material.subValue);
        case award::GENERAL: {
            const auto* hero = findHeroOfTemplate(account, material.subValue);
            return hero ? hero->patch() : 0;
        }
        case award::SILVER: return account.member().silvercoin();
        default: return 0;
    }
}

// Takes one material off the account without checking the amount: the caller must have compared it
// with heldOf first. For a hero's fragments the hero must exist, because the pointer is used
// unchecked.
void spend(state::Account& account, const tables::Award& material) {
    switch (material.type) {
        case award::ITEM:
            // An item whose count falls to zero loses its entry, so the map keeps no empty stacks.
            // With 5 held and 5 asked the entry goes; with 7 held, 2 stay.
            if (((*account.mutable_items())[material.subValue] -= material.value) == 0)
                account.mutable_items()->erase(material.subValue);
            break;
        case award::GENERAL:
            findHeroOfTemplate(account, material.subValue)
                ->set_patch(static_cast<std::int32_t>(heldOf(account, material) - material.value));
            break;
        case award::SILVER:
            account.mutable_member()->set_silvercoin(account.member().silvercoin() - material.value);
            break;
        default: break;
    }
}

} // namespace

Heroes::Heroes(Context& context) : m_context(context) {
    context.socket.bind(code::GENERAL_UPGARDE, this, &Heroes::feed);
    context.socket.bind(code::GENERAL_UP_SKILL_LEV, this, &Heroes::raiseSkill);
    context.socket.bind(code::GENERAL_BLEND, this, &Heroes::blend);
    context.socket.bind(code::GENERAL_UP_QUARITY, this, &Heroes::advanceTier);
}

/// The hero takes the potions' experience up to the player's level; what the last potion brings beyond is lost.
void Heroes::feed(Session& session, const general::CTSGeneralUPGrade& request) {
    state::Account& account = session.account();
    general::GeneralGPB* hero = findHero(account, request.id());
    // Star 0 marks a hero held only as fragments, which cannot be fed until blend has summoned it.
    require(hero && hero->star() > 0, error::GENERAL_NOT_STORE);
    require(request.item_size() > 0, error::PARAM);
    const int playerGrade = account.member().grade();
    // A hero already at the player's grade is refused, since its potions could not raise it any
    // further.
    require(hero->grade() < playerGrade, error::GENERAL_NOT_MORE_MEMBER_GRADE);

    Grant cost(m_context, account);
    std::int64_t gain = 0;
    // Adds up the experience of all the stacks before any is applied, so the hero is raised in one
    // step. Two potions of value 100 and three of value 500 give 2 * 100 + 3 * 500 = 1700.
    for (const item::ItemGPB& potion : request.item()) {
        const auto* kind = m_context.tables.getItemDataByKey(potion.type());
        require(isPotion(potion.type()) && kind && potion.count() > 0, error::PARAM);
        cost.charge(award::ITEM, potion.count(), potion.type());
        gain += kind->value * potion.count();
    }
    // The player's grade is passed as the cap; the result is both the new grade and the experience
    // left within it.
    const auto [grade, exp] = formulas::addHeroExp(m_context.tables, {hero->grade(), hero->exp()}, gain, playerGrade);
    hero->set_grade(grade);
    hero->set_exp(static_cast<std::int32_t>(exp));
    cost.push(session, Grant::kSilent);

    general::STCGeneralUPGrade reply;
    reply.set_id(hero->id());
    reply.set_grade(grade);
    reply.set_exp(hero->exp());
    setAbilities(m_context.tables, account, *hero, *reply.mutable_abilities());
    session.reply(reply);
}

/// One level, or with `isAuto` as many as the gold allows, each below the hero's level. The stones of the main skill
/// are charged with the gold.
void Heroes::raiseSkill(Session& session, const general::CTSUpSkillLev& request) {
    state::Account& account = session.account();
    general::GeneralGPB* hero = findHero(account, request.id());
    require(hero && hero->star() > 0, error::GENERAL_NOT_STORE);
    const int skill = request.skillid();
    const bool isMain = skill == tables::kMainSkillId;
    require(isMain || (skill >= 1 && skill <= 5), error::PARAM);
    // The tier's colour number opens the numbered skills: skill 3 needs a colour of 3 or more. The
    // main skill is exempt.
    require(isMain || m_context.tables.getGeneralUpQuarityDataInfoColorId(hero->soldiersgrade()) >= skill,
            error::GENERAL_NOT_SOLDIERS_GRADE);
    // A skill without an entry is one that was never raised. It gets an entry at level 1, and
    // hasEntry remembers the difference for the price of its first step.
    auto found = std::ranges::find(*hero->mutable_lev(), skill, &general::SkillLev::id);
    const bool hasEntry = found != hero->mutable_lev()->end();
    general::SkillLev& entry = hasEntry ? *found : *hero->add_lev();
    if (!hasEntry) {
        entry.set_id(skill);
        entry.set_lev(1);
    }
    // A skill stays at or below the hero's grade: at grade 10 a skill of level 9 may rise to 10,
    // and one of level 10 is refused.
    require(entry.lev() < hero->grade(), error::GENERAL_MAX_SKILL_LEV);

    const std::int64_t gold = account.member().silvercoin();
    std::int64_t price = 0, stones = 0;
    int level = entry.lev();
    // Prices one step at a time and leaves the entry untouched until the end, so entry.lev()
    // remains the starting level throughout. At level 10 with a hero of grade 13, an automatic
    // raise tries the steps from 10, 11 and 12 and ends at 13; without isauto it stops after the
    // first.
    do {
        // The second argument is false just for the first step of a skill that had no entry; later
        // steps of the same request pass true.
        const std::int64_t step = isMain ? formulas::mainSkillCost(level)
                                         : formulas::passiveSkillCost(level, hasEntry || level > entry.lev());
        const int stone = isMain ? formulas::useStone(level) : 0;
        // Only steps after the first are measured against the gold and stones held. The first is
        // always counted, so when even that is too dear, the request meets the charge below rather
        // than ending as a raise of no levels.
        if (level > entry.lev() &&
            (price + step > gold || stones + stone > itemCount(account, tables::item::kSkillStone)))
            break;
        price += step;
        stones += stone;
        ++level;
    } while (request.isauto() && level < hero->grade());
    Grant cost(m_context, account);
    cost.charge(award::SILVER, price);
    if (stones > 0) cost.charge(award::ITEM, stones, tables::item::kSkillStone);
    entry.set_lev(level);
    cost.push(session, Grant::kSilent);

    general::STCUpSkillLev reply;
    reply.set_id(hero->id());
    reply.set_skillid(skill);
    reply.set_lev(level);
    session.reply(reply);
}

/// A hero held as fragments is summoned at star 1 when it has the template's fragments; a summoned one rises a star
/// when its level, the gold, the items and its own fragments meet the next star's gate and step.
void Heroes::blend(Session& session, const general::CTSGeneralBlend& request) {
    state::Account& account = session.account();
    general::GeneralGPB* hero = findHero(account, request.maingeneralid());
    require(hero != nullptr, error::GENERAL_NOT_STORE);
    const int templateId = hero->generalid();
    const auto& kind = m_context.tables.generalDataInfo().at(templateId);
    Grant cost(m_context, account);
    int fragments = 0;
    // The summoning branch asks for fragments alone and needs the template to be open; gold and
    // items are charged only for a later star.
    if (hero->star() == 0) {
        require(kind.IsOpen, error::GENERAL_NOT_TYPE);
        fragments = kind.patch;
    } else {
        // Both tables are looked up by the present star, not the one aimed at: going from 2 to 3
        // reads the gate and the step of 2. When either is missing there is no further star, which
        // is answered as full.
        const auto* gate = m_context.tables.upStarConditon().find(hero->star());
        const auto* steps = m_context.tables.generalUpStarInfo().find(templateId);
        const auto* step = steps ? steps->stepFrom(hero->star()) : nullptr;
        require(gate && step, error::GENERAL_STAR_FULL);
        require(hero->grade() >= gate->needLv, error::GENERAL_NOT_MORE_MEMBER_GRADE);
        cost.charge(award::SILVER, gate->gold);
        for (const auto& item : step->needItem) {
            if (item.count > 0) cost.charge(award::ITEM, item.count, item.id);
        }
        fragments = step->fragment;
    }
    require(hero->patch() >= fragments, error::GENERAL_NOT_PATCH);
    // The fragments leave as a negative award under the hero's template id, not its own id.
    if (fragments > 0) cost.add(award::GENERAL, -fragments, templateId);
    hero->set_star(hero->star() + 1);
    // A newly summoned hero gets at least grade 1, and a higher grade is kept.
    if (hero->star() == 1) hero->set_grade(std::max(hero->grade(), 1));
    cost.push(session, Grant::kSilent);

    general::STCGeneralBlend reply;
    reply.set_generalid(hero->id());
    reply.set_star(hero->star());
    reply.set_patch(hero->patch());
    setAbilities(m_context.tables, account, *hero, *reply.mutable_abilities());
    session.reply(reply);
}

/// The pieces worn into the advance slots are consumed with the stones, the hero's own fragment and the tier's gold.
/// The client charges its mirror itself, so no cost lines are pushed; the reply names the consumed pieces.
void Heroes::advanceTier(Session& session, const general::CTSgeneralUpQuarity& request) {
    state::Account& account = session.account();
    general::GeneralGPB* hero = findHero(account, request.generalid());
    require(hero && hero->star() > 0, error::GENERAL_NOT_STORE);
    const tables::TierTable& tiers = m_context.tables.generalUpQuarityDataInfo();
    require(hero->soldiersgrade() < tiers.max(), error::GENERAL_NOT_SOLDIERS_GRADE);
    // The recipe is looked up by the tier to reach, while the gold and level below come from the
    // row of the present tier. A hero of tier 2 uses advanceTo(3) and row(2).
    const auto* advance = m_context.tables.generalDataInfo().at(hero->generalid()).advanceTo(hero->soldiersgrade() + 1);
    require(advance != nullptr, error::GENERAL_NOT_TYPE);

    std::vector<std::int64_t> pieces;
    // The recipe's templates match the slots in order, the first with slot 1. An empty slot, an id
    // the account lacks or a piece of another template refuses the advance. The ids are collected
    // for the removal and the reply.
    for (int slot = 1; const int templateId : advance->equipWear) {
        const std::int64_t worn = pieceIn(hero->arming(), slot++);
        const auto* piece = worn != 0 ? findArming(account, worn) : nullptr;
        require(piece && piece->armingid() == templateId, error::GENERAL_ARMING_CNT_LACK);
        pieces.push_back(piece->id());
    }
    // All checks come before the first change, because spend writes to the account directly and
    // nothing here would put materials back.
    for (const tables::Award& material : advance->use)
        require(heldOf(account, material) >= material.value, error::AWARD_ARMING_MATERIAL_NOT_ENOUGH);
    const tables::Tier& tier = tiers.row(hero->soldiersgrade());
    require(account.member().silvercoin() >= tier.needGold, error::AWARD_SILVER_NOT_ENOUGH);
    require(hero->grade() >= tier.nextGrage, error::GENERAL_NOT_MORE_MEMBER_GRADE);

    for (const tables::Award& material : advance->use) spend(account, material);
    if (tier.needGold > 0) spend(account, {award::SILVER, 0, tier.needGold});
    // The slots are emptied along with removing the pieces from the account, so the hero is not
    // left wearing ids that no longer exist.
    hero->mutable_arming()->Clear();
    auto& cards = *account.mutable_armings();
    cards.erase(std::remove_if(cards.begin(), cards.end(),
                               [&](const auto& card) { return std::ranges::find(pieces, card.id()) != pieces.end(); }),
                cards.end());
    hero->set_soldiersgrade(hero->soldiersgrade() + 1);

    general::STCgeneralUpQuarity reply;
    reply.set_general(hero->id());
    reply.set_quarity(hero->soldiersgrade());
    for (const std::int64_t piece : pieces) reply.add_rmovearmingid(piece);
    setAbilities(m_context.tables, account, *hero, *reply.mutable_abilities());
    session.reply(reply);
}

} // namespace devserver
