/*
 * Runs one emitter: advance() ages the particles, drops the dead and adds those born during the
 * frame, and draw() computes each one's place afresh from its age. Nothing is integrated from
 * frame to frame, so a particle keeps only what was picked at its birth. Births lie on a fixed
 * grid of times, serial / rate, which makes them independent of the frame length too.
 */
#include "engine/particles/ParticleStream.h"

#include "engine/Canvas.h"

#include <numbers>

namespace engine {
namespace {

constexpr float kSwayRate = 2.6f; // radians a second
constexpr float kHalfTurn = std::numbers::pi_v<float>;

template <class T>
T along(const std::vector<T>& curve, float progress) {
    // Points are spread evenly over the life. With three points, progress 0.75 gives place 1.5,
    // halfway between the second and the third.
    const float place = progress * static_cast<float>(curve.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return index + 1 < curve.size() ? mix(curve[index], curve[index + 1], place - std::floor(place)) : curve.back();
}

Vec2 turned(Vec2 point, float degrees) {
    return degrees == 0 ? point : Transform::of({}, degrees).apply(point);
}

} // namespace

// The emitter is held by reference and must outlive the stream.
ParticleStream::ParticleStream(const ParticleData::Emitter& emitter, std::uint64_t seed)
    : m_emitter(emitter), m_random(seed) {}

void ParticleStream::advance(float dt, Vec2 carrier) {
    // Comes before the ageing, so that the burst and the warm particles, placed at the beginning
    // of this frame, also live through its dt.
    if (!m_started) start(carrier);
    for (Particle& particle : m_particles) particle.age += dt;
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    emitAtRate(dt, carrier);
}

void ParticleStream::start(Vec2 carrier) {
    m_started = true;
    m_lastCarrier = carrier;
    m_particles.reserve(m_emitter.capacity());
    // Emits a whole longest life in one step, as if the emitter had long been running. This moves
    // m_time on, so it counts towards the duration.
    if (m_emitter.warm) emitAtRate(m_emitter.life.high, carrier);
    for (int index = 0; index < m_emitter.burst; ++index) emit(0, carrier);
}

void ParticleStream::emitAtRate(float dt, Vec2 carrier) {
    // After a long frame, births older than the longest life are skipped: from time 0 with dt 10
    // and life 2, counting starts at 8.
    const double from = std::max(m_time, m_time + dt - m_emitter.life.high);
    m_time += dt;
    const double rate = m_emitter.rate;
    const double until = std::min<double>(m_time, m_emitter.duration);
    // At rate 20, a frame from 0.5 to 0.6 covers serials 10 and 11, born at 0.5 and 0.55 and now
    // aged 0.1 and 0.05. The end is left out, so serial 12 falls to the next frame. A rate or dt
    // of zero gives no turns, hence no division by zero.
    for (auto serial = static_cast<std::int64_t>(std::ceil(from * rate)); serial < until * rate; ++serial) {
        const auto age = static_cast<float>(m_time - static_cast<double>(serial) / rate);
        // The carrier is taken back to where it was at the birth: age 0 gives its present place,
        // age dt the last one. A fast emitter thus leaves an even trail.
        emit(age, mix(carrier, m_lastCarrier, age / dt));
    }
    m_lastCarrier = carrier;
}

void ParticleStream::emit(float age, Vec2 carrier) {
    const float life = pick(m_emitter.life);
    if (age >= life) return;
    const Vec2 heading = turned({0, 1}, pick(m_emitter.direction));
    const Vec2 place{pick(m_emitter.x), pick(m_emitter.y)};
    // Braces evaluate from left to right, so the picks come in a fixed order and a seed repeats
    // its particles. Reordering them changes every pattern.
    m_particles.push_back({age, life, carrier, place + heading * pick(m_emitter.radius),
                           heading * pick(m_emitter.speed), pick(m_emitter.orbit), pick(m_emitter.sway),
                           pick({-kHalfTurn, kHalfTurn}), pick(m_emitter.size), pick(m_emitter.rotation),
                           pick(m_emitter.spin)});
}

float ParticleStream::pick(ParticleData::Range range) {
    return mix(range.low, range.high, static_cast<float>(m_random.uniform()));
}

Transform ParticleStream::placeOf(const Particle& particle) const {
    const float age = particle.age;
    const float speedLeft = std::exp(-m_emitter.drag * age);
    // The distance covered under drag is the integral of the falling speed. With drag 2 and age 1
    // it is (1 - 0.135) / 2 = 0.43 of a second's flight. Without drag that would be 0 / 0, so the
    // age itself serves.
    const float coasted = m_emitter.drag > 0 ? (1 - speedLeft) / m_emitter.drag : age;
    const Vec2 flown = particle.start + particle.velocity * coasted + m_emitter.gravity * (age * age / 2);
    const Vec2 flutter{particle.sway * std::sin(particle.swayPhase + kSwayRate * age), 0};
    float rotation = particle.rotation + particle.spin * age;
    if (m_emitter.align) {
        const Vec2 velocity = particle.velocity * speedLeft + m_emitter.gravity * age;
        // A picture is taken to face along +x, so flight that way needs no turn. The orbit is
        // added because it also swings the path; the sway is left out.
        rotation += particle.orbit * age - std::atan2(velocity.y, velocity.x) * 180 / kHalfTurn;
    }
    // The size is the drawn width: size 16 with a picture 64 wide gives scale 0.25, and the height
    // follows in proportion.
    const float scale = particle.size * along(m_emitter.scale, age / particle.life) / m_emitter.texture->size().width;
    return Transform::of(turned(flown, particle.orbit * age) + flutter, rotation, {scale, scale});
}

void ParticleStream::draw(Canvas& canvas, const Paint& paint) const {
    const Rect picture = Rect::around({}, m_emitter.texture->size());
    Paint carrier = blended(paint, m_emitter.blend);
    for (const Particle& particle : m_particles) {
        // Only the shift is replaced, so a free particle still takes the node's scale and
        // rotation.
        if (m_emitter.free) carrier.transform.tx = particle.carrier.x, carrier.transform.ty = particle.carrier.y;
        const float progress = particle.age / particle.life;
        const Color tint = along(m_emitter.tint, progress);
        // Opacity scales the tint's own alpha: at 0 the tint is clear, at 1 it is as written in
        // the file.
        const Color color = mix(tint.withAlpha(0), tint, along(m_emitter.opacity, progress));
        canvas.draw(carrier.transformed(placeOf(particle)).tinted(color), *m_emitter.texture, picture);
    }
}

} // namespace engine
