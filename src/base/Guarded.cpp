#include "base/Guarded.h"

#include "base/Failure.h"

namespace base {

void reportFailure(const Log& log, const std::exception& failure) {
    // A library's exception does not know where it was thrown; the way to the boundary is the next best thing.
    const auto* ours = dynamic_cast<const Failure*>(&failure);
    const std::string traceback = ours ? ours->traceback() : Failure(failure.what()).traceback();
    log.error("{0}\nERROR: {1}\n\n{2}\n{0}", std::string(40, '-'), failure.what(), traceback);
}

} // namespace base
