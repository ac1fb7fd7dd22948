/*
 * Writes stored values as literal text and reads them back. T2S recurses through a value, the list
 * part first and then the named fields in their order. S2T runs a recursive-descent parser that
 * eats a view of the text from the front and gives up with nullopt at the first error. Names are
 * written bare, so to be read back a name must consist of letters, digits and underscores and not
 * begin with a digit.
 */
#include "core/StorageText.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>

namespace core {
namespace {

template <class Kind, class Variant>
Kind valueOr(const Variant& scalar) {
    const Kind* value = std::get_if<Kind>(&scalar);
    return value ? *value : Kind{};
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Gives 0 when no name starts here, and 2 for hp=3. The predicate takes an unsigned char because
// isalnum is undefined for negative values.
std::size_t nameLength(std::string_view text) {
    if (text.empty() || isDigit(text.front())) return 0;
    const auto isNamePart = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    return static_cast<std::size_t>(std::ranges::find_if_not(text, isNamePart) - text.begin());
}

std::string quote(std::string_view text) {
    std::string result = "\"";
    for (const char c : text) {
        if (c == '\r') {
            result += "\\r";
        } else if (c == '\0') {
            // All three digits are written because escaped reads up to three: a zero byte before
            // the character 7 becomes \0007 and comes back as the same two characters.
            result += "\\000";
        } else {
            // A line break becomes a backslash and a real line break; without the backslash, text
            // would refuse it.
            if (c == '"' || c == '\\' || c == '\n') result += '\\';
            result += c;
        }
    }
    return result + '"';
}

class Parser {
public:
    explicit Parser(std::string_view text) : m_rest(text) {}

    std::optional<StoredValue> whole() {
        auto value = literal(0);
        skipBlanks();
        // Anything but blanks after the value makes the whole text malformed.
        return m_rest.empty() ? std::move(value) : std::nullopt;
    }

private:
    /// Far deeper than any record, far shallower than the stack.
    static constexpr int kMaxDepth = 64;

    void skipBlanks() { m_rest.remove_prefix(std::min(m_rest.find_first_not_of(" \t\n"), m_rest.size())); }

    // Skips leading blanks even when the word does not match; number and the separator test in
    // table rely on that.
    bool take(std::string_view word) {
        skipBlanks();
        if (!m_rest.starts_with(word)) return false;
        m_rest.remove_prefix(word.size());
        return true;
    }

    char takeCharacter() {
        const char c = m_rest.front();
        m_rest.remove_prefix(1);
        return c;
    }

    std::optional<StoredValue> literal(int depth) {
        if (take("true")) return true;
        if (take("false")) return false;
        if (take("\"")) return text();
        // whole starts at depth 0, so 64 nested tables are read and a 65th is refused.
        if (take("{")) return depth < kMaxDepth ? table(depth + 1) : std::nullopt;
        return number();
    }

    std::optional<StoredValue> number() {
        const std::string_view digits = m_rest.substr(m_rest.starts_with('-') ? 1 : 0);
        // from_chars would also take words such as inf and nan, so a digit must follow the
        // optional minus.
        if (digits.empty() || !isDigit(digits.front())) return std::nullopt;
        double value = 0;
        const auto [end, error] = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), value);
        if (error != std::errc{}) return std::nullopt;
        m_rest.remove_prefix(static_cast<std::size_t>(end - m_rest.data()));
        return value;
    }

    std::optional<StoredValue> text() {
        std::string result;
        while (!m_rest.empty() && m_rest.front() != '\n') {
            const char c = takeCharacter();
            if (c == '"') return result;
            const auto byte = c == '\\' ? escaped() : c;
            if (!byte) break;
            result += *byte;
        }
        return std::nullopt;
    }

