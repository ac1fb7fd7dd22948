#pragma once

#include <google/protobuf/repeated_ptr_field.h>

#include <algorithm>

namespace devserver {

/// The first of the records whose field holds the value, such as `findRecord(accounts, &Account::id, id)`; null when
/// there is none.
template <class Record, class Field, class Value>
Record* findRecord(google::protobuf::RepeatedPtrField<Record>& records, Field field, const Value& value) {
    const auto found = std::ranges::find(records, value, field);
    return found == records.end() ? nullptr : &*found;
}

} // namespace devserver
