#pragma once

#include <string_view>

/// The readers of outside bytes, each with what must hold for any input; they throw when it does not. scripts/fuzz
/// searches for such inputs, and the tests replay those kept in cases/<target>/.
namespace fuzz {

void frames(std::string_view input);
void storageText(std::string_view input);
void updateManifest(std::string_view input);
void accountReplies(std::string_view input);

} // namespace fuzz