    std::optional<char> escaped() {
        if (m_rest.empty()) return std::nullopt;
        const char c = takeCharacter();
        if (c == 'r') return '\r';
        if (c == '"' || c == '\\' || c == '\n') return c;
        if (!isDigit(c)) return std::nullopt;
        // Up to three decimal digits make one byte: 065 gives 65, the letter A, while 256 does not
        // fit and fails.
        int byte = c - '0';
        for (int more = 0; more < 2 && !m_rest.empty() && isDigit(m_rest.front()); ++more) {
            byte = byte * 10 + (takeCharacter() - '0');
        }
        return byte <= UCHAR_MAX ? std::optional(static_cast<char>(byte)) : std::nullopt;
    }

    /// The name of the entry that follows, empty for an entry of the list part.
    std::string fieldName() {
        skipBlanks();
        const std::string_view entry = m_rest;
        const std::size_t length = nameLength(entry);
        m_rest.remove_prefix(length);
        if (length > 0 && take("=")) return std::string(entry.substr(0, length));
        // Without an equals sign the word was a value, such as true, so the position goes back to
        // before it.
        m_rest = entry;
        return {};
    }

    std::optional<StoredValue> table(int depth) {
        StoredValue result;
        while (!take("}")) {
            std::string name = fieldName();
            auto value = literal(depth);
            if (!value) return std::nullopt;
            name.empty() ? result.append(std::move(*value)) : result.set(std::move(name), std::move(*value));
            // The last entry may have a comma, as T2S writes it, or none. The failed take has
            // already skipped the blanks before the brace.
            if (!take(",") && !m_rest.starts_with('}')) return std::nullopt;
        }
        return result;
    }

    std::string_view m_rest;
};

} // namespace

double StoredValue::number() const {
    return valueOr<double>(m_scalar);
}

int StoredValue::integer() const {
    // Clamped first, since converting a double beyond the range of int is undefined: 3e9 gives
    // 2147483647. The cast drops the fraction, so 2.9 gives 2.
    return static_cast<int>(std::clamp<double>(number(), INT_MIN, INT_MAX));
}

bool StoredValue::flag() const {
    return valueOr<bool>(m_scalar);
}

std::string StoredValue::text() const {
    return valueOr<std::string>(m_scalar);
}

bool StoredValue::has(std::string_view name) const {
    return std::ranges::find(m_fields, name, &Field::first) != m_fields.end();
}

const StoredValue& StoredValue::operator[](std::string_view name) const {
    // One shared empty value, so that a chained lookup through an absent field still has something
    // to refer to.
    static const StoredValue kMissing;
    const auto field = std::ranges::find(m_fields, name, &Field::first);
    return field == m_fields.end() ? kMissing : field->second;
}

StoredValue& StoredValue::append(StoredValue value) {
    m_list.push_back(std::move(value));
    return *this;
}

StoredValue& StoredValue::set(std::string name, StoredValue value) {
    if (const auto field = std::ranges::find(m_fields, name, &Field::first); field != m_fields.end()) {
        // The field keeps its place in the order, and of repeated names in a text the last one
        // wins.
        field->second = std::move(value);
    } else {
        m_fields.emplace_back(std::move(name), std::move(value));
    }
    return *this;
}

std::string T2S(const StoredValue& value) {
    // Fourteen significant digits: 123456789012347 is written as 1.2345678901235e+14.
    if (const auto* number = std::get_if<double>(&value.m_scalar)) return fmt::format("{:.14g}", *number);
    if (const auto* flag = std::get_if<bool>(&value.m_scalar)) return *flag ? "true" : "false";
    if (const auto* text = std::get_if<std::string>(&value.m_scalar)) return quote(*text);
    // No scalar means a table, with each entry followed by a comma and a line break.
    std::string result = "{\n";
    for (const auto& element : value.list()) result += T2S(element) + ",\n";
    for (const auto& [name, field] : value.fields()) result += name + '=' + T2S(field) + ",\n";
    return result + '}';
}

std::optional<StoredValue> S2T(std::string_view text) {
    return Parser(text).whole();
}

} // namespace core
