/*
 * Runs a measurement in a forked child and brings its result back through a pipe as raw bytes, and
 * reads the resident memory of the calling process from /proc.
 */
#include "Process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "base/Failure.h"
#include "base/Guarded.h"
#include "base/Log.h"

namespace bench {

double residentMegabytes() {
    double allPages = 0;
    double residentPages = 0;
    // Both values are in pages: 256 pages of 4096 bytes make 1 MB.
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void fillInChild(void* result, std::size_t size, const std::function<void()>& fill) {
    int ends[2];
    if (pipe(ends) != 0) throw base::Failure("cannot make a pipe");
    const auto [readEnd, writeEnd] = ends;
    // Otherwise the child would inherit a copy of the rows still buffered and could print them
    // again.
    std::fflush(stdout);
    const pid_t child = fork();
    // _exit leaves the child without running the exit handlers it inherited from the parent.
    if (child == 0) _exit(base::guarded(base::Log(), fill) && write(writeEnd, result, size) > 0 ? 0 : 1);

    // While the parent kept this end open, read would wait forever for a child that died without
    // writing.
    close(writeEnd);
    const bool arrived = read(readEnd, result, size) == static_cast<ssize_t>(size);
    close(readEnd);
    if (child > 0) waitpid(child, nullptr, 0);
    if (!arrived) throw base::Failure("a measurement failed");
}

} // namespace bench
