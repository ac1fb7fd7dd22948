#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Random.h"

namespace google::protobuf {
class FieldDescriptor;
class Message;
} // namespace google::protobuf

namespace robustness {

/// Makes payloads that decode but make no sense, and spoils sound ones.
class RandomMessages {
public:
    /// Fields take the `telling` numbers too, such as the ids of things that exist, so as to get past the look-ups.
    RandomMessages(std::uint64_t seed, std::vector<std::int64_t> telling)
        : m_random(seed), m_telling(std::move(telling)) {}

    /// A message of that type with any of its fields, required or not, left out or filled at random.
    std::string invent(const std::string& typeName);
    /// The same message but for a few fields, at any depth.
    std::string alter(const std::string& typeName, const std::string& payload);
    /// Cut short, or with a few bytes changed.
    std::string corrupt(std::string payload);

private:
    using Message = google::protobuf::Message;
    using Field = google::protobuf::FieldDescriptor;

    void fill(Message& message, int depth);
    void alterOneField(Message& message);
    /// Sets a single field, and appends to a repeated one.
    void put(Message& message, const Field& field, int depth);
    std::int64_t number();
    std::string text();

    base::Random m_random;
    std::vector<std::int64_t> m_telling;
};

} // namespace robustness
