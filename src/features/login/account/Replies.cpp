#include "features/login/account/Replies.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "base/Text.h"

namespace login {
namespace {

using Json = nlohmann::json;

Json decode(std::string_view body) {
    return Json::parse(body, nullptr, false);
}

const Json& member(const Json& object, const char* name) {
    static const Json kAbsent;
    return object.contains(name) ? object[name] : kAbsent;
}

Fields fieldsOf(const Json& object) {
    Fields fields;
    if (!object.is_object()) return fields;
    for (const auto& [name, value] : object.items()) {
        if (value.is_string()) fields.set(name, value.get<std::string>());
        if (value.is_number()) fields.set(name, value.dump(), true);
    }
    return fields;
}

std::vector<Fields> elementsOf(const Json& array) {
    std::vector<Fields> elements;
    if (!array.is_array()) return elements;
    for (const Json& element : array) {
        if (element.is_object()) elements.push_back(fieldsOf(element));
    }
    return elements;
}

ServerListReply serverListOf(const Json& reply, const Json& entries, const char* idField, const char* nameField) {
    ServerListReply list;
    if (const Fields fields = fieldsOf(reply); fields.has("exp")) list.exp = fields.text("exp");
    for (const Fields& entry : elementsOf(entries)) {
        list.servers.push_back({entry.number(idField), entry.text(nameField), entry.text("ip"),
                                entry.number("port").value_or(0), entry.number("status").value_or(-1)});
    }
    return list;
}

} // namespace

std::string Fields::text(std::string_view name) const {
    const auto found = m_values.find(name);
    return found == m_values.end() ? "" : found->second;
}

std::optional<int> Fields::number(std::string_view name) const {
    const auto value = base::parseInteger(text(name));
    return value && std::in_range<int>(*value) ? std::optional(static_cast<int>(*value)) : std::nullopt;
}

std::optional<Fields> readObject(std::string_view body) {
    const Json reply = decode(body);
    return reply.is_object() ? std::optional(fieldsOf(reply)) : std::nullopt;
}

std::optional<std::vector<Fields>> readArray(std::string_view body) {
    const Json reply = decode(body);
    return reply.is_array() ? std::optional(elementsOf(reply)) : std::nullopt;
}

ServerListReply readServerList(std::string_view body) {
    const Json reply = decode(body);
    ServerListReply list = serverListOf(reply, reply, "ServerID", "ServerName");
    // An absent id orders below every number.
    std::ranges::stable_sort(list.servers, std::greater(), &GameServer::id);
    return list;
}

ServerListReply readStoreServerList(std::string_view body) {
    const Json reply = decode(body);
    const Json& serverInfo = member(reply, "servers");
    ServerListReply list = serverListOf(reply, member(serverInfo, "servers"), "id", "name");
    list.uid = fieldsOf(reply).text("uid");
    list.updateUrl = fieldsOf(serverInfo).text("update_url");
    return list;
}

std::optional<int> lastServerOf(const std::vector<Fields>& played) {
    const auto latest = std::ranges::max_element(played, {}, [](const Fields& entry) {
        return std::pair(base::parseInteger(entry.text("date")), entry.number("ServerID"));
    });
    return latest == played.end() ? std::nullopt : latest->number("ServerID");
}

} // namespace login
