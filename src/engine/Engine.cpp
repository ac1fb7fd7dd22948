/*
 * Ties the engine's parts together and sets the order in which a frame happens. `run` pumps window
 * events, follows the window's size, ticks and draws; `tick` moves time and the scene forward
 * without graphics, while `draw` and `screenshot` build a frame from the running scene and hand it
 * to the display. All state lives in `Parts`, which the accessors pass on by reference. Scene
 * changes and quitting are only noted when asked for and take effect at fixed points of the loop.
 */
#include "engine/Engine.h"

#include "base/Guarded.h"
#include "engine/Assets.h"
#include "engine/Atlas.h"
#include "engine/Canvas.h"
#include "engine/Display.h"
#include "engine/Fonts.h"
#include "engine/Input.h"
#include "engine/NodePool.h"
#include "engine/PictureDecoder.h"
#include "engine/TextureCache.h"
#include "engine/WindowEvents.h"
#include "engine/audio/Audio.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <chrono>
#include <thread>
#include <utility>

namespace engine {

// The order of the members matters: they are made from top to bottom and destroyed in reverse, so
// that `textures` and `fonts` can refer to `assets`. `input` receives the engine while `m_parts`
// is still unset, so it must not call back into the engine while it is being made.
struct Engine::Parts {
    Parts(Engine& engine, const base::SearchPath& searchPath, base::Log& log)
        : searchPath(searchPath), log(log), input(engine) {}

    Viewport viewport() const { return Viewport::fit(screenSize, pixelSize); }

