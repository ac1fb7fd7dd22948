#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What the account endpoint's JSON replies say. Each reader gives nothing for a body of another shape.
namespace login {

/// The plain fields of an object. The endpoint sends numbers as numbers or as texts, as it pleases.
class Fields {
public:
    void set(std::string name, std::string value) { m_values[std::move(name)] = std::move(value); }
    bool has(std::string_view name) const { return m_values.contains(name); }
    /// Empty when absent.
    std::string text(std::string_view name) const;
    std::optional<int> number(std::string_view name) const;

private:
    std::map<std::string, std::string, std::less<>> m_values;
};

std::optional<Fields> readObject(std::string_view body);
/// Elements that are no objects are passed over.
std::optional<std::vector<Fields>> readArray(std::string_view body);

struct GameServer {
    int id = 0;
    std::string name;
    std::string ip;
    int port = 0;
    int status = 0;
};

struct ServerListReply {
    std::vector<GameServer> servers; ///< Empty when the reply holds none that has an id.
    std::optional<std::string> exp;  ///< The endpoint's excuse.
    std::string uid;                 ///< The channel store's account name.
    std::string updateUrl;
};

/// The servers come with the highest id first.
ServerListReply readServerList(std::string_view body);
/// The channel store's own form of it; the servers keep their order.
ServerListReply readStoreServerList(std::string_view body);

/// Of the servers that an account has played on, the latest.
std::optional<int> lastServerOf(const std::vector<Fields>& played);

} // namespace login
