/*
 * Takes the player from a finished battle to the screen that fits its kind, by a route, a request
 * to the server or both.
 */
#include "features/prebattle/result/WaysOut.h"

#include "core/Context.h"
#include "core/routes/Campaign.h"
#include "core/routes/Challenges.h"
#include "core/routes/City.h"
#include "protocol/chat.pb.h"
#include "protocol/expedition.pb.h"
#include "protocol/transcode.pb.h"
#include "protocol/worldBoss.pb.h"
#include "tables/AnimationPaths.h"
#include "tables/FigureFixes.h"

namespace prebattle {
namespace {

using battle::Kind;
using namespace core::route;

City backToTower(const std::vector<std::string>& figures) {
    City city{.needOpenUiId = CityEntry::Tower, .throughLoadingScene = true};
    for (const std::string& figure : figures) {
        // Figures without a path are left out, so the preload list can be shorter than the input
        // or empty.
        auto path = tables::rolePath(tables::FigureFixes::baseName(figure));
        if (!path.empty()) city.alsoPreload.push_back(std::move(path));
    }
    return city;
}

} // namespace

void takeWayOut(core::Context& context, Kind kind, const Engagement& engagement) {
    const auto go = [&](const auto& route) { context.navigator.go(route); };
    core::Socket& socket = context.socket;
    // There is no default, so a compiler that warns about unhandled enumerators can point to a new
    // kind without a way out.
    switch (kind) {
        case Kind::Pve:
        case Kind::PveBoss: return go(CurrentStage{});
        case Kind::Pvp:
        case Kind::OldPvp: return go(Arena{});
        // No route is taken here; only the request goes out.
        case Kind::PveDungeons: return socket.send(proto::code::EXPEDITION_GET_INFO, proto::expedition::CTSGetInfo());
        case Kind::PveHeroTrial: return go(City{CityEntry::TrialsAfterBattle});
        case Kind::PveActive: return go(City{CityEntry::InstanceDifficulty});
        case Kind::PveUnderTown: return go(backToTower(engagement.towerFigures));
        case Kind::PvpMatch:
        case Kind::Guanzhan: return go(City{});
        case Kind::Friend:
            // The route is asked for before the request is sent, here and for WordBoss, so the
            // answer cannot be handled ahead of it.
            go(City{});
            return socket.send(proto::code::FRIENDS_IFN_MESSAGE, proto::chat::CTSGetFriendList());
        case Kind::WordBoss:
            go(City{});
            return socket.send(proto::code::WORLD_BOSS_GET, proto::worldBoss::CTSGetBoss());
    }
}

} // namespace prebattle
