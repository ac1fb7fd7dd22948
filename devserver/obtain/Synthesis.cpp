/*
 * Turns a recipe into its product in two passes: the first checks items and pieces without
 * changing the account, the second takes the materials. Costs and product go through one Grant,
 * which is pushed before the closing message.
 */
#include "devserver/obtain/Synthesis.h"

#include <algorithm>
#include <vector>

#include "devserver/Context.h"
#include "devserver/Refusal.h"
#include "devserver/Session.h"
#include "devserver/account/Grant.h"
#include "devserver/account/Holdings.h"
#include "protocol/error.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/Equipment.h"
#include "tables/Item.h"
#include "tables/Tables.h"

namespace devserver {
namespace {

using namespace proto;

} // namespace

void Synthesis::compose(Session& session, const arming::CTSCompound& request) {
    const tables::Tables& tables = m_context.tables;
    const auto id = static_cast<int>(request.mianarmingid());
    const std::vector<tables::Award>* recipe = nullptr;
    if (request.type() == arming::ARMING_CARD) {
        if (const auto* piece = tables.getArmingDataByKey(id)) recipe = &piece->synthesis;
    } else if (request.type() == arming::ARMING_ITEM) {
        if (const auto* item = tables.getItemDataByKey(id)) recipe = &item->synthesis;
    }
    // An unsupported type, an id without a table row and an empty recipe all end here. Without the
    // second test, an empty recipe would give its product for nothing.
    require(recipe != nullptr && !recipe->empty(), error::ARMING_NOT_TYPE);

    state::Account& account = session.account();
    auto& armings = *account.mutable_armings();
    for (const tables::Award& material : *recipe) {
        if (material.type == award::ITEM)
            require(itemCount(account, material.subValue) >= material.value, error::ARMING_CNT_LACK);
        if (material.type != award::ARMING) continue;
        // Worn pieces do not count: with three held and one of them worn, `held` is 2, and a
        // recipe that needs 3 is refused.
        const auto held =
            std::ranges::count_if(armings, [&](const auto& r) { return isUnwornPiece(r, material.subValue); });
        require(held >= material.value, error::ARMING_CNT_LACK);
    }
    // The pieces taken leave the award block by name, so that the client drops them from its mirror.
    Grant grant(m_context, account);
    // Mind the argument order: takePieces wants the id before the count, charge the count before
    // the id.
    for (const tables::Award& material : *recipe) {
        material.type == award::ARMING ? grant.takePieces(material.subValue, material.value)
                                       : grant.charge(material.type, material.value, material.subValue);
    }
    // The requested id names the product, and one request makes exactly one.
    grant.add(request.type() == arming::ARMING_ITEM ? award::ITEM : award::ARMING, 1, id);
    grant.push(session);
    session.push(code::ARMING_COMPOUND_ARMING, arming::STCCompoundArming());
}

} // namespace devserver
