#pragma once

#include "engine/Bitmap.h"
#include "engine/Geometry.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

struct SDL_Texture;

namespace engine {

/// One texture of the graphics card, filled shelf by shelf. Placing a picture is only bookkeeping: its pixels are
/// fetched and sent when the page is next rendered from.
class AtlasPage {
public:
    struct Upload {
        int x = 0;
        int y = 0;
        PixelSize size;
        std::function<Bitmap()> fetch;
    };

    /// Pictures are extruded, so that filtering at their edges does not reach their neighbours.
    static constexpr PixelSize padded(PixelSize size) { return {size.width + 2, size.height + 2}; }

    /// A shared page also has a white spot for plain fills.
    AtlasPage(PixelSize size, bool shared);

    /// The picture's texture coordinates from its lower left, or nothing when there is no room.
    std::optional<Rect> place(PixelSize size, const std::function<Bitmap()>& fetch);
    /// Whether all of these could be placed now.
    bool fits(std::span<const PixelSize> sizes) const;
    /// The room is not used again; the page is retired once it is mostly such gaps.
    void vacate(PixelSize size);
    bool isSparse() const { return m_vacatedArea * 2 > m_placedArea; }
    /// Frees the memory. The pictures that are still wanted move elsewhere when they are next drawn.
    void retire();
    bool isRetired() const { return m_retired; }

    PixelSize size() const { return m_size; }
    const std::optional<Rect>& whiteSpot() const { return m_whiteSpot; }

    /// The display's side of the page.
    std::vector<Upload> uploads;
    std::shared_ptr<SDL_Texture> onDevice;

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int filled = 0;
    };

    static Shelf* findShelf(std::vector<Shelf>& shelves, PixelSize page, PixelSize size);

    PixelSize m_size;
    std::vector<Shelf> m_shelves;
    std::optional<Rect> m_whiteSpot;
    long m_placedArea = 0;
    long m_vacatedArea = 0;
    bool m_retired = false;
};

} // namespace engine
