/*
 * Keeps the functions that PageFile objects enter and merges their pages into one map on request.
 */
#include "Pages.h"

#include <fmt/format.h>

#include <vector>

#include "base/Failure.h"

namespace gallery {
namespace {

std::vector<void (*)(Pages&)>& files() {
    // Made on first use, since PageFile constructors run during static initialisation, whose order
    // between files is not fixed.
    static std::vector<void (*)(Pages&)> added;
    return added;
}

} // namespace

PageFile::PageFile(void (*add)(Pages& pages)) {
    files().push_back(add);
}

Pages allPages() {
    Pages all;
    for (const auto add : files()) {
        Pages own;
        add(own);
        for (auto& [name, page] : own) {
            if (!all.emplace(name, std::move(page)).second) {
                throw base::Failure(fmt::format("two files of pages name a page \"{}\"", name));
            }
        }
    }
    return all;
}

} // namespace gallery
