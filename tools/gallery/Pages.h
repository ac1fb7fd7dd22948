#pragma once

#include <functional>
#include <map>
#include <string>

#include "support/Driver.h"

namespace gallery {

/// By name, how to bring each screen up from a client that has not been launched yet.
using Pages = std::map<std::string, std::function<void(support::Driver&)>>;

/// Each file of pages/ enters itself with one of these at namespace scope: `const PageFile cityPages(addCityPages);`
class PageFile {
public:
    explicit PageFile(void (*add)(Pages& pages));
};

/// The pages of every file. Throws when two of them name a page alike.
Pages allPages();

} // namespace gallery
