#pragma once

#include "engine/Assets.h"
#include "engine/Engine.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// An engine service that keeps the parsed files of one kind. `Data::parse(text, textures)` reads one, or throws.
template <class Data>
class FileCache {
public:
    explicit FileCache(Engine& engine) : m_engine(engine) {
        m_onPurge = engine.purging.connect([this] { std::erase_if(m_files, isUnused); });
    }

    /// Null for a missing or malformed file, which is reported once.
    std::shared_ptr<const Data> load(std::string_view path) {
        if (const auto found = m_files.find(path); found != m_files.end()) return found->second;
        auto data = read(path);
        if (data) m_files.emplace(path, data);
        return data;
    }

    /// Like a purge, spares a file that is in use.
    void unload(std::string_view path) {
        if (const auto found = m_files.find(path); found != m_files.end() && isUnused(*found)) m_files.erase(found);
    }

    bool contains(std::string_view path) const { return m_files.contains(path); }
    /// Forgets every file; those in use stay with their users, and the next load reads them again.
    void clear() { m_files.clear(); }

private:
    using Files = std::map<std::string, std::shared_ptr<const Data>, std::less<>>;

    static bool isUnused(const typename Files::value_type& file) { return file.second.use_count() == 1; }

    std::shared_ptr<const Data> read(std::string_view path) {
        const auto text = m_engine.assets().read(path);
        if (!text) return nullptr;
        try {
            return std::make_shared<const Data>(Data::parse(*text, m_engine.textures()));
        } catch (const std::exception& error) {
            m_engine.assets().reportBroken(path, error.what());
            return nullptr;
        }
    }

    Engine& m_engine;
    Files m_files;
    base::Connection m_onPurge;
};

} // namespace engine
