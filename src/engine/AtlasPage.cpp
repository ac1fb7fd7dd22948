/*
 * Packs pictures into rows, called shelves, that are stacked from the top of the page. Placing
 * reserves the padded room and queues an upload, while the page's texture is left alone. The check
 * for several pictures runs the same search on a copy of the shelves, so its answer holds for
 * placing them in that same order with nothing in between. Vacated room is only counted, to tell
 * when the page is mostly gaps.
 */
#include "engine/AtlasPage.h"

#include <utility>

namespace engine {

AtlasPage::AtlasPage(PixelSize size, bool shared) : m_size(size) {
    constexpr PixelSize kSpot{2, 2};
    if (shared) m_whiteSpot = place(kSpot, [kSpot] { return Bitmap(kSpot, kWhite); });
}

std::optional<Rect> AtlasPage::place(PixelSize size, const std::function<Bitmap()>& fetch) {
    Shelf* shelf = findShelf(m_shelves, m_size, padded(size));
    if (!shelf) return std::nullopt;
    const int x = std::exchange(shelf->filled, shelf->filled + padded(size).width);
    uploads.push_back({x, shelf->y, size, fetch});
    m_placedArea += static_cast<long>(size.width) * size.height;

    const auto width = static_cast<float>(m_size.width);
    const auto height = static_cast<float>(m_size.height);
    // The picture starts one pixel inside its padded room, and the negative height leads from its
    // lower edge up. On a page 100 high, a picture 10 high on the shelf at 20 gets y = 0.31 and
    // height -0.1.
    return Rect{(x + 1) / width, (shelf->y + 1 + size.height) / height, size.width / width, -size.height / height};
}

bool AtlasPage::fits(std::span<const PixelSize> sizes) const {
    std::vector<Shelf> shelves = m_shelves;
    for (const PixelSize size : sizes) {
        Shelf* shelf = findShelf(shelves, m_size, padded(size));
        if (!shelf) return false;
        shelf->filled += padded(size).width;
    }
    return true;
}

AtlasPage::Shelf* AtlasPage::findShelf(std::vector<Shelf>& shelves, PixelSize page, PixelSize size) {
    Shelf* tightest = nullptr;
    for (Shelf& shelf : shelves) {
        const bool fits = shelf.height >= size.height && shelf.filled + size.width <= page.width;
        if (fits && (!tightest || shelf.height < tightest->height)) tightest = &shelf;
    }
    // A shelf up to half as high again is good enough, so a height of 20 accepts 30. A looser one
    // serves only when no new shelf can be opened.
    if (tightest && tightest->height <= size.height * 3 / 2) return tightest;

    const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    if (top + size.height > page.height || size.width > page.width) return tightest;
    const int withHeadroom = size.height + size.height / 8; // for the next picture of nearly the same height
    return &shelves.emplace_back(Shelf{top, std::min(withHeadroom, page.height - top)});
}

void AtlasPage::vacate(PixelSize size) {
    m_vacatedArea += static_cast<long>(size.width) * size.height;
}

void AtlasPage::retire() {
    m_retired = true;
    onDevice.reset();
    uploads.clear();
}

} // namespace engine
