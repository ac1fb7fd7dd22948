#pragma once

#include "base/Failure.h"
#include "tables/Json.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace tables {

/// Read-only records, ordered by their `int id`. Pointers and references to them live as long as the table.
template <typename Record>
class Table {
public:
    using value_type = Record;
    using const_iterator = typename std::vector<Record>::const_iterator;

    Table() = default;

    explicit Table(std::vector<Record> records) : m_records(std::move(records)) {
        std::ranges::sort(m_records, {}, &Record::id);
    }

    /// Reads an object of records through `Record::read(json, shared...)`; the key ("key_7") gives each its id.
    template <typename... Shared>
    static Table read(const Json& json, const Shared&... shared) {
        Table table;
        for (const auto& [id, entry] : json.entries()) {
            table.m_records.push_back(Record::read(entry, shared...));
            table.m_records.back().id = id;
        }
        return table;
    }

    /// Null when the id has no record.
    const Record* find(int id) const {
        const auto found = std::ranges::lower_bound(m_records, id, {}, &Record::id);
        return found != m_records.end() && found->id == id ? &*found : nullptr;
    }

    /// For an id that must have a record: throws base::Failure otherwise.
    const Record& at(int id) const {
        if (const Record* record = find(id)) return *record;
        throw base::Failure("no table record with the id " + std::to_string(id));
    }

    const_iterator begin() const { return m_records.begin(); }
    const_iterator end() const { return m_records.end(); }
    std::size_t size() const { return m_records.size(); }
    bool empty() const { return m_records.empty(); }

private:
    std::vector<Record> m_records;
};

} // namespace tables
