/*
 * A scene node that runs one ParticleStream for each emitter of a particle file. Each update hands
 * the streams the node's world position, and each draw passes on the node's paint. The streams
 * refer to emitters inside m_data, so that pointer must be held as long as they are.
 */
#include "engine/particles/Particles.h"

#include "engine/Canvas.h"
#include "engine/FileCache.h"

namespace engine {
namespace {

/// The service that makes systems differ from each other, and each run like the last.
struct Seeds {
    explicit Seeds(Engine&) {}
    base::Random random{1};
};

} // namespace

Particles::Particles(Engine& engine, std::string_view path)
    : Node(engine), m_path(path), m_data(engine.service<FileCache<ParticleData>>().load(path)) {
    // Without data the node never asks for updates, has no streams and counts zero.
    if (!m_data) return;
    for (const auto& emitter : m_data->emitters) m_streams.emplace_back(emitter, engine.service<Seeds>().random.next());
    setUpdating(true);
}

std::size_t Particles::count() const {
    std::size_t sum = 0;
    for (const ParticleStream& stream : m_streams) sum += stream.count();
    return sum;
}

std::unique_ptr<Node> Particles::copy() const {
    // The copied streams refer to the same emitters, which the copy keeps alive through its own
    // share of m_data.
    return std::make_unique<Particles>(*this);
}

void Particles::update(float dt) {
    const Vec2 carrier = toWorld();
    for (ParticleStream& stream : m_streams) stream.advance(dt, carrier);
}

void Particles::draw(Canvas& canvas, const Paint& paint) const {
    if (!m_data) return;
    // It must have a name: an unnamed one would be gone before the first stream draws.
    const Canvas::Together together(canvas, m_data->pictures, paint.grey);
    for (const ParticleStream& stream : m_streams) stream.draw(canvas, paint);
}

} // namespace engine
