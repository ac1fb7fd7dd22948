/*
 * Works out which armature files a battle record calls for and holds them in memory for the length
 * of the battle. insertbattleGpbPicPath only gathers paths, so the same list can feed a loading
 * scene and, later, BattleAssets::load. What load has taken in stays referenced in m_files until
 * unloadAll.
 */
#include "features/battle/BattleAssets.h"

#include <algorithm>

#include "core/Context.h"
#include "engine/armature/ArmatureCache.h"
#include "protocol/battle.pb.h"
#include "tables/AnimatedFaces.h"
#include "tables/AnimationPaths.h"
#include "tables/FigureFixes.h"
#include "tables/SkillCard.h"
#include "tables/SkillPresentation.h"

namespace battle {
namespace {

using Paths = std::vector<std::string>;

constexpr int kGolemCard = 508;
constexpr auto kGolem = "shiguai";

// An effect already in the list is not added again. A presentation missing from the table shows a
// toast and adds nothing, so the rest of the list is still built.
void addEffects(core::Context& context, Paths& paths, int skillImg) {
    const auto* presentation = context.tables.getbattleEffectDataByKey(skillImg);
    if (!presentation) return context.toasts.create("战斗特效为空：" + std::to_string(skillImg));
    for (const std::string& name : presentation->effectNames()) {
        std::string path = tables::effectPath(name);
        if (std::ranges::find(paths, path) == paths.end()) paths.push_back(std::move(path));
    }
}

void addSide(core::Context& context, Paths& paths, const proto::battle::BattleLineupGPB& side) {
    for (const auto& entry : side.location()) {
        // A name that would lead out of the figures' folder has no path.
        std::string path = tables::rolePath(tables::FigureFixes::baseName(entry.battlegeneral().pic()));
        if (!path.empty()) paths.push_back(std::move(path));
    }
    for (const auto& held : side.skillcard()) {
        const auto* card = context.tables.getSkillCardDataByKey(held.cardid());
        if (card && context.tables.cardEffect().contains(card->pic)) paths.push_back(tables::cardEffectPath(card->pic));
        if (held.cardid() == kGolemCard) return paths.push_back(tables::rolePath(kGolem));
    }
}

} // namespace

// Figures and card effects may appear twice, for instance when both sides field the same one;
// BattleAssets::load skips a path that it already holds.
void insertbattleGpbPicPath(core::Context& context, Paths& source, const proto::battle::BattleGPB& record) {
    for (const int skillImg : record.pics()) addEffects(context, source, skillImg);
    addSide(context, source, record.one());
    addSide(context, source, record.two());
    source.insert(source.end(), {tables::effectPath("suppereffect-ring"), tables::effectPath("cardDisappear")});
}

void BattleAssets::load(const std::string& path) {
    if (!m_files.contains(path)) m_files[path] = m_context.engine.service<engine::ArmatureCache>().load(path);
}

// Unlike addEffects, this passes over an unknown id silently.
void BattleAssets::addSkillInfo(int skillImg) {
    if (const auto* presentation = m_context.tables.getbattleEffectDataByKey(skillImg)) {
        for (const std::string& name : presentation->effectNames()) load(tables::effectPath(name));
    }
}

// The map is emptied first, so a second call finds nothing to do. Each reference is dropped before
// its path is unloaded, so this object no longer holds the data when the cache is told to let it
// go.
void BattleAssets::unloadAll() {
    for (auto& [path, file] : std::exchange(m_files, {})) {
        file.reset();
        m_context.engine.service<engine::ArmatureCache>().unload(path);
    }
}

} // namespace battle
