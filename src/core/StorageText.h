#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace core {

/// A record of the key-value store: a number, a boolean, a text, or a table with a list part and named fields.
/// Reading never fails: a missing field, or a value of another kind, reads as 0, false or empty.
class StoredValue {
public:
    using Field = std::pair<std::string, StoredValue>;

    /// An empty table.
    StoredValue() = default;
    StoredValue(double number) : m_scalar(number) {}
    StoredValue(int number) : m_scalar(static_cast<double>(number)) {}
    StoredValue(bool flag) : m_scalar(flag) {}
    StoredValue(std::string text) : m_scalar(std::move(text)) {}
    StoredValue(const char* text) : m_scalar(std::string(text)) {}

    /// Only 14 digits are stored, so ids belong in texts.
    double number() const;
    int integer() const;
    bool flag() const;
    std::string text() const;
    bool isNumber() const { return std::holds_alternative<double>(m_scalar); }
    const std::vector<StoredValue>& list() const { return m_list; }
    const std::vector<Field>& fields() const { return m_fields; }
    bool has(std::string_view name) const;
    const StoredValue& operator[](std::string_view name) const;

    StoredValue& append(StoredValue value);
    StoredValue& set(std::string name, StoredValue value);

    bool operator==(const StoredValue&) const = default;
    friend std::string T2S(const StoredValue& value);

private:
    std::variant<std::monostate, double, bool, std::string> m_scalar;
    std::vector<StoredValue> m_list;
    std::vector<Field> m_fields;
};

/// "Table to string": the literal text of a value.
std::string T2S(const StoredValue& value);

/// "String to table": the value of a literal text; nothing for an empty or malformed one.
std::optional<StoredValue> S2T(std::string_view text);

} // namespace core
