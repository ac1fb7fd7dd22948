#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

/// What the account endpoint's JSON replies say. Each reader gives nothing for a body of another shape.
namespace login {

/// The plain fields of an object. The endpoint sends numbers as numbers or as texts, as it pleases.
class Fields {
public:
    void set(std::string name, std::string value, bool isNumber = false) {
        if (isNumber) m_numbers.insert(name);
        m_values[std::move(name)] = std::move(value);
    }
    bool has(std::string_view name) const { return m_values.contains(name); }
    /// Whether the value came as a number, not as a text.
    bool isNumber(std::string_view name) const { return m_numbers.contains(name); }
    /// Empty when absent.
    std::string text(std::string_view name) const;
    std::optional<int> number(std::string_view name) const;

private:
    std::map<std::string, std::string, std::less<>> m_values;
    std::set<std::string, std::less<>> m_numbers;
};

std::optional<Fields> readObject(std::string_view body);
/// Elements that are no objects are passed over.
std::optional<std::vector<Fields>> readArray(std::string_view body);

struct GameServer {
    /// An entry without one is listed and shown, but never chosen. The current server always has one.
    std::optional<int> id;
    std::string name;
    std::string ip;
    int port = 0;
    int status = 0;
};

struct ServerListReply {
    std::vector<GameServer> servers; ///< Empty when the reply holds none.
    std::optional<std::string> exp;  ///< The endpoint's excuse.
    std::string uid;                 ///< The channel store's account name.
    std::string updateUrl;
};

/// The servers come with the highest id first, and those without one last.
ServerListReply readServerList(std::string_view body);
/// The channel store's own form of it; the servers keep their order.
ServerListReply readStoreServerList(std::string_view body);

/// Of the servers that an account has played on, the latest.
std::optional<int> lastServerOf(const std::vector<Fields>& played);

} // namespace login
