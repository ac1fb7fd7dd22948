#pragma once

#include <functional>
#include <optional>

#include "base/Signal.h"
#include "player/CardMap.h"

namespace core {
struct Context;
}

namespace player {

/// The player's heroes, equipment, skill cards and items. A record of an unknown template is logged and kept, out of
/// every view (see CardMap).
class Collections {
public:
    /// Which red dots may have changed.
    enum class Change { All, Heroes, SkillCards };

    explicit Collections(core::Context& context);

    const CardMap<PlayerGeneralCard>& heroes() const { return m_heroes; }
    const CardMap<PlayerEquipmentCard>& equipment() const { return m_equipment; }
    const CardMap<PlayerSkillCard>& skillCards() const { return m_skillCards; }
    /// Counts by template. One may be negative.
    const std::map<int, std::int64_t>& items() const { return m_items; }
    std::int64_t itemCount(int templateId) const;

    /// The heroes and the skill cards that are more than fragments.
    std::vector<HeroPtr> ownedHeroes() const;
    std::vector<ArmingPtr> ownedSkillCards() const;
    std::vector<ArmingPtr> unwornEquipment() const;
    /// Each unworn piece in the order of the ids, as `unwornEquipment` lists them, without making the list.
    template <class Visit>
    void forEachUnworn(Visit visit) const {
        m_equipment.forEach([&](const PlayerEquipmentCard& piece) {
            if (isInBag(piece)) visit(piece);
        });
    }
    std::vector<ArmingPtr> unwornClassGear(int slotType) const;
    std::vector<ArmingPtr> unwornOfTemplate(int templateId) const;
    /// A toast, if the bag is nearly full. Screens that list the unworn equipment ask for it too.
    void warnOfFullBag() const;
    /// The same, for a caller that has counted the unworn pieces it lists.
    void warnOfFullBag(std::size_t unworn) const;

    // Whole records from the server. They replace those of the same id, raise no signal and return what they stored.
    HeroPtr createGeneralFromService(const proto::general::GeneralGPB& record);
    /// A piece or a skill card, as the record's type says. A skill card's fragment count becomes that of every card
    /// of its template.
    ArmingPtr createArmingFromService(const proto::arming::ArmingGPB& record);
    ArmingPtr createSkillCard(PlayerSkillCard card);
    /// Stores a card as it is, touching no other card.
    void addPlayerSkillCard(PlayerSkillCard card);

    // Changes to one record; nothing happens for an unknown id.
    void refreshGeneralFromService(Id id, const std::function<void(PlayerGeneralCard&)>& change);
    void refreshArmingFromService(Id id, const std::function<void(PlayerEquipmentCard&)>& change);
    /// A fragment count given becomes that of the card and of every card of its template, even when the card held it
    /// already; the change itself touches no other card.
    void refreshSkilCardFromService(Id id, const std::function<void(PlayerSkillCard&)>& change,
                                    std::optional<int> patch = std::nullopt);
    /// Only a count of exactly 0 removes the item; an item not held takes the change as its count, even 0.
    void refreshItemFromService(int templateId, std::int64_t change);

    void removeGeneral(Id id) { m_heroes.remove(id); }
    void removeEquipment(Id id) { m_equipment.remove(id); }
    void removeSkillCard(Id id) { m_skillCards.remove(id); }
    void clear();

    base::Signal<Change> changed;

private:
    static bool isInBag(const PlayerEquipmentCard& piece);
    bool isKnown(const void* foundTemplate, int templateId) const;
    void updateSkillPatch(int templateId, int patch);

    core::Context& m_context;
    CardMap<PlayerGeneralCard> m_heroes;
    CardMap<PlayerEquipmentCard> m_equipment;
    CardMap<PlayerSkillCard> m_skillCards;
    std::map<int, std::int64_t> m_items;
};

} // namespace player
