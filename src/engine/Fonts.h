#pragma once

#include "engine/TextStyle.h"
#include "engine/Texture.h"
#include "engine/WordPairs.h"

#include <array>
#include <cstdint>
#include <unordered_map>

namespace engine {

class Assets;
class Typeface;

/// The system font's measures and rendered glyphs. A font file is opened when it is first needed.
class Fonts {
public:
    static constexpr int kLargestPixelSize = 400;

    struct Glyph {
        TexturePtr texture; ///< Null for a blank.
        Rect area;          ///< In pixels from the pen on the baseline.
    };

    explicit Fonts(Assets& assets);
    ~Fonts();

    /// In type sizes.
    float advance(char32_t character, Weight weight);
    /// With an `outline`, in pixels, it is the glyph grown by that much.
    const Glyph& glyph(char32_t character, Weight weight, int pixelSize, float outline);
    void purge() { m_glyphs.clear(); }
    /// Where lines break within Chinese text by preference.
    WordPairs& wordPairs() { return m_wordPairs; }

private:
    Typeface& face(Weight weight);
    Glyph render(char32_t character, Weight weight, int pixelSize);

    Assets& m_assets;
    std::array<std::unique_ptr<Typeface>, 2> m_faces;
    std::unordered_map<std::uint64_t, float> m_advances;
    std::unordered_map<std::uint64_t, Glyph> m_glyphs;
    WordPairs m_wordPairs;
};

} // namespace engine
