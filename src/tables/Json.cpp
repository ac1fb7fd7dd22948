/*
 * Parses a table file once and hands out views into it. A view pairs a pointer to one value with
 * shared ownership of the whole document, so it stays valid after the view it came from is gone.
 * Typed reads end in the `into` overloads, which check the kind of value before converting it.
 * Mismatches go through `fail`, which works out the path and throws.
 */
#include "tables/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <limits>

namespace tables {

struct Json::Document {
    std::string fileName;
    nlohmann::json root;
};

namespace {

/// Values don't carry their place in the file: it is searched for only when there is an error to report.
std::optional<std::string> pathTo(const nlohmann::json& target, const nlohmann::json& from) {
    // Addresses are compared, not contents, so an equal value elsewhere in the file is not
    // mistaken for this one.
    if (&from == &target) return "";
    if (!from.is_structured()) return std::nullopt;
    for (const auto& child : from.items()) {
        if (const auto rest = pathTo(target, child.value())) {
            // The path is put together on the way back up: ".price" first, then ".key_101" before
            // it. List entries add their index, as in "[2]".
            return (from.is_array() ? "[" + child.key() + "]" : "." + child.key()) + *rest;
        }
    }
    return std::nullopt;
}

std::optional<int> numberOfKey(std::string_view key) {
    const std::size_t separator = key.rfind('_');
    if (separator != std::string_view::npos) key.remove_prefix(separator + 1);
    int number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    // The whole rest of the key must be a number that fits an int: "key_7" and "7" give 7, while
    // "key_", "key_7a" and "name" give nothing.
    if (error != std::errc() || end != key.data() + key.size()) return std::nullopt;
    return number;
}

} // namespace

// The value must lie inside the document, because its address is kept and only the document is
// kept alive.
Json::Json(std::shared_ptr<const Document> document, const nlohmann::json& value)
    : m_document(std::move(document)), m_value(&value) {}

Json Json::parse(std::string_view text, std::string fileName) {
    try {
        const auto document = std::make_shared<const Document>(Document{fileName, nlohmann::json::parse(text)});
        // The view has to point at the root in the shared document, not at the temporary that it
        // was made from.
        return {document, document->root};
    } catch (const nlohmann::json::exception& error) {
        throw TableError(fmt::format("{}: {}", fileName, error.what()));
    }
}

bool Json::has(std::string_view field) const {
    require(m_value->is_object(), "expected an object");
    return m_value->contains(field);
}

bool Json::isText() const {
    return m_value->is_string();
}

bool Json::isList() const {
    return m_value->is_array();
}

bool Json::isNull() const {
    return m_value->is_null();
}

Json Json::operator[](std::string_view field) const {
    require(m_value->is_object(), "expected an object");
    const auto found = m_value->find(field);
    // Calling `fail` directly means that the message is put together only when the field is
    // missing.
    if (found == m_value->end()) fail(fmt::format("the field \"{}\" is missing", field));
    return {m_document, *found};
}

Json Json::at(std::size_t index) const {
    require(isList(), "expected a list");
    // Index 2 in a list of two reports "expected at least 3 entries".
    if (index >= m_value->size()) fail(fmt::format("expected at least {} entries", index + 1));
    return {m_document, (*m_value)[index]};
}

std::vector<Json> Json::items() const {
    require(isList(), "expected a list");
    std::vector<Json> items;
    items.reserve(m_value->size());
    for (const nlohmann::json& item : *m_value) items.push_back({m_document, item});
    return items;
}

std::vector<std::pair<std::string, Json>> Json::fields() const {
    require(m_value->is_object(), "expected an object");
    std::vector<std::pair<std::string, Json>> fields;
    fields.reserve(m_value->size());
    for (auto field = m_value->begin(); field != m_value->end(); ++field) {
        fields.emplace_back(field.key(), Json(m_document, *field));
    }
    return fields;
}

std::map<int, Json> Json::entries() const {
    std::map<int, Json> entries;
    for (const auto& [key, value] : fields()) {
        const std::optional<int> number = numberOfKey(key);
        value.require(number.has_value(), "the key must end in a number");
        // The map sorts by number, so "key_2" comes before "key_10" although its text sorts after
        // it. If two keys end in the same number, the alphabetically later one wins. `operator[]`
        // would not compile here, as Json has no default constructor.
        entries.insert_or_assign(*number, value);
    }
    return entries;
}

int Json::between(int lowest, int highest) const {
    // Reading 64 bits first lets 3000000000 be refused as out of range instead of being cut down
    // to an int.
    const auto value = as<std::int64_t>();
    if (value < lowest || value > highest) fail(fmt::format("expected a number from {} to {}", lowest, highest));
    return static_cast<int>(value);
}

void Json::require(bool condition, std::string_view problem) const {
    if (!condition) fail(problem);
}

void Json::fail(std::string_view problem) const {
    // The root has an empty path, and the message then holds just the file name and the problem.
    std::string path = pathTo(*m_value, m_document->root).value_or("");
    if (path.starts_with('.')) path.erase(0, 1);
    throw TableError(fmt::format("{}: {}{}{}", m_document->fileName, path, path.empty() ? "" : ": ", problem));
}

void Json::into(bool& value) const {
    require(m_value->is_boolean(), "expected true or false");
    value = m_value->get<bool>();
}

void Json::into(int& value) const {
    value = between(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

void Json::into(std::int64_t& value) const {
    // The check is on how the number is written: 5 passes, 5.0 does not. The overload for double
    // takes both.
    require(m_value->is_number_integer(), "expected a whole number");
    value = m_value->get<std::int64_t>();
}

void Json::into(float& value) const {
    value = static_cast<float>(as<double>());
}

void Json::into(double& value) const {
    require(m_value->is_number(), "expected a number");
    value = m_value->get<double>();
}

void Json::into(std::string& value) const {
    require(isText(), "expected a text");
    value = m_value->get_ref<const std::string&>();
}

} // namespace tables
