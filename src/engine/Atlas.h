#pragma once

#include "engine/AtlasPage.h"
#include "engine/Texture.h"

#include <span>

namespace engine {

/// Where one version of a texture lies.
struct AtlasSlot {
    std::shared_ptr<AtlasPage> page;
    Rect uv;
    PixelSize size;

    AtlasSlot(std::shared_ptr<AtlasPage> page, Rect uv, PixelSize size) : page(std::move(page)), uv(uv), size(size) {}
    AtlasSlot(const AtlasSlot&) = delete;
    ~AtlasSlot() { page->vacate(size); }
};

/// Packs small pictures and glyphs into shared pages as they are first drawn, so that they batch.
/// A large picture gets a page of its own.
/// The first shared page is small, for the graphics driver clears every page it makes and the first scenes show few
/// pictures. Once it is full, shared pages have the largest size, and the frame that outgrew it is built anew on them.
class Atlas {
public:
    ~Atlas() { clear(); }

    /// `shrunk` asks for the copy at half the resolution, which keeps a much reduced picture from glittering. A copy
    /// placed now goes beside another copy of the picture, else to the shared page `near`, when it has room, so that
    /// what is drawn one after the other batches.
    const AtlasSlot& slotOf(const Texture& texture, bool grey, bool shrunk, const AtlasPage* near = nullptr) {
        auto& slot = texture.m_slots[copyOf(texture, grey, shrunk)];
        if (!slot || slot->page->isRetired()) slot = place(texture, grey, shrunk && isSmall(texture.pixelSize()), near);
        return *slot;
    }
    bool isPlaced(const Texture& texture, bool grey, bool shrunk) const {
        const auto& slot = texture.m_slots[copyOf(texture, grey, shrunk)];
        return slot && !slot->page->isRetired();
    }
    /// A shared page with room for all of `pictures` that have no copy placed yet, at their full size: the page of
    /// those placed, else `near`, else the first, else a new one. Nothing when all are placed.
    const AtlasPage* roomFor(std::span<const Texture* const> pictures, bool grey, const AtlasPage* near);
    /// Any page with a white spot.
    AtlasPage& sharedPage();

    /// Retires the pages that are mostly gaps, and the outgrown ones.
    void compact();
    /// Retires the small shared page once a larger one is made, lets go of every retired page and tells whether there
    /// was any. The pictures move to the larger page as they are next drawn: unless the small one was rendered from,
    /// they are fetched only there.
    bool retireOutgrown();
    void clear();
    int pageCount() const { return static_cast<int>(m_pages.size()); }

private:
    /// Up to a large card with its shadow.
    static constexpr bool isSmall(PixelSize size) {
        return std::max(size.width, size.height) <= 1536 && size.width * size.height <= 832 * 832;
    }

    static int copyOf(const Texture& texture, bool grey, bool shrunk) {
        return grey + 2 * (shrunk && isSmall(texture.pixelSize()));
    }
    std::unique_ptr<AtlasSlot> place(const Texture& texture, bool grey, bool shrunk, const AtlasPage* near);
    /// Nothing while there is no shared page.
    PixelSize largestSharedPage() const;
    /// Where `room` fits; the largest size from the first page that overflows on.
    PixelSize nextSharedPage(PixelSize room);
    const std::shared_ptr<AtlasPage>& addPage(PixelSize size, bool shared);

    std::vector<std::shared_ptr<AtlasPage>> m_pages;
    PixelSize m_sharedPageSize{1024, 1024};
};

} // namespace engine
