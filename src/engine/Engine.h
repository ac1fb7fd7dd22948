#pragma once

#include "base/Signal.h"
#include "engine/Bitmap.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

#include <memory>
#include <string>
#include <typeinfo>

namespace base {
class Log;
class SearchPath;
} // namespace base

namespace engine {

class Assets;
class Audio;
class Fonts;
class Input;
class NodePool;
class TextureCache;

struct FrameStats {
    int quads = 0;
    int drawCalls = 0;
    int atlasPages = 0;
};

/// Owns the nodes, the clock, the caches and the window. It is cheap to make: nothing touches the graphics driver
/// or decodes a picture before the first `draw`.
class Engine {
public:
    static constexpr float kHeight = 640;
    static constexpr float kMinWidth = 960;
    static constexpr float kMaxWidth = 1136;
    static constexpr float kFrameTime = 1.f / 60;

    /// Both must outlive the engine.
    Engine(const base::SearchPath& searchPath, base::Log& log);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Fires no exit hooks: what they refer to is usually gone by now.
    ~Engine();

    /// Makes a detached `T(engine, args...)`. Give it a parent or a `Strong` handle before the frame ends.
    template <class T, class... Args>
    Ref<T> make(Args&&... args) {
        return Node::adopt(*this, std::make_unique<T>(*this, std::forward<Args>(args)...));
    }

    /// Takes effect with the next frame: the old scene exits, then the new one enters as the running scene.
    /// Also starts the first scene. Of several calls in one frame the last holds.
    void replaceScene(const Ref<Scene>& scene);
    /// Empty before the first scene has entered.
    Ref<Scene> runningScene() const;
    /// The scene that waits for the next frame, if any.
    Ref<Scene> pendingScene() const;
    /// In logical units. The width follows the window's shape at once: the running scene, and one that waits, are laid
    /// out again (`Node::screenResized`), and then `screenResized` is raised.
    Size screenSize() const;

    Scheduler& scheduler();
    Input& input();
    Assets& assets();
    Audio& audio();
    TextureCache& textures();
    Fonts& fonts();
    base::Log& log();
    const base::SearchPath& searchPath() const;

    /// This engine's one `T`, made as `T(engine)` on first use and destroyed after all nodes: the home of caches.
    template <class T>
    T& service() {
        if (void* found = findService(typeid(T))) return *static_cast<T*>(found);
        return *static_cast<T*>(addService(typeid(T), std::make_shared<T>(*this)));
    }
    /// Forgets the cached resources that nothing uses.
    void purge();

    /// One frame without drawing: the scene change, `frameBegan`, timers, actions, and the end of unowned nodes.
    void tick(float dt);
    /// The unscaled seconds that all ticks so far add up to.
    double elapsed() const;

    /// Renders the running scene into the window or, without one, off screen.
    void draw();
    /// Only builds the frame's batches.
    void buildFrame();
    /// Draws and returns the pixels.
    Bitmap screenshot();
    /// Of the frame that was built last.
    FrameStats stats() const;
    std::size_t nodeCount() const;
    /// The real size of the picture, 1136 x 640 at first. A window sets it by itself.
    void setPixelSize(PixelSize size);

    /// Throws when there is no display.
    void openWindow(const std::string& title, PixelSize size = {1136, 640});
    /// Passes on the window's events, ticks and draws 60 times a second until `quit` or until the window is closed.
    void run();
    void quit();
    bool isQuitting() const;

    /// Raised in every tick before the timers, with the unscaled frame time: the place to poll sockets.
    base::Signal<float> frameBegan;
    /// Raised by `purge` before textures go, so that other caches can let go of theirs.
    base::Signal<> purging;
    /// For what code has placed by the screen's size, after the scenes have been laid out again.
    base::Signal<> screenResized;

private:
    friend class Node;
    friend class Scene;
    friend void detail::release(const Node&);
    struct Parts;

    void* findService(const std::type_info& type) const;
    void* addService(const std::type_info& type, std::shared_ptr<void> service);
    NodePool& nodes();
    void followWindowShape();
    static void relayout(Node& node, Size before);
    void switchScene();
    void render();

    std::unique_ptr<Parts> m_parts;
};

} // namespace engine
