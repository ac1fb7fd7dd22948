/*
 * Converts the protocol's hero and equipment records into the client's cards. Both kinds share the
 * helpers for the common card fields, the values by type and the rolled properties, and each
 * passes in what its message names differently. The results are plain copies that keep no
 * reference to the message.
 */
#include "player/Records.h"

#include "protocol/arming.pb.h"
#include "protocol/general.pb.h"

namespace player {
namespace {

std::map<int, Id> slotsOf(const proto::general::GeneralArmings& worn) {
    // The message has seven fixed fields, in which 0 means an empty slot. Those are dropped, so
    // ids 15, 0, 22 in the first three give {1: 15, 3: 22}, and a missing key means that nothing
    // is worn there.
    std::map<int, Id> slots{{1, worn.armingid1()}, {2, worn.armingid2()}, {3, worn.armingid3()}, {4, worn.armingid4()},
                            {5, worn.armingid5()}, {6, worn.armingid6()}, {7, worn.armingid7()}};
    std::erase_if(slots, [](const auto& slot) { return slot.second == 0; });
    return slots;
}

template <class Props>
std::map<int, int> valuesByType(const Props& props) {
    std::map<int, int> values;
    // If a type occurs twice, the last value wins; they are not added up.
    for (const auto& prop : props) values[prop.type()] = prop.value();
    return values;
}

// The owner comes through a function because heroes' and equipment's messages hold it in different
// fields.
template <class Props, class Owner>
std::map<Id, Card::RolledProp> rolledById(const Props& props, Owner ownerOf) {
    std::map<Id, Card::RolledProp> rolled;
    for (const auto& prop : props) {
        rolled[prop.id()] = {prop.id(), prop.type(), prop.value(), prop.quality(), prop.islock(), ownerOf(prop)};
    }
    return rolled;
}

// The template id is passed in for the same reason: it is generalid() for a hero and armingid()
// for a piece, while id() is the single card's own.
template <class Record>
Card cardOf(const Record& record, int templateId) {
    return {record.id(), templateId, record.grade(), record.star(), record.patch(), record.state()};
}

} // namespace

PlayerGeneralCard PlayerGeneralCard::from(const proto::general::GeneralGPB& record) {
    PlayerGeneralCard hero{cardOf(record, record.generalid())};
    hero.soldiersGrade = record.soldiersgrade();
    hero.exp = record.exp();
    hero.sex = record.sex();
    hero.artifactId = record.artifactid();
    hero.abilities = valuesByType(record.abilities());
    // Maps each skill's id to its level.
    for (const auto& skill : record.lev()) hero.skills[skill.id()] = skill.lev();
    hero.starProp = rolledById(record.generalprop(), [](const auto& prop) { return prop.generalid(); });
    hero.armings = slotsOf(record.arming());
    hero.newArmings = slotsOf(record.newarming());
    return hero;
}

PlayerArming PlayerArming::from(const proto::arming::ArmingGPB& record) {
    return {cardOf(record, record.armingid()), valuesByType(record.prop()),
            rolledById(record.starprop(), [](const auto& prop) { return prop.armingid(); })};
}

} // namespace player
