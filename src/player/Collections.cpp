/*
 * Keeps the player's heroes, equipment, skill cards and item counts in step with the server.
 * Replies that carry lists are stored record by record and then announced once through the changed
 * signal, while the create methods store silently and leave the announcement to their caller. Each
 * card record is checked against the tables on its way in, which decides whether the views will
 * show it.
 */
#include "player/Collections.h"

#include "base/Arithmetic.h"
#include "core/Context.h"
#include "protocol/arming.pb.h"
#include "protocol/general.pb.h"
#include "protocol/item.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/Equipment.h"

namespace player {
namespace {

// The toast needs more than this: 800 unworn pieces raise none, 801 do.
constexpr std::size_t kNearlyFullBag = 800;

} // namespace

Collections::Collections(core::Context& context) : m_context(context) {
    using namespace proto;
    context.socket.bind<general::STCmemberGenerals>(code::GENERAL_GET_MEMBER_GENERALS, [this](const auto& reply) {
        // The list is merged into what is held, without clearing first: a record of the same id is
        // replaced, and a hero missing from the reply stays until it is removed or clear() runs.
        for (const auto& record : reply.generalgpb()) createGeneralFromService(record);
        changed(Change::All);
    });
    context.socket.bind<arming::STCGetArmings>(code::ARMING_GET_ARMINGS, [this](const auto& reply) {
        for (const auto& record : reply.armings()) createArmingFromService(record);
        warnOfFullBag();
        // Raised after the whole loop, so listeners see the complete list and run once instead of
        // once per record.
        changed(Change::All);
    });
    context.socket.bind<item::STCGetAllItem>(code::ITEM_GET_ALL, [this](const auto& reply) {
        // The reply carries totals, so the count is overwritten here, whereas
        // refreshItemFromService adds a difference.
        for (const auto& record : reply.items()) m_items[record.type()] = record.count();
        changed(Change::All);
    });
}

std::int64_t Collections::itemCount(int templateId) const {
    const auto found = m_items.find(templateId);
    return found == m_items.end() ? 0 : found->second;
}

std::vector<HeroPtr> Collections::ownedHeroes() const {
    return m_heroes.where(std::mem_fn(&Card::isOwned));
}

std::vector<ArmingPtr> Collections::ownedSkillCards() const {
    return m_skillCards.where(std::mem_fn(&Card::isOwned));
}

bool Collections::isInBag(const PlayerEquipmentCard& piece) {
    return piece.state == Card::kFree && piece.isOwned();
}

std::vector<ArmingPtr> Collections::unwornEquipment() const {
    return m_equipment.where(isInBag);
}

void Collections::warnOfFullBag() const {
    std::size_t unworn = 0;
    forEachUnworn([&](const PlayerEquipmentCard&) { ++unworn; });
    warnOfFullBag(unworn);
}

// The caller's count covers listed pieces only, so adding the unknown ones counts none twice. With
// 795 listed and 6 unknown the sum is 801 and the toast appears.
void Collections::warnOfFullBag(std::size_t unworn) const {
    // Pieces of templates that the tables lack are listed nowhere, but they fill the bag all the same.
    m_equipment.forEachUnknown([&](const PlayerEquipmentCard& piece) { unworn += isInBag(piece) ? 1 : 0; });
    if (unworn <= kNearlyFullBag) return;
    m_context.toasts.create("你的背包装备即将爆满，请及时出售否则会丢失新装备！");
}

std::vector<ArmingPtr> Collections::unwornClassGear(int slotType) const {
    return m_equipment.where([&](const PlayerEquipmentCard& piece) {
        const auto* gear = m_context.tables.getArmingDataByKey(piece.templateId);
        return isInBag(piece) && gear && gear->isWornGear() && gear->type == slotType;
    });
}

std::vector<ArmingPtr> Collections::unwornOfTemplate(int templateId) const {
    return m_equipment.where(
        [=](const PlayerEquipmentCard& piece) { return piece.state == Card::kFree && piece.templateId == templateId; });
}

HeroPtr Collections::createGeneralFromService(const proto::general::GeneralGPB& record) {
    return m_heroes.store(PlayerGeneralCard::from(record),
                          isKnown(m_context.tables.getGeneralDataByKey(record.generalid()), record.generalid()));
}

// Any type other than ARMING_CARD is taken as a skill card and goes to the other map.
ArmingPtr Collections::createArmingFromService(const proto::arming::ArmingGPB& record) {
    if (record.type() != proto::arming::ARMING_CARD) return createSkillCard(PlayerSkillCard::from(record));
    return m_equipment.store(PlayerEquipmentCard::from(record),
                             isKnown(m_context.tables.getArmingDataByKey(record.armingid()), record.armingid()));
}

ArmingPtr Collections::createSkillCard(PlayerSkillCard card) {
    // The fragment count is shared by all cards of a template, so the cards already held are
    // brought to the new card's count; the card itself carries it already.
    updateSkillPatch(card.templateId, card.patch);
    // Looked up in a statement of its own because the card is moved in the next one, and the order
    // in which arguments are evaluated is not fixed.
    const bool known = isKnown(m_context.tables.getSkillCardDataByKey(card.templateId), card.templateId);
    return m_skillCards.store(std::move(card), known);
}

void Collections::addPlayerSkillCard(PlayerSkillCard card) {
    const bool known = isKnown(m_context.tables.getSkillCardDataByKey(card.templateId), card.templateId);
    m_skillCards.store(std::move(card), known);
}

void Collections::refreshGeneralFromService(Id id, const std::function<void(PlayerGeneralCard&)>& change) {
    const auto hero = m_heroes.edit(id);
    if (!hero) return;
    change(*hero);
    changed(Change::Heroes);
}

// Unlike the hero and skill card versions, this raises no signal.
void Collections::refreshArmingFromService(Id id, const std::function<void(PlayerEquipmentCard&)>& change) {
    if (const auto piece = m_equipment.edit(id)) change(*piece);
}

void Collections::refreshSkilCardFromService(Id id, const std::function<void(PlayerSkillCard&)>& change,
                                             std::optional<int> patch) {
    const auto card = m_skillCards.edit(id);
    if (!card) return;
    // An empty function is allowed, for a caller that only has a new fragment count to pass on.
    if (change) change(*card);
    if (patch) updateSkillPatch(card->templateId, *patch);
    changed(Change::SkillCards);
}

// Adds a difference to the count, limited by a saturating sum. Holding 5, a change of -5 gives 0
// and erases the entry; holding 3, it leaves -2 in place. A new entry skips the zero test and so
// stays even at 0.
void Collections::refreshItemFromService(int templateId, std::int64_t change) {
    const auto [held, isNew] = m_items.try_emplace(templateId, base::saturatingSum(0, change));
    if (!isNew && (held->second = base::saturatingSum(held->second, change)) == 0) m_items.erase(held);
    changed(Change::Heroes);
}

void Collections::clear() {
    m_heroes.clear();
    m_equipment.clear();
    m_skillCards.clear();
    m_items.clear();
}

bool Collections::isKnown(const void* foundTemplate, int templateId) const {
    if (!foundTemplate) m_context.log.warning("a record names the unknown template {}", templateId);
    return foundTemplate != nullptr;
}

// Goes through editEach so that cards of unknown templates keep the same count as well.
void Collections::updateSkillPatch(int templateId, int patch) {
    m_skillCards.editEach([=](PlayerSkillCard& card) {
        if (card.templateId == templateId) card.patch = patch;
    });
}

} // namespace player
