#include "engine/Atlas.h"

namespace engine {
namespace {

constexpr PixelSize kSharedPageSize{4096, 2048};

} // namespace

std::unique_ptr<AtlasSlot> Atlas::place(const Texture& texture, bool grey, bool shrunk) {
    const PixelSize whole = texture.pixelSize();
    const PixelSize size = shrunk ? PixelSize{(whole.width + 1) / 2, (whole.height + 1) / 2} : whole;
    const std::function<Bitmap()> fetch = [original = texture.m_fetch, grey, shrunk] {
        Bitmap bitmap = original();
        if (shrunk) bitmap = bitmap.halved();
        if (grey) bitmap = bitmap.greyed();
        return bitmap;
    };

    if (texture.m_expect) texture.m_expect(); // its pixels are sent once the whole frame is built
    const bool shared = isSmall(size);
    for (const auto& page : m_pages) {
        if (!shared || !page->whiteSpot()) continue;
        if (const auto uv = page->place(size, fetch)) return std::make_unique<AtlasSlot>(page, *uv, size);
    }
    const auto& page = addPage(shared ? kSharedPageSize : AtlasPage::padded(size), shared);
    return std::make_unique<AtlasSlot>(page, page->place(size, fetch).value(), size);
}

AtlasPage& Atlas::sharedPage() {
    const auto found = std::ranges::find_if(m_pages, [](const auto& page) { return page->whiteSpot().has_value(); });
    return found != m_pages.end() ? **found : *addPage(kSharedPageSize, true);
}

const std::shared_ptr<AtlasPage>& Atlas::addPage(PixelSize size, bool shared) {
    return m_pages.emplace_back(std::make_shared<AtlasPage>(size, shared));
}

void Atlas::compact() {
    for (const auto& page : m_pages) {
        if (page->isSparse()) page->retire();
    }
    std::erase_if(m_pages, [](const auto& page) { return page->isRetired(); });
}

void Atlas::clear() {
    for (const auto& page : m_pages) page->retire();
    m_pages.clear();
}

} // namespace engine
