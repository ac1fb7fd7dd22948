/*
 * Plays the movements of shared armature data on a scene node. Starting one puts the node among
 * the updates; each update moves the time forward and calls the handlers it passes, and drawing
 * works out the bones' poses from the current movement and time. Handlers may start or stop
 * movements in the middle of an update, so the flags for playing and interruption are checked
 * after every call to one.
 */
#include "engine/armature/Armature.h"

#include "base/Notify.h"
#include "engine/Canvas.h"
#include "engine/TextureCache.h"
#include "engine/armature/ArmatureCache.h"

namespace engine {
namespace {

// Keeps play from dividing by a zero or negative length.
constexpr float kShortestPass = 0.001f;

/// Asked for a file that is no picture, the texture cache gives its own placeholder.
std::shared_ptr<const ArmatureData> placeholder(Engine& engine, std::string_view path) {
    const TexturePtr texture = engine.textures().get(path);
    auto data = std::make_shared<ArmatureData>();
    data->size = texture->size();
    // One bone at the origin for the single part to hang on.
    data->bones.emplace_back();
    data->parts.push_back({.texture = texture, .rect = Rect::around({}, data->size)});
    data->pictures.push_back(texture.get());
    return data;
}

} // namespace

Armature::Armature(Engine& engine, std::string_view path)
    : Node(engine), m_path(path), m_data(engine.service<ArmatureCache>().load(path)), m_isPlaceholder(!m_data) {
    // From here on the data is never null, and the other methods use it unchecked.
    if (m_isPlaceholder) m_data = placeholder(engine, path);
    m_poses.resize(m_data->bones.size());
    setAnchor({0.5f, 0.5f});
    setSize(m_data->size);
}

void Armature::play(int index, std::optional<float> length) {
    // Keeps its place among the updates while it goes on playing: leaving and joining them again allocates.
    const bool wasUpdating = m_playing;
    // While this is false, the stop inside showFrame sees no change and leaves the updates alone.
    // The old value is back before setPlaying compares against it.
    m_playing = false;
    showFrame(index, 0);
    m_playing = wasUpdating;
    m_nextEvent = 0;
    // Read after showFrame has set the index. A movement of 2 seconds asked to last 4 runs at 0.5.
    m_stretchSpeed = length ? movement().length / std::max(*length, kShortestPass) : 1;
    setPlaying(true);
}

void Armature::stop() {
    m_interrupted = true;
    setPlaying(false);
}

void Armature::showFrame(int index, float time) {
    if (index < 0 || index >= movementCount()) {
        engine().assets().reportBroken(m_path, fmt::format("it has no movement {}", index));
    }
    stop();
    m_index = index;
    m_time = time;
}

void Armature::onMovementEnd(EndHandler handler) {
    *m_onEnd = std::make_shared<const EndHandler>(std::move(handler));
}

void Armature::onFrameEvent(FrameHandler handler) {
    *m_onFrameEvent = std::make_shared<const FrameHandler>(std::move(handler));
}

std::unique_ptr<Node> Armature::copy() const {
    return std::make_unique<Armature>(*this);
}

void Armature::update(float dt) {
    const ArmatureData::Movement& playing = movement();
    // The target may lie several events or passes ahead. In a loop of 1 second, at 0.9 with a step
    // of 0.3, it is 1.2: the events up to 1 fire, the pass ends, and those up to 0.2 follow.
    double target = m_time + static_cast<double>(dt) * m_speed * m_stretchSpeed;
    m_interrupted = false;
    // Playing alone is not enough: a handler that calls play leaves it true, while the target
    // still belongs to the old movement.
    while (m_playing && !m_interrupted && isRunning()) {
        if (m_nextEvent < playing.events.size() && playing.events[m_nextEvent].time <= target) {
            const ArmatureData::FrameEvent& event = playing.events[m_nextEvent++];
            m_time = event.time;
            base::notifyGuarded(engine().log(), *m_onFrameEvent, event.name);
        } else if (target >= playing.length) {
            target -= playing.length;
            endPass();
        } else {
            m_time = static_cast<float>(target);
            return;
        }
    }
}

void Armature::endPass() {
    const ArmatureData::Movement& ended = movement();
    m_time = ended.loops ? 0 : ended.length;
    m_nextEvent = 0;
    // A handler that plays on keeps the armature among the updates.
    if (!ended.loops) {
        // Ends the loop in update even if the handler starts another movement, which then begins
        // at its own first frame.
        m_interrupted = true;
        m_playing = false;
    }
    base::notifyGuarded(engine().log(), *m_onEnd, ended.loops ? End::LoopComplete : End::Complete, ended.name);
    if (!m_playing) setUpdating(false);
}

void Armature::draw(Canvas& canvas, const Paint& paint) const {
    m_data->pose(movement(), m_time, m_poses);
    const Vec2 origin = bounds().center();
    const Paint centred = paint.transformed({.tx = origin.x, .ty = origin.y});
    const Canvas::Together together(canvas, m_data->pictures, paint.grey);
    for (const ArmatureData::Part& part : m_data->parts) {
        const auto& [transform, color] = m_poses[part.bone];
        // A transparent bone has no transform worked out, so its parts must not be drawn.
        if (color.a == 0) continue;
        canvas.draw(blended(centred.transformed(transform).tinted(color), part.blend), *part.texture, part.rect);
    }
}

const ArmatureData::Movement& Armature::movement() const {
    static const ArmatureData::Movement kRest;
    // The rest movement has no length, tracks or events, so playing a missing index ends at the
    // next update.
    return m_index >= 0 && m_index < movementCount() ? m_data->movements[m_index] : kRest;
}

void Armature::setPlaying(bool playing) {
    const bool changes = playing != m_playing;
    m_playing = playing;
    if (changes) setUpdating(playing);
}

} // namespace engine
