/*
 * Passes each input from libFuzzer, as characters, to the chosen target.
 */
#include <cstddef>
#include <cstdint>

#include "robustness/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ZARNO_FUZZ_TARGET({reinterpret_cast<const char*>(data), size});
    return 0;
}
