#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

/// The eased keys of one number over time.
struct Track {
    enum class Ease : std::uint8_t { Linear, In, Out, InOut, Rush, Burst, BackIn, BackOut, Elastic, Bounce, Step };
    static constexpr std::string_view kEaseNames[] = {"linear", "in",      "out",     "inOut",  "rush", "burst",
                                                      "backIn", "backOut", "elastic", "bounce", "step"};

    struct Key {
        float time = 0;
        float value = 0;
        Ease ease = Ease::Linear; ///< Of the way into this key.
    };

    /// A track without keys gives `otherwise`.
    float at(float time, float otherwise) const { return keys.empty() ? otherwise : at(time); }

    std::vector<Key> keys;

private:
    float at(float time) const;
};

} // namespace engine
