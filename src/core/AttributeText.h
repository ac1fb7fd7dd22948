#pragma once

#include <string>

namespace core {

/// The short label of an attribute type; empty for a type that has none.
std::string getPrimaryText(int propertyType);

/// The value, with a percent sign where the type is a share.
std::string getPrimaryValueText(int propertyType, double value);

} // namespace core
