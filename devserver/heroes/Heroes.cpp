#include "devserver/heroes/Heroes.h"

#include <algorithm>

#include "devserver/Context.h"
#include "devserver/Refusal.h"
#include "devserver/Session.h"
#include "devserver/account/Grant.h"
#include "devserver/account/Holdings.h"
#include "formulas/Attributes.h"
#include "formulas/Experience.h"
#include "protocol/error.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/Item.h"
#include "tables/Tables.h"

namespace devserver {
namespace {

using namespace proto;

bool isPotion(int templateId) {
    return std::ranges::find(tables::item::kExpPotions, templateId) != tables::item::kExpPotions.end();
}

void setAbilities(const tables::Tables& tables, state::Account& account, general::GeneralGPB& hero,
                  google::protobuf::RepeatedPtrField<property::Prop>& into) {
    into.Clear();
    for (const auto& [type, value] : formulas::getGeneralAbilities(tables, heroStateOf(account, hero, lineup::pve))) {
        auto& prop = *into.Add();
        prop.set_type(type);
        prop.set_value(static_cast<std::int32_t>(value));
    }
}

} // namespace

Heroes::Heroes(Context& context) : m_context(context) {
    context.socket.bind(code::GENERAL_UPGARDE, this, &Heroes::feed);
}

/// The hero takes the potions' experience up to the player's level; what the last potion brings beyond is lost.
void Heroes::feed(Session& session, const general::CTSGeneralUPGrade& request) {
    state::Account& account = session.account();
    general::GeneralGPB* hero = findHero(account, request.id());
    require(hero && hero->star() > 0, error::GENERAL_NOT_STORE);
    require(request.item_size() > 0, error::PARAM);
    const int playerGrade = account.member().grade();
    require(hero->grade() < playerGrade, error::GENERAL_NOT_MORE_MEMBER_GRADE);

    Grant cost(m_context, account);
    std::int64_t gain = 0;
    for (const item::ItemGPB& potion : request.item()) {
        const auto* kind = m_context.tables.getItemDataByKey(potion.type());
        require(isPotion(potion.type()) && kind && potion.count() > 0, error::PARAM);
        cost.charge(award::ITEM, potion.count(), potion.type());
        gain += kind->value * potion.count();
    }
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

} // namespace devserver
