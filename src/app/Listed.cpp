/*
 * Looks a feature up by its exact type; asking for one of its base classes throws.
 */
#include "app/Listed.h"

#include <string>

namespace app {

void* FeatureIndex::find(const std::type_info& type) const {
    const auto found = m_features.find(type);
    if (found == m_features.end()) throw base::Failure(std::string("the game has no feature of type ") + type.name());
    return found->second;
}

} // namespace app
