#pragma once

#include <map>
#include <memory>
#include <vector>

#include "player/Records.h"

namespace player {

/// The records of one kind, in the order of their ids.
template <class Record>
class CardMap {
public:
    using Ptr = std::shared_ptr<const Record>;

    /// Null when there is none.
    Ptr find(Id id) const { return edit(id); }
    std::shared_ptr<Record> edit(Id id) const {
        const auto found = m_records.find(id);
        return found == m_records.end() ? nullptr : found->second;
    }

    template <class Test>
    std::vector<Ptr> where(Test test) const {
        std::vector<Ptr> selected;
        for (const auto& [id, record] : m_records) {
            if (test(*record)) selected.push_back(record);
        }
        return selected;
    }
    /// Each record in turn, without the handles that `where` makes.
    template <class Visit>
    void forEach(Visit visit) const {
        for (const auto& [id, record] : m_records) visit(*record);
    }
    std::vector<Ptr> all() const {
        return where([](const Record&) { return true; });
    }
    std::vector<Ptr> ofTemplate(int templateId) const {
        return where([=](const Record& record) { return record.templateId == templateId; });
    }

    /// Replaces a record of the same id.
    void store(Record record) {
        auto& slot = m_records[record.id];
        if (!slot) slot = std::make_shared<Record>();
        *slot = std::move(record);
    }
    void remove(Id id) { m_records.erase(id); }
    void clear() { m_records.clear(); }

private:
    std::map<Id, std::shared_ptr<Record>> m_records;
};

} // namespace player
