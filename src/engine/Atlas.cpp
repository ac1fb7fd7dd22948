/*
 * Gives each version of a texture a place on a page and decides which page that is, so that small
 * pictures share pages. A placement tries existing shared pages first and adds a page only when
 * all of them decline. The atlas and the slots own the pages together: a page dropped here lives
 * on until its last slot is gone, and its retired flag makes slotOf place the picture again. A
 * page counts as shared when it has a white spot.
 */
#include "engine/Atlas.h"

#include <algorithm>

namespace engine {
namespace {

constexpr PixelSize kLargestSharedPage{4096, 2048};
constexpr int kSpotShelf = 8;

constexpr long areaOf(PixelSize size) {
    return static_cast<long>(size.width) * size.height;
}

} // namespace

std::unique_ptr<AtlasSlot> Atlas::place(const Texture& texture, bool grey, bool shrunk, const AtlasPage* near) {
    const PixelSize whole = texture.pixelSize();
    // Rounds up just as Bitmap::halved does, so that the reserved room matches the pixels fetched
    // later: 101 by 50 becomes 51 by 25.
    const PixelSize size = shrunk ? PixelSize{(whole.width + 1) / 2, (whole.height + 1) / 2} : whole;
    // Holds a copy of the texture's fetch function instead of the texture, since it runs only when
    // the page is uploaded. Halving comes before greying, which then has a quarter of the pixels
    // to go through.
    const std::function<Bitmap()> fetch = [original = texture.m_fetch, grey, shrunk] {
        Bitmap bitmap = original();
        if (shrunk) bitmap = bitmap.halved();
        if (grey) bitmap = bitmap.greyed();
        return bitmap;
    };

    if (texture.m_expect) texture.m_expect(); // its pixels are sent once the whole frame is built
    const bool shared = isSmall(size);
    const auto placeOn = [&](const std::shared_ptr<AtlasPage>& page) -> std::unique_ptr<AtlasSlot> {
        if (!shared || !page->whiteSpot()) return nullptr;
        const auto uv = page->place(size, fetch);
        return uv ? std::make_unique<AtlasSlot>(page, *uv, size) : nullptr;
    };
    // A slot can keep a retired page alive, so the flag has to be checked before the page is used
    // again.
    for (const auto& copy : texture.m_slots) {
        if (copy && !copy->page->isRetired()) {
            if (auto slot = placeOn(copy->page)) return slot;
        }
    }
    if (const auto found = std::ranges::find(m_pages, near, &std::shared_ptr<AtlasPage>::get); found != m_pages.end()) {
        if (auto slot = placeOn(*found)) return slot;
    }
    for (const auto& page : m_pages) {
        if (auto slot = placeOn(page)) return slot;
    }
    // The new page fits the picture by its making, so value() below finds a place: a page of its
    // own has exactly the padded size, and a small picture's sides of at most 1538 with padding
    // fit the largest shared page.
    const auto& page = addPage(shared ? nextSharedPage(AtlasPage::padded(size)) : AtlasPage::padded(size), shared);
    return std::make_unique<AtlasSlot>(page, page->place(size, fetch).value(), size);
}

const AtlasPage* Atlas::roomFor(std::span<const Texture* const> pictures, bool grey, const AtlasPage* near) {
    std::vector<PixelSize> sizes;
    const AtlasPage* placed = nullptr;
    for (const Texture* picture : pictures) {
        const auto pageOf = [picture](int copy) {
            const auto& slot = picture->m_slots[copy];
            return slot && !slot->page->isRetired() ? slot->page.get() : nullptr;
        };
        // The indices are those of copyOf: grey adds 1 and the half-size copy adds 2. A picture
        // placed at either resolution needs no more room.
        if (const AtlasPage* page = pageOf(grey) ? pageOf(grey) : pageOf(grey + 2)) {
            if (!placed) placed = page;
        } else if (isSmall(picture->pixelSize())) {
            sizes.push_back(picture->pixelSize());
        }
    }
    // Also the answer when the unplaced pictures are all too large to share a page.
    if (sizes.empty()) return nullptr;

    const auto fits = [&](const AtlasPage* page) {
        return page && page->whiteSpot() && !page->isRetired() && page->fits(sizes);
    };
    for (const AtlasPage* page : {placed, near}) {
        if (fits(page)) return page;
    }
    if (const auto found = std::ranges::find_if(m_pages, [&](const auto& page) { return fits(page.get()); });
        found != m_pages.end()) {
        return found->get();
    }
    // Covers the widest and the highest picture, but not necessarily all of them side by side. The
    // new page is therefore checked as well, and it stays in the atlas even when the answer is
    // nothing.
    PixelSize room;
    for (const PixelSize size : sizes) room = {std::max(room.width, size.width), std::max(room.height, size.height)};
    const AtlasPage* page = addPage(nextSharedPage(AtlasPage::padded(room)), true).get();
    return fits(page) ? page : nullptr;
}

AtlasPage& Atlas::sharedPage() {
    const auto found = std::ranges::find_if(m_pages, [](const auto& page) { return page->whiteSpot().has_value(); });
    return found != m_pages.end() ? **found : *addPage(nextSharedPage({}), true);
}

PixelSize Atlas::largestSharedPage() const {
    PixelSize largest;
    for (const auto& page : m_pages) {
        if (page->whiteSpot() && areaOf(page->size()) > areaOf(largest)) largest = page->size();
    }
    return largest;
}

PixelSize Atlas::nextSharedPage(PixelSize room) {
    // The white spot takes the first shelf.
    const auto fits = [room](PixelSize size) {
        return size.width >= room.width && size.height >= room.height + kSpotShelf;
    };
    // The first shared page is 1024 by 1024, which takes a padded height of up to 1016 below the
    // spot's shelf. Once raised, the size stays raised, even after clear.
    if (largestSharedPage().width > 0 || !fits(m_sharedPageSize)) m_sharedPageSize = kLargestSharedPage;
    return m_sharedPageSize;
}

const std::shared_ptr<AtlasPage>& Atlas::addPage(PixelSize size, bool shared) {
    // The reference points into the vector, so it holds only until a page is next added or erased.
    return m_pages.emplace_back(std::make_shared<AtlasPage>(size, shared));
}

void Atlas::compact() {
    for (const auto& page : m_pages) {
        if (page->isSparse()) page->retire();
    }
    retireOutgrown(); // which lets go of the retired pages too
}

bool Atlas::retireOutgrown() {
    // Measured before the sweep, because the vector is in flux while erase_if runs. The comparison
    // is strict, so pages of the largest size stay.
    const long largest = areaOf(largestSharedPage());
    const auto outgrown = [largest](const auto& page) { return page->whiteSpot() && areaOf(page->size()) < largest; };
    const auto count = std::erase_if(m_pages, [&](const auto& page) {
        if (outgrown(page)) page->retire();
        return page->isRetired();
    });
    return count > 0;
}

void Atlas::clear() {
    // Slots may hold these pages for longer, and the flag is what tells them to move.
    for (const auto& page : m_pages) page->retire();
    m_pages.clear();
}

} // namespace engine