    const base::SearchPath& searchPath;
    base::Log& log;
    Assets assets{searchPath, log};
    std::unique_ptr<Display> display; // outlives the atlas
    Atlas atlas;
    PictureDecoder decoder;
    TextureCache textures{assets, decoder};
    Fonts fonts{assets};
    Frame frame;
    Scheduler scheduler{log};
    Input input;
    NodePool nodes;
    std::vector<std::pair<const std::type_info*, std::shared_ptr<void>>> services;
    Strong<Scene> runningScene;
    Strong<Scene> pendingScene;
    Size screenSize{kMaxWidth, kHeight};
    PixelSize pixelSize{static_cast<int>(kMaxWidth), static_cast<int>(kHeight)};
    double elapsed = 0;
    bool quitting = false;
};

Engine::Engine(const base::SearchPath& searchPath, base::Log& log)
    : m_parts(std::make_unique<Parts>(*this, searchPath, log)) {}

// Nodes go first, while the services they may use still exist. Services go newest first, and each
// leaves the list before it is destroyed, so a destructor that looks up a service finds a
// consistent list. A service that another one asks for in its constructor is listed earlier and
// thus outlives it.
Engine::~Engine() {
    m_parts->nodes.clear();
    while (!m_parts->services.empty()) {
        const std::shared_ptr<void> newest = std::move(m_parts->services.back().second);
        m_parts->services.pop_back();
    }
}

Ref<Scene> Engine::runningScene() const {
    return m_parts->runningScene;
}
Ref<Scene> Engine::pendingScene() const {
    return m_parts->pendingScene;
}
Size Engine::screenSize() const {
    return m_parts->screenSize;
}
Scheduler& Engine::scheduler() {
    return m_parts->scheduler;
}
Input& Engine::input() {
    return m_parts->input;
}
Assets& Engine::assets() {
    return m_parts->assets;
}
Audio& Engine::audio() {
    return service<Audio>();
}
TextureCache& Engine::textures() {
    return m_parts->textures;
}
Fonts& Engine::fonts() {
    return m_parts->fonts;
}
base::Log& Engine::log() {
    return m_parts->log;
}
const base::SearchPath& Engine::searchPath() const {
    return m_parts->searchPath;
}
NodePool& Engine::nodes() {
    return m_parts->nodes;
}
std::size_t Engine::nodeCount() const {
    return m_parts->nodes.count();
}
double Engine::elapsed() const {
    return m_parts->elapsed;
}
void Engine::quit() {
    m_parts->quitting = true;
}
bool Engine::isQuitting() const {
    return m_parts->quitting;
}

void* Engine::findService(const std::type_info& type) const {
    // Compares the type descriptions and not their addresses, since one type may have several
    // across shared libraries.
    const auto found = std::ranges::find_if(m_parts->services, [&](const auto& entry) { return *entry.first == type; });
    return found == m_parts->services.end() ? nullptr : found->second.get();
}

void* Engine::addService(const std::type_info& type, std::shared_ptr<void> service) {
    return m_parts->services.emplace_back(&type, std::move(service)).second.get();
}

void Engine::purge() {
    // Listeners come first because their caches may hold textures, which would then still count as
    // used. The atlas is compacted once textures and glyphs have been let go.
    purging();
    m_parts->textures.purge();
    m_parts->fonts.purge();
    m_parts->atlas.compact();
#ifdef __GLIBC__
    // Pictures are decoded on another thread, whose heap keeps what they leave behind unless asked for it.
    malloc_trim(0);
#endif
}

void Engine::replaceScene(const Ref<Scene>& scene) {
    // An empty `pendingScene` means that no change is due, so null cannot be a request.
    if (!scene) throw base::Failure("there is no scene to run");
    m_parts->pendingScene = scene;
}

void Engine::switchScene() {
    if (!m_parts->pendingScene) return;
    // Taken out before any hook runs, so a `replaceScene` call from `exit` or `enter` is kept for
    // the next tick. During `exit` the old scene is still the running one; during `enter` the new
    // one is.
    const Strong<Scene> next = std::exchange(m_parts->pendingScene, {});
    if (const Ref<Node> old = m_parts->runningScene) {
        old->exit();
        old->dropActions();
    }
    m_parts->runningScene = next;
    next->enter();
}

void Engine::tick(float dt) {
    // With a `dt` of 0.02 and a time scale of 0.5, `elapsed` and `frameBegan` get 0.02, but input
    // and scheduler get 0.01.
    m_parts->elapsed += dt;
    // The whole frame runs at one scale, even when a callback changes it.
    const float scaledDt = dt * scheduler().timeScale();
    scheduler().beginFrame();
    input().advance(scaledDt);
    switchScene();
    base::guarded(log(), frameBegan, dt);
    scheduler().advance(scaledDt);
    // Comes last, so that a node made during this tick has until here to gain an owner.
    nodes().collect();
}

void Engine::setPixelSize(PixelSize size) {
    // At least one pixel each way, as `followWindowShape` divides by the height.
    size = {std::max(size.width, 1), std::max(size.height, 1)};
    if (std::exchange(m_parts->pixelSize, size) == size) return;
    // Glyphs are cached by pixel size, so those for the old size would only take up room.
    m_parts->fonts.purge();
    m_parts->atlas.compact();
    followWindowShape();
}

void Engine::followWindowShape() {
    const auto [width, height] = m_parts->pixelSize;
    const Size before = m_parts->screenSize;
    // The height stays 640 and the width follows the shape within limits: 1280 x 800 gives 1024,
    // while 1024 x 768 would give 853 and is raised to 960.
    m_parts->screenSize.width = std::clamp(std::round(kHeight * width / height), kMinWidth, kMaxWidth);
    if (m_parts->screenSize == before) return;
    base::guarded(log(), [&] {
        for (const Ref<Node>& scene : {Ref<Node>(m_parts->runningScene), Ref<Node>(m_parts->pendingScene)}) {
            if (scene) relayout(*scene, before);
        }
        screenResized();
    });
}

void Engine::relayout(Node& node, Size before) {
    // Parents come before their children, which can then place themselves by a parent's new
    // layout.
    node.screenResized(before);
    for (const Ref<Node>& child : node.children()) {
        if (child) relayout(*child, before);
    }
}

void Engine::buildFrame() {
    const auto build = [this] {
        Canvas canvas(m_parts->frame, m_parts->atlas, screenSize(), m_parts->viewport().size);
        if (m_parts->runningScene) base::guarded(log(), [&] { canvas.drawTree(*m_parts->runningScene); });
    };
    build();
    // Placing is bookkeeping, so a frame that outgrew the small page is built again on the large one alone.
    if (m_parts->atlas.retireOutgrown()) build();
}

FrameStats Engine::stats() const {
    const Frame& frame = m_parts->frame;
    return {static_cast<int>(frame.quads.size()), static_cast<int>(frame.batches.size()), m_parts->atlas.pageCount()};
}

void Engine::render() {
    if (!m_parts->display) m_parts->display = std::make_unique<Display>();
    buildFrame();
    m_parts->display->render(m_parts->frame, m_parts->pixelSize, m_parts->viewport());
}

void Engine::draw() {
    render();
    m_parts->display->present();
}

Bitmap Engine::screenshot() {
    render();
    return m_parts->display->readPixels();
}

void Engine::openWindow(const std::string& title, PixelSize size) {
    // Pages that were rendered from belong to the old display and must go before it. If making the
    // window throws, no display is left, and the next `render` makes one off screen.
    m_parts->atlas.clear();
    m_parts->display.reset();
    m_parts->display = std::make_unique<Display>(title, size);
    setPixelSize(m_parts->display->windowPixels());
    followWindowShape();
    audio().openDevice();
}

void Engine::run() {
    if (!m_parts->display || !m_parts->display->window()) throw base::Failure("the frame loop needs a window");
    using Clock = std::chrono::steady_clock;
    constexpr auto kPeriod = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(kFrameTime));

    WindowEvents events(*this, *m_parts->display);
    auto lastTick = Clock::now();
    for (auto due = lastTick; !isQuitting(); std::this_thread::sleep_until(due)) {
        events.pump(m_parts->viewport());
        setPixelSize(m_parts->display->windowPixels());
        const auto now = Clock::now();
        // Ticks get the measured time since the last one and not the nominal period, so game time
        // keeps up with the clock when frames are slow.
        tick(std::chrono::duration<float>(now - std::exchange(lastTick, now)).count());
        base::guarded(log(), [this] { draw(); });
        // A frame of 10 ms leaves the next one due a full period after this one was. After one of
        // 40 ms the next starts at once, and the missed periods are dropped instead of being
        // caught up in a burst.
        due = std::max(due + kPeriod, Clock::now());
    }
}

} // namespace engine
