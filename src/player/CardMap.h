#pragma once

#include <map>
#include <memory>
#include <vector>

#include "player/Records.h"

namespace player {

/// The records of one kind, in the order of their ids.
///
/// A record whose template the shipped tables lack, sent by a server with newer content, is kept beside the others:
/// it takes its place in the counts, it is replaced and removed by its id, and its changes are stored. Every view
/// that screens, red dots and formulas read (`find`, `where`, `forEach`, `all`, `ofTemplate`) passes over it, so what
/// they meet always has its template.
template <class Record>
class CardMap {
public:
    using Ptr = std::shared_ptr<const Record>;

    /// Null when there is none, or when its template is unknown.
    Ptr find(Id id) const { return lookUp(m_records, id); }
    /// Any record of the id, also one of an unknown template.
    Ptr findStored(Id id) const { return edit(id); }
    /// The same, to change it.
    std::shared_ptr<Record> edit(Id id) const {
        const auto found = lookUp(m_records, id);
        return found ? found : lookUp(m_unknown, id);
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
    /// The records of unknown templates, which no view shows.
    template <class Visit>
    void forEachUnknown(Visit visit) const {
        for (const auto& [id, record] : m_unknown) visit(*record);
    }
    /// Changes every record, those of unknown templates too.
    template <class Change>
    void editEach(Change change) const {
        for (const auto& [id, record] : m_records) change(*record);
        for (const auto& [id, record] : m_unknown) change(*record);
    }
    /// Every record, those of unknown templates too.
    std::size_t size() const { return m_records.size() + m_unknown.size(); }

    /// Replaces a record of the same id. A handle to the one replaced follows the new record only while both have
    /// their template, or both lack it; otherwise it keeps the old record, as after a removal.
    Ptr store(Record record, bool hasTemplate) {
        auto& into = hasTemplate ? m_records : m_unknown;
        (hasTemplate ? m_unknown : m_records).erase(record.id);
        auto& slot = into[record.id];
        if (!slot) slot = std::make_shared<Record>();
        *slot = std::move(record);
        return slot;
    }
    void remove(Id id) {
        m_records.erase(id);
        m_unknown.erase(id);
    }
    void clear() {
        m_records.clear();
        m_unknown.clear();
    }

private:
    using Records = std::map<Id, std::shared_ptr<Record>>;

    static std::shared_ptr<Record> lookUp(const Records& records, Id id) {
        const auto found = records.find(id);
        return found == records.end() ? nullptr : found->second;
    }

    Records m_records;
    Records m_unknown;
};

} // namespace player
