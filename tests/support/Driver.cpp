/*
 * Runs a whole game client frame by frame, turning waits, taps and drags into engine ticks and
 * input events. Each start goes through `restart`, which replaces the game but keeps the world
 * with its server, and `logIn` builds on that to reach a logged-in client. `frames` hands its work
 * to the first driver, whose `tickOnce` moves the clock once and ticks the games of the others, so
 * several players stay in step.
 */
#include "support/Driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ranges>

#include "base/Failure.h"
#include "base/Package.h"
#include "devserver/Features.h"
#include "devserver/account/NewAccount.h"
#include "engine/Input.h"
#include "features/login/Login.h"
#include "player/Player.h"

namespace support {
namespace {

/// Time for a request, its reply and the scene that the reply brings.
constexpr int kAnswerFrames = 3;

// Rounds to the nearest frame, so a time below half a frame gives 0 and `wait` then returns at
// once.
int framesIn(double seconds) {
    return static_cast<int>(std::lround(seconds / engine::Engine::kFrameTime));
}

} // namespace

// Members are initialised in the order of their declaration: the error handler and the line list
// come before the log that writes to them, and the log before the tables and the world that take
// it.
Driver::Driver(std::function<void(std::string_view)> onError)
    : m_onError(std::move(onError)),
      m_log([this](base::Log::Level level, std::string_view line) { record(level, line); }),
      m_tables(base::package::config(), m_log),
      m_world(m_tables, m_log) {}

Driver::Driver(Driver& first, std::function<void(std::string_view)> onError)
    : m_onError(std::move(onError)),
      m_log([this](base::Log::Level level, std::string_view line) { record(level, line); }),
      m_tables(base::package::config(), m_log),
      m_world(first.m_world, m_log, fmt::format("{}-{}", first.m_world.device.udid, first.m_others.size() + 1)),
      m_first(&first) {
    // From here on `tickOnce` of the first driver reaches this one; the destructor takes it out
    // again.
    first.m_others.push_back(this);
}

Driver::~Driver() {
    if (m_first) std::erase(m_first->m_others, this);
}

player::Player& Driver::player() {
    return m_game->feature<player::Player>();
}

void Driver::record(base::Log::Level level, std::string_view line) {
    m_logLines.emplace_back(line);
    if (std::getenv("ZARNO_LOG")) fmt::print("{}\n", line);
    if (level == base::Log::Level::Error) m_onError(line);
}

// The old game is destroyed before the world is reset for a new client, and only then is the next
// one built on the world's platform.
void Driver::restart(core::BuildSwitches switches) {
    m_game.reset();
    m_world.restartClient();
    m_game = std::make_unique<app::Game>(m_log, m_world.platform(), std::move(switches));
    engine().setPixelSize({m_screenWidth, static_cast<int>(engine::Engine::kHeight)});
    // Time passes with the first driver's frames.
    if (!m_first) {
        // The signal belongs to the new game's engine, so the connection is made again at each
        // restart. A second driver makes none, or time would pass twice in a frame.
        m_passTime =
            engine().frameBegan.connect([this](float dt) { m_world.advance(std::chrono::duration<double>(dt)); });
    }
}

void Driver::resizeWindow(int width, int height) {
    engine().setPixelSize({width, height});
    frames();
}

void Driver::launch(core::BuildSwitches switches) {
    restart(std::move(switches));
    m_game->start();
    frames();
}

void Driver::launchOnEmptyScene(core::BuildSwitches switches) {
    restart(std::move(switches));
    context().scenes.runScene(engine().make<engine::Scene>());
    frames();
}

void Driver::changeScene() {
    context().scenes.replaceScene(engine().make<engine::Scene>());
    frames(2);
}

void Driver::prepareAccount(const Account& wanted) {
    devserver::state::Account& created = devserver::createAccount(server().context(), wanted.level);
    if (!wanted.signInDue) devserver::Activities::signInToday(server().context(), created);
    // The edit comes last, so it sees the finished record and can override the sign-in above.
    if (wanted.edit) wanted.edit(created);
    // A device that already has a guest identity keeps it and is pointed at the new account;
    // otherwise one is added.
    devserver::Identities& identities = server().features().identities;
    const std::string key = identities.guestKey(m_world.device.udid);
    (identities.find(key) ? *identities.find(key) : identities.add(key, 0)).set_accountid(created.id());
}

void Driver::logIn(const Account& wanted) {
    prepareAccount(wanted);
    logInAgain(wanted.switches);
}

void Driver::logInAgain(core::BuildSwitches switches) {
    launchOnEmptyScene(std::move(switches));
    login::Login& login = m_game->feature<login::Login>();
    login.service.accounts.getCache();
    login.service.useServerList({{1, "奥林匹斯", devserver::Options::kHost, devserver::Options().gamePort, 2}});
    login.road->login();
    // The login is over once the ticker runs and the session's login queue has stopped; the extra
    // second lets the scene settle.
    waitUntil([this] { return context().ticker.running() && !context().session.loginQueueRuns; });
    wait(1);
    // Drops the login's own requests, so that `sentSinceLogin` starts out empty.
    socket().sent().clear();
}

void Driver::frames(int count) {
    Driver& first = m_first ? *m_first : *this;
    while (count-- > 0) first.tickOnce();
}

// With a game running, its `frameBegan` signal advances the world. Without one nothing would, so
// the clock is moved by hand and the other drivers can still play.
void Driver::tickOnce() {
    if (m_game) {
        engine().tick(engine::Engine::kFrameTime);
    } else {
        m_world.advance(std::chrono::duration<double>(engine::Engine::kFrameTime));
    }
    for (Driver* other : m_others) {
        if (other->m_game) other->engine().tick(engine::Engine::kFrameTime);
    }
}

void Driver::wait(double seconds) {
    frames(framesIn(seconds));
}

void Driver::waitUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is tested before the first frame and again after the last one: a limit worth 2
    // frames allows 3 tests.
    for (int left = framesIn(limitSeconds); !condition(); --left) {
        if (left == 0) fail(fmt::format("waited {} s in vain", limitSeconds));
        frames();
    }
}

