#pragma once

#include <map>
#include <string>

#include "engine/armature/Armature.h"
#include "features/battle/model/Step.h"

namespace battle {

class Field;

/// What lasting effects show on a general, the sheep included. It lies in the general's own space.
class Buffs : public engine::Node {
public:
    /// `namePoint` is where names pop up, in the field's space.
    Buffs(engine::Engine& engine, Field& field, engine::Ref<engine::Node> figure, engine::Vec2 namePoint);

    bool has(int buffType) const { return m_buffList.contains(buffType); }
    /// Takes the general's whole set: a buff that is missing from it ends.
    void updateBuffList(const std::vector<Buff>& buffs);
    /// A round has passed.
    void updateBuff();

    void hurtSheep();
    /// A sheep goes without ceremony when its general dies.
    void dropSheep() { m_sheep.remove(); }

private:
    struct Entry {
        int round = 0;
        engine::Ref<engine::Node> visuals;
    };

    /// The `line` of its name among those that begin with it.
    Entry begin(int buffType, int line);
    void buffName(int buffType, const std::string& image, int line);
    /// Ends those without rounds left; `withNames` also takes their names off the screen.
    void removeEnded(bool withNames);
    void becomeSheep();
    void turnBack();

    Field& m_field;
    engine::Ref<engine::Node> m_figure;
    engine::Vec2 m_namePoint;
    std::map<int, Entry> m_buffList;
    std::map<int, engine::Ref<engine::Node>> m_buffIconList; ///< The names on screen, by buff type.
    engine::Ref<engine::Armature> m_sheep;
};

} // namespace battle
