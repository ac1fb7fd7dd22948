#pragma once

#include "engine/Bitmap.h"

#include <SDL_ttf.h>

#include <string>

namespace engine {

/// One face of a font file. When the file can't be opened, text takes up room but draws nothing.
class Typeface {
public:
    /// A glyph's white ink, and the pixels from the pen to its top left (up is positive).
    struct Ink {
        Bitmap bitmap;
        int left = 0;
        int top = 0;
    };

    Typeface(const std::string& file, int faceIndex);
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface();

    bool isOpen() const { return m_font != nullptr; }
    /// In type sizes.
    float advance(char32_t character);
    Ink rasterise(char32_t character, int pixelSize);

private:
    void resize(int pixelSize);

    TTF_Font* m_font = nullptr;
    int m_pixelSize;
};

} // namespace engine
