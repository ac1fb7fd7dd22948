#include "core/AssetLoad.h"

#include <algorithm>
#include <cmath>

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/armature/ArmatureCache.h"

namespace core {

void AssetLoad::start(Job job) {
    m_job = std::move(job);
    m_loaded = 0;
    m_frames = m_engine.scheduler().everyFrame([this](float) { step(); });
}

void AssetLoad::unload() {
    for (const auto& file : m_job.files) m_engine.service<engine::ArmatureCache>().unload(file);
}

void AssetLoad::step() {
    if (std::exchange(m_job.emptyCachesFirst, false)) return m_engine.purge();

    if (m_loaded < m_job.files.size()) {
        // A listed file that this build lacks (a figure the server names and we do not have) is passed over in its own
        // frame, so the bar counts every file listed.
        const std::string& file = m_job.files[m_loaded++];
        if (m_engine.assets().exists(file)) m_engine.service<engine::ArmatureCache>().load(file);
        const double share = static_cast<double>(m_loaded) / static_cast<double>(m_job.files.size());
        return m_job.onProgress(std::max(kLeastPercent, static_cast<int>(std::ceil(share * 100))));
    }
    cancel();
    m_job.onProgress(100);
    if (const auto onEnd = std::exchange(m_job.onEnd, {})) onEnd();
}

} // namespace core
