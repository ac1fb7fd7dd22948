/*
 * Reads typed values back out of stored text, with a fallback for text that does not fit.
 */
#include "platform/KeyValueStore.h"

#include <utility>

#include "base/Text.h"

namespace platform {

bool KeyValueStore::getBool(const std::string& key, bool fallback) const {
    const std::string text = getString(key);
    return text == "true" || (text != "false" && fallback);
}

int KeyValueStore::getInteger(const std::string& key, int fallback) const {
    const auto value = base::parseInteger(getString(key));
    // A number outside the range of int, such as 3000000000, gives the fallback.
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

} // namespace platform
