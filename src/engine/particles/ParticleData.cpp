/*
 * Reads the JSON of a particle file into emitters that ParticleStream can run without further
 * checks on curves and lifetimes. parse() fetches each emitter's texture, fills the emitter in
 * three steps and gathers the distinct pictures. Bad JSON, a missing required field or a value out
 * of range leaves by exception, so no half-read data is returned.
 */
#include "engine/particles/ParticleData.h"

#include "engine/JsonFields.h"
#include "engine/TextureCache.h"

namespace engine {
namespace {

using Json = nlohmann::json;
using Emitter = ParticleData::Emitter;

constexpr float kMostParticles = 10'000;

ParticleData::Range range(const Json& json, const char* field, float otherwise = 0) {
    const Json value = json.value(field, Json(otherwise));
    // A plain number stands for a range of no width: 5 gives {5, 5}.
    if (!value.is_array()) return {value, value};
    // The two ends may come in either order: [30, 10] gives {10, 30}. The braces matter, as minmax
    // of a list returns values, while minmax of two temporaries would return dangling references.
    const auto [low, high] = std::minmax({value.at(0).get<float>(), value.at(1).get<float>()});
    return {low, high};
}

void readEmission(const Json& json, Emitter& emitter) {
    emitter.rate = json.value("rate", 0.f);
    emitter.burst = json.value("burst", 0);
    // Without the field the emitter keeps its default, infinity, and never stops.
    emitter.duration = json.value("duration", emitter.duration);
    emitter.warm = json.value("warm", false);
    emitter.free = json.value("free", false);
    emitter.life = range(json, "life", 1);
    // A life must be above zero because ages are divided by it. The other bound is the most that
    // can live at once: rate 200, life [1, 2] and burst 100 give 200 * 2 + 100 = 500.
    if (emitter.rate < 0 || emitter.burst < 0 || emitter.life.low <= 0 ||
        emitter.rate * emitter.life.high + static_cast<float>(emitter.burst) > kMostParticles) {
        throw base::Failure("rate, burst or life out of range");
    }
}

void readMotion(const Json& json, Emitter& emitter) {
    emitter.x = range(json, "x");
    emitter.y = range(json, "y");
    emitter.radius = range(json, "radius");
    emitter.direction = range(json, "direction");
    emitter.speed = range(json, "speed");
    emitter.orbit = range(json, "orbit");
    emitter.sway = range(json, "sway");
    emitter.rotation = range(json, "rotation");
    emitter.spin = range(json, "spin");
    emitter.align = json.value("align", false);
    emitter.drag = json.value("drag", 0.f);
    const auto [x, y] = json.value("gravity", std::array{0.f, 0.f});
    emitter.gravity = {x, y};
}

void readLook(const Json& json, Emitter& emitter) {
    emitter.blend = fields::named<PartBlend>(kPartBlendNames, json.value("blend", "normal"));
    emitter.size = range(json, "size", 16);
    emitter.scale = json.value("scale", std::vector{1.f});
    emitter.opacity = json.value("opacity", std::vector{1.f});
    for (const Json& tint : json.value("tint", Json::array({"#ffffff"}))) emitter.tint.push_back(fields::color(tint));
    // along() reads the last point of a curve and would go out of bounds on an empty one. A single
    // point is a constant.
    if (emitter.scale.empty() || emitter.opacity.empty() || emitter.tint.empty()) throw base::Failure("empty curve");
}

} // namespace

ParticleData ParticleData::parse(std::string_view text, TextureCache& textures) {
    const Json file = Json::parse(text);
    ParticleData data;
    for (const Json& json : file.at("emitters")) {
        Emitter& emitter = data.emitters.emplace_back();
        emitter.texture = textures.get(json.at("picture").get<std::string>());
        readEmission(json, emitter);
        readMotion(json, emitter);
        readLook(json, emitter);
        // Emitters that share a texture add it once. These are plain pointers, so they rely on the
        // emitters to hold the textures.
        if (std::ranges::find(data.pictures, emitter.texture.get()) == data.pictures.end())
            data.pictures.push_back(emitter.texture.get());
    }
    return data;
}

} // namespace engine
