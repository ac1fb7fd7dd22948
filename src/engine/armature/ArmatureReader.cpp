/*
 * Builds armature data from JSON text. Bones are read first, because parents, parts and tracks
 * refer to them by name; parts follow, and then movements, whose tracks are stored by bone index.
 * A missing required field, an unknown bone or unsorted keys end the reading with an exception, so
 * no half-read armature is returned.
 */
#include "engine/JsonFields.h"
#include "engine/TextureCache.h"
#include "engine/armature/ArmatureData.h"

#include <map>

namespace engine {
namespace {

using Json = nlohmann::json;
using Data = ArmatureData;

// Files give opacity from 0 to 1, colours hold 0 to 255: a bone's 0.5 becomes 127.5 and is rounded
// to 128.
constexpr float kOpaque = 255;
// Armature::update takes one length off its target for each pass, so a loop of length 0 would
// never let it finish.
constexpr float kShortestLoop = 0.01f;

// A key is an array of time, value and, optionally, the name of an ease; without the third entry
// it is linear.
template <class ValueOf>
Track readTrack(const Json& keys, ValueOf valueOf) {
    Track track;
    track.keys.reserve(keys.size());
    for (const Json& key : keys) {
        const auto ease = key.size() > 2 ? fields::named<Track::Ease>(Track::kEaseNames, key[2]) : Track::Ease::Linear;
        track.keys.push_back({key.at(0), static_cast<float>(valueOf(key.at(1))), ease});
    }
    // Track::at searches by time and relies on this order. Equal times pass, and make the value
    // jump.
    if (!std::ranges::is_sorted(track.keys, {}, &Track::Key::time)) throw base::Failure("keys out of order");
    return track;
}

void readField(const std::string& field, const Json& keys, Data::BoneTracks& tracks) {
    static constexpr std::string_view kPlainNames[] = {"x", "y", "rotation", "scaleX", "scaleY"};
    if (field == "tint") {
        // One list of colours becomes three tracks with the same times and eases.
        tracks.red = readTrack(keys, [](const Json& value) { return fields::color(value).r; });
        tracks.green = readTrack(keys, [](const Json& value) { return fields::color(value).g; });
        tracks.blue = readTrack(keys, [](const Json& value) { return fields::color(value).b; });
    } else if (field == "opacity") {
        tracks.opacity = readTrack(keys, [](float value) { return value * kOpaque; });
    } else {
        // Must stay in the order of kPlainNames, since the name's place there picks the track
        // here.
        Track* const plain[] = {&tracks.x, &tracks.y, &tracks.rotation, &tracks.scaleX, &tracks.scaleY};
        *plain[fields::named<std::size_t>(kPlainNames, field)] = readTrack(keys, [](float value) { return value; });
    }
}

class Reader {
public:
    explicit Reader(TextureCache& textures) : m_textures(textures) {}

    Data read(const Json& file) {
        for (const Json& bone : file.at("bones")) addBone(bone);
        for (const Json& part : file.at("parts")) m_data.parts.push_back(readPart(part));
        // Stable, so parts of equal order keep the file's sequence from back to front.
        std::ranges::stable_sort(m_data.parts, {}, &Data::Part::order);
        for (const Data::Part& part : m_data.parts) {
            // These are bare pointers; the parts beside them hold the textures.
            if (std::ranges::find(m_data.pictures, part.texture.get()) == m_data.pictures.end())
                m_data.pictures.push_back(part.texture.get());
        }
        for (const Json& movement : file.at("movements")) m_data.movements.push_back(readMovement(movement));
        // Without a size in the file, the box of the rest pose gives it, which needs the bones and
        // parts read above.
        m_data.size = file.contains("size") ? Size{file["size"].at(0), file["size"].at(1)} : m_data.boundsOf({}).size();
        // Moves the result out, so a reader serves for one file only.
        return std::move(m_data);
    }

private:
    std::size_t boneNamed(const std::string& name) const {
        const auto found = m_boneIndex.find(name);
        if (found == m_boneIndex.end()) throw base::Failure("unknown bone \"" + name + '"');
        return found->second;
    }

    void addBone(const Json& bone) {
        const Color tint = bone.contains("tint") ? fields::color(bone["tint"]) : kWhite;
        const float opacity = std::clamp(bone.value("opacity", 1.f), 0.f, 1.f) * kOpaque;
        // The parent is looked up before this bone's own name is entered below. It must therefore
        // be listed earlier, which is the order ArmatureData::pose depends on.
        m_data.bones.push_back({bone.contains("parent") ? static_cast<int>(boneNamed(bone["parent"])) : -1,
                                {bone.value("x", 0.f), bone.value("y", 0.f)},
                                bone.value("rotation", 0.f),
                                {bone.value("scaleX", 1.f), bone.value("scaleY", 1.f)},
                                tint.withAlpha(static_cast<std::uint8_t>(std::lround(opacity)))});
        // A repeated name refers to the later bone from here on.
        m_boneIndex[bone.at("name")] = m_data.bones.size() - 1;
    }

    Data::Part readPart(const Json& part) const {
        const TexturePtr texture = m_textures.get(part.at("picture").get_ref<const std::string&>());
        const auto [width, height] = texture->size();
        // The pivot is a fraction of the picture that lands on the bone's origin: at the default
        // of one half, a picture of 100 by 40 starts at -50, -20.
        const auto [pivotX, pivotY] = part.value("pivot", std::array{0.5f, 0.5f});
        return {boneNamed(part.at("bone")),
                texture,
                {-pivotX * width, -pivotY * height, width, height},
                part.value("order", 0),
                fields::named<PartBlend>(kPartBlendNames, part.value("blend", "normal"))};
    }

    Data::Movement readMovement(const Json& json) const {
        Data::Movement movement{json.at("name"), json.at("length"), json.value("loop", false), {}, {}};
        // A one-shot movement may have length 0, but not less.
        if (movement.length < (movement.loops ? kShortestLoop : 0))
            throw base::Failure(movement.name + " is too short");
        if (json.contains("tracks")) readTracks(json["tracks"], movement);
        for (const Json& event : json.value("events", Json::array())) {
            // An event past the end would never fire, since the pass is over first; in a movement
            // of 1 second, one at 1.2 fires at 1.
            movement.events.push_back({std::clamp(event.at(0).get<float>(), 0.f, movement.length), event.at(1)});
        }
        std::ranges::stable_sort(movement.events, {}, &Data::FrameEvent::time);
        return movement;
    }

    void readTracks(const Json& bones, Data::Movement& movement) const {
        // Bones without tracks get an empty entry, because pose indexes this by bone.
        movement.tracks.resize(m_data.bones.size());
        for (const auto& [bone, tracks] : bones.items()) {
            for (const auto& [field, keys] : tracks.items()) readField(field, keys, movement.tracks[boneNamed(bone)]);
        }
    }

    TextureCache& m_textures;
    Data m_data;
    std::map<std::string, std::size_t> m_boneIndex;
};

} // namespace

ArmatureData ArmatureData::parse(std::string_view text, TextureCache& textures) {
    return Reader(textures).read(Json::parse(text));
}

} // namespace engine
