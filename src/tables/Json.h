#pragma once

#include "base/Failure.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace tables {

/// A table file that is missing or malformed. The text reads "itemConf.json: key_101.price: expected a whole number".
class TableError : public base::Failure {
public:
    using base::Failure::Failure;
};

/// One value of a table file. Every mismatch throws a TableError that names the file, the key and the field.
///
/// `as<T>()` reads bool, int, int64_t, float, double, std::string, an enum by its number, std::vector, std::optional
/// (null is nothing), std::map (see `entries` for number keys) and any record with a `static T read(const Json&)`.
class Json {
public:
    static Json parse(std::string_view text, std::string fileName);

    bool has(std::string_view field) const;
    bool isText() const;
    bool isList() const;
    bool isNull() const;

    Json operator[](std::string_view field) const;
    Json at(std::size_t index) const;
    std::vector<Json> items() const;
    /// The fields of an object, in the alphabetical order of their names.
    std::vector<std::pair<std::string, Json>> fields() const;
    /// The fields of an object whose keys end in a number ("key_7", "Level_7", "7"), ordered by that number.
    std::map<int, Json> entries() const;

    template <typename T>
    T as() const {
        T value{};
        into(value);
        return value;
    }

    template <typename T>
    T get(std::string_view field) const {
        return (*this)[field].as<T>();
    }

    template <typename T>
    T get(std::string_view field, T whenAbsent) const {
        return has(field) ? get<T>(field) : std::move(whenAbsent);
    }

    /// Reads a required field into a member, whose type says what is expected.
    template <typename T>
    void read(std::string_view field, T& member) const {
        (*this)[field].into(member);
    }

    /// Like `read`, but an absent field leaves the member as it is.
    template <typename T>
    void readOptional(std::string_view field, T& member) const {
        if (has(field)) read(field, member);
    }

    int between(int lowest, int highest) const;
    void require(bool condition, std::string_view problem) const;
    [[noreturn]] void fail(std::string_view problem) const;

private:
    struct Document;

    Json(std::shared_ptr<const Document> document, const nlohmann::json& value);

    void into(bool& value) const;
    void into(int& value) const;
    void into(std::int64_t& value) const;
    void into(float& value) const;
    void into(double& value) const;
    void into(std::string& value) const;

    template <typename T>
    void into(std::vector<T>& list) const {
        list.clear();
        for (const Json& item : items()) list.push_back(item.as<T>());
    }

    template <typename T>
    void into(std::optional<T>& value) const {
        value = isNull() ? std::nullopt : std::optional<T>(as<T>());
    }

    template <typename T>
    void into(std::map<int, T>& map) const {
        for (const auto& [id, entry] : entries()) map[id] = entry.template as<T>();
    }

    template <typename T>
    void into(std::map<std::string, T>& map) const {
        for (const auto& [name, field] : fields()) map[name] = field.template as<T>();
    }

    template <typename T>
    void into(T& value) const {
        if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(as<int>());
        } else {
            value = T::read(*this);
        }
    }

    std::shared_ptr<const Document> m_document;
    const nlohmann::json* m_value;
};

} // namespace tables