void Driver::waitFor(gui::Key key, double limitSeconds) {
    waitUntil([&] { return static_cast<bool>(shown(key)); }, limitSeconds);
}

std::vector<Driver::NodeRef> Driver::shownNodes() {
    std::vector<NodeRef> nodes;
    scene()->visit([&](engine::Node& node) {
        if (node.isShown()) nodes.emplace_back(&node);
    });
    return nodes;
}

Driver::NodeRef Driver::shown(gui::Key key) {
    NodeRef topmost;
    scene()->visit([&](engine::Node& node) {
        // Each later match replaces the earlier one, so the last node visited counts as the
        // topmost.
        if (key.matches(node) && node.isShown()) topmost = &node;
    });
    return topmost;
}

std::vector<std::string> Driver::visibleTexts() {
    std::vector<std::string> texts;
    for (const auto& node : shownNodes()) {
        if (!node->shownText().empty()) texts.emplace_back(node->shownText());
    }
    return texts;
}

bool Driver::sees(std::string_view fragment) {
    return std::ranges::any_of(visibleTexts(), [&](const auto& text) { return text.find(fragment) != text.npos; });
}

bool Driver::canTap(const NodeRef& node) {
    return node && engine().input().reaches(*node);
}

void Driver::screenshot(const std::string& file) {
    engine().screenshot().savePng(file);
}

void Driver::tap(gui::Key key) {
    tapNode(widget<engine::Node>(key));
}

void Driver::tapNode(const NodeRef& node) {
    if (!canTap(node)) fail(fmt::format("no touch reaches tag {} \"{}\"", node->tag(), node->name()));
    tapAt(centreOf(node));
}

void Driver::tapText(std::string_view text) {
    const auto nodes = shownNodes();
    // Goes backwards for the same reason as `shown` keeps its last match. The tap goes to the
    // point, without the check that `tapNode` makes.
    for (const auto& node : nodes | std::views::reverse) {
        if (node->shownText() == text) return tapAt(centreOf(node));
    }
    fail(fmt::format("nothing reads \"{}\"", text));
}

void Driver::tapAt(engine::Vec2 point) {
    engine().input().touchDown(point);
    // A frame passes between down and up, so the game sees the press before the release.
    frames();
    engine().input().touchUp(point);
    frames(kAnswerFrames);
}

void Driver::drag(engine::Vec2 from, engine::Vec2 to, double seconds) {
    engine().input().touchDown(from);
    // At least one step, so even a drag of no duration moves. With 4 steps the finger goes to 1/4,
    // 1/2, 3/4 and then exactly to `to`.
    const int steps = std::max(1, framesIn(seconds));
    for (int step = 1; step <= steps; ++step) {
        frames();
        engine().input().touchMove(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
    }
    engine().input().touchUp(to);
    frames(kAnswerFrames);
}

void Driver::type(std::string_view text) {
    engine().input().typeText(text);
    frames();
}

void Driver::pressBack() {
    engine().input().pressKey(engine::Key::Back);
    frames(kAnswerFrames);
}

engine::Vec2 Driver::centreOf(const NodeRef& node) {
    return node->shownBounds().center();
}

void Driver::fail(const std::string& problem) {
    throw base::Failure(fmt::format("{}; the screen shows: {}", problem, fmt::join(visibleTexts(), " | ")));
}

} // namespace support
