#pragma once

#include <map>
#include <string>
#include <typeindex>
#include <utility>

#include "base/Failure.h"

namespace app {

/// The features by type, so that a tool or test that includes only one feature's header can reach it.
class FeatureIndex {
public:
    template <class Feature>
    void add(Feature& feature) {
        if (!m_features.try_emplace(typeid(Feature), &feature).second) {
            throw base::Failure(std::string("a second feature of type ") + typeid(Feature).name());
        }
    }
    /// Throws when the game has no such feature.
    void* find(const std::type_info& type) const;

private:
    std::map<std::type_index, void*> m_features;
};

/// A feature of app/Features.h, entered in the index as it is constructed.
template <class Feature>
struct Listed : Feature {
    template <class... Arguments>
    explicit Listed(FeatureIndex& index, Arguments&&... arguments) : Feature(std::forward<Arguments>(arguments)...) {
        index.add<Feature>(*this);
    }
};

} // namespace app
