/*
 * Serves the server lists and the announcements over HTTP, the same for every caller but for a uid
 * made from the token. Both lists come from servers(), which gives every name the same host and
 * port; the two clients differ in the field names and in the host they are given. The handlers
 * keep a reference to the context, not to the Directory, so the context must outlive them.
 */
#include "devserver/login/Directory.h"

#include <nlohmann/json.hpp>

#include "base/Url.h"
#include "devserver/Context.h"

namespace devserver {
namespace {

using Json = nlohmann::json;

constexpr int kServerListCommand = 1002;
constexpr int kAnnouncementsCommand = 1010;
// A server's id is its place here, counted from 1. Identities store that id as their last server,
// so add new names at the end.
constexpr const char* kServerNames[]{"奥林匹斯", "爱琴海",   "雅典卫城", "德尔斐",   "克里特", "特洛伊",
                                     "斯巴达",   "阿卡迪亚", "伊萨卡",   "罗德斯岛", "底比斯", "亚特兰蒂斯"};
constexpr int kNewestServers = 2;
// Short enough that the panel shows them whole, with nothing below its view.
constexpr std::pair<const char*, const char*> kAnnouncements[]{
    {"欢迎来到奥林匹斯", "提丰挣脱锁链，众神四散。召集英雄，夺回神山！"},
    {"给新主神的三句话", "一、英雄怒气满了会放大招。\n二、把手牌拖到战场上就能打出。\n三、游客可在头像里绑定账号。"},
};

Json servers(const char* idField, const char* nameField, const char* host, int port) {
    Json list = Json::array();
    for (int id = 1; const char* name : kServerNames) {
        // With 12 names and 2 newest, ids above 10 get status 1, so 11 and 12 do, and the rest get
        // 2.
        const int status = id > std::ssize(kServerNames) - kNewestServers ? 1 : 2;
        list.push_back({{idField, id++}, {nameField, name}, {"ip", host}, {"port", port}, {"status", status}});
    }
    return list;
}

} // namespace

Directory::Directory(Context& context) {
    context.http.onCommand(kServerListCommand, [&context](const HttpRequest&) -> HttpResponse {
        return {servers("ServerID", "ServerName", Options::kHost, context.options.gamePort).dump()};
    });
    context.http.onPath("/kuaiyong/server.do", [&context](const HttpRequest& request) -> HttpResponse {
        // By name, since the store's client skips its account login for the loopback address.
        const Json list = servers("id", "name", "localhost", context.options.gamePort);
        // A token shorter than 12 characters, or an empty one, is taken whole.
        return {Json{{"uid", base::percentEncode(request.param("token").substr(0, 12)) + "_kuaiyong"},
                     {"servers", {{"servers", list}}}}
                    .dump()};
    });
    context.http.onCommand(kAnnouncementsCommand, [](const HttpRequest&) -> HttpResponse {
        Json list = Json::array();
        for (const auto& [title, text] : kAnnouncements) {
            list.push_back(
                {{"announceName", base::percentEncode(title)}, {"announceContent", base::percentEncode(text)}});
        }
        return {list.dump()};
    });
}

} // namespace devserver
