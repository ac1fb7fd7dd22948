#pragma once

#include "base/Random.h"
#include "engine/particles/ParticleData.h"

namespace engine {

class Canvas;

/// The living particles of one emitter. A particle's place follows from its age, so any frame time is exact.
class ParticleStream {
public:
    ParticleStream(const ParticleData::Emitter& emitter, std::uint64_t seed);

    /// `carrier` is the emitter's place on the screen, which free particles stay behind at.
    void advance(float dt, Vec2 carrier);
    void draw(Canvas& canvas, const Paint& paint) const;
    std::size_t count() const { return m_particles.size(); }

private:
    struct Particle {
        float age, life;
        Vec2 carrier, start, velocity;
        float orbit, sway, swayPhase, size, rotation, spin;
    };

    void start(Vec2 carrier);
    void emitAtRate(float dt, Vec2 carrier);
    void emit(float age, Vec2 carrier);
    float pick(ParticleData::Range range);
    Transform placeOf(const Particle& particle) const;

    const ParticleData::Emitter& m_emitter;
    base::Random m_random;
    std::vector<Particle> m_particles;
    bool m_started = false;
    double m_time = 0;
    Vec2 m_lastCarrier;
};

} // namespace engine
