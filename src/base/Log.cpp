/*
 * Formats a message and hands the line to the sink, which by default is the console: Info to
 * stdout, the rest to stderr.
 */
#include "base/Log.h"

#include <cstdio>

namespace base {
namespace {

void printToConsole(Log::Level level, std::string_view line) {
    std::FILE* stream = level == Log::Level::Info ? stdout : stderr;
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fputc('\n', stream);
    // Flushed per line, so that a crash right afterwards does not swallow it.
    std::fflush(stream);
}

} // namespace

Log::Log() : m_sink(printToConsole) {}

void Log::write(Level level, fmt::string_view format, fmt::format_args args) const {
    m_sink(level, fmt::vformat(format, args));
}

} // namespace base
