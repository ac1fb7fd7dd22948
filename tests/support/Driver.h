#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "devserver/state.pb.h"
#include "gui/Search.h"
#include "gui/Widget.h"
#include "support/Loopback.h"

namespace player {
class Player;
}

namespace support {

/// Plays the real client against the stand-in server, in this process and on a virtual clock. It touches the screen
/// as a player would and throws when a player could not. Nothing is drawn unless a screenshot is asked for.
class Driver {
public:
    using NodeRef = engine::Ref<engine::Node>;

    /// `onError` hears what the client or the server logs as its own fault. Set ZARNO_LOG to see the whole log.
    explicit Driver(std::function<void(std::string_view line)> onError);
    /// A second player, on a device of its own against the same server. The two games run side by side: a frame of
    /// either is a frame of both, and time passes once for both. `first` must outlive it.
    Driver(Driver& first, std::function<void(std::string_view line)> onError);
    virtual ~Driver();

    // The client

    /// Starts the client as a player would, ending a running one. Stores, downloads and accounts stay.
    void launch(core::BuildSwitches switches = {.sdkMode = 0});
    /// Starts the client on an empty scene, for trying one part of it alone.
    void launchOnEmptyScene(core::BuildSwitches switches = {.sdkMode = 0});
    /// Goes on to an empty scene, which stands for any other, and lets the scene that ends clean up.
    void changeScene();
    struct Account {
        int level = 1; ///< 0 is a newcomer, who has no name yet.
        /// Today's sign-in is still open, so the daily activities open after the login.
        bool signInDue = false;
        /// Changes the server's record before the login.
        std::function<void(devserver::state::Account&)> edit;
        core::BuildSwitches switches{.sdkMode = 0};
    };
    /// Gives this device's guest a new account; `launch` and the enter button lead to it.
    void prepareAccount(const Account& account);
    /// Launches the client and logs in to a new account, skipping the login scene. It ends in the city, at rest.
    void logIn(const Account& account);
    /// The same for the account that the device's guest has.
    void logInAgain(core::BuildSwitches switches = {.sdkMode = 0});
    /// The server's record of the account that is logged in.
    devserver::state::Account& account() { return socket().session().account(); }
    /// The codes of the requests since `logIn` returned.
    std::vector<int> sentSinceLogin() { return socket().sent().codes(); }
    /// The screen's logical width, from the next launch on.
    void setScreenWidth(int width) { m_screenWidth = width; }
    /// Resizes the window of the running game, in pixels, and lets a frame pass.
    void resizeWindow(int width, int height);

    app::Game& game() { return *m_game; }
    core::Context& context() { return m_game->context(); }
    engine::Engine& engine() { return context().engine; }
    player::Player& player();
    engine::Ref<engine::Scene> scene() { return engine().runningScene(); }

    // The world around it

    Loopback& world() { return m_world; }
    devserver::Server& server() { return m_world.server; }
    LoopbackSocket& socket() { return m_world.socket; }
    const tables::Tables& tables() const { return m_tables; }
    const std::vector<std::string>& logLines() const { return m_logLines; }

    // Time

    void frames(int count = 1);
    void wait(double seconds);
    /// Runs frames until the condition holds. Throws, saying what is on screen, if it does not within the limit.
    void waitUntil(const std::function<bool()>& condition, double limitSeconds = 30);
    void waitFor(gui::Key key, double limitSeconds = 30);

    // The screen

    /// The topmost node of that tag or name that a player can see; empty when there is none.
    NodeRef shown(gui::Key key);
    /// The same for a node that must be there.
    template <class T = gui::Widget>
    engine::Ref<T> widget(gui::Key key) {
        const auto found = shown(key).as<T>();
        if (!found) key.throwMissing(*scene());
        return found;
    }
    std::vector<std::string> visibleTexts();
    /// Whether a visible text contains the fragment.
    bool sees(std::string_view fragment);
    /// Whether a touch in the middle of the node would go to it.
    bool canTap(const NodeRef& node);
    /// The same for the topmost node of that tag or name.
    bool offers(gui::Key key) { return canTap(shown(key)); }
    void screenshot(const std::string& file);

    // Input; each gives the game a few frames to answer.

    /// Throws when the widget is hidden, covered or not touchable.
    void tap(gui::Key key);
    void tapNode(const NodeRef& node);
    /// Taps whatever lies under the topmost visible text that reads exactly so.
    void tapText(std::string_view text);
    void tapAt(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.3);
    void type(std::string_view text);
    void pressBack();
    static engine::Vec2 centreOf(const NodeRef& node);

private:
    void record(base::Log::Level level, std::string_view line);
    void restart(core::BuildSwitches switches);
    void tickOnce();
    std::vector<NodeRef> shownNodes();
    [[noreturn]] void fail(const std::string& problem);

    std::function<void(std::string_view)> m_onError;
    std::vector<std::string> m_logLines;
    base::Log m_log;
    tables::Tables m_tables;
    Loopback m_world;
    int m_screenWidth = static_cast<int>(engine::Engine::kMaxWidth);
    std::unique_ptr<app::Game> m_game;
    base::Connection m_passTime;
    /// Of the first driver: the others that run beside it.
    std::vector<Driver*> m_others;
    Driver* m_first = nullptr;
};

} // namespace support
