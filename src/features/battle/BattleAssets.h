#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace core {
struct Context;
}
namespace engine {
class Engine;
struct ArmatureData;
} // namespace engine
namespace proto::battle {
class BattleGPB;
}

namespace battle {

/// Appends the armature files that a battle needs.
void insertbattleGpbPicPath(core::Context& context, std::vector<std::string>& source,
                            const proto::battle::BattleGPB& record);

/// Keeps the armature files of one battle loaded, through every purge, until it ends.
class BattleAssets {
public:
    explicit BattleAssets(core::Context& context) : m_context(context) {}

    void load(const std::string& path);
    /// The effects of a presentation, if there is one of that id.
    void addSkillInfo(int skillImg);
    void unloadAll();

private:
    core::Context& m_context;
    std::map<std::string, std::shared_ptr<const engine::ArmatureData>> m_files;
};

} // namespace battle
