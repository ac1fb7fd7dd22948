#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Connection.h"

namespace engine {
class Engine;
}

namespace core {

/// Loads armature files, one a frame.
class AssetLoad {
public:
    /// The progress never shows less.
    static constexpr int kLeastPercent = 10;

    struct Job {
        std::vector<std::string> files;
        bool emptyCachesFirst = false;
        std::function<void(int percent)> onProgress;
        std::function<void()> onEnd;
    };

    explicit AssetLoad(engine::Engine& engine) : m_engine(engine) {}

    /// A load that is still running is cancelled and never ends.
    void start(Job job);
    void cancel() { m_frames.disconnect(); }
    /// Takes the last job's files out of the cache again.
    void unload();

private:
    void step();

    engine::Engine& m_engine;
    Job m_job;
    std::size_t m_loaded = 0;
    base::Connection m_frames;
};

} // namespace core
