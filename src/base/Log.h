#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace base {

/// Where the program says what it does. By default that is the console.
class Log {
public:
    enum class Level {
        Info,
        Warning, ///< The outside world misbehaved (a malformed reply, an unknown id) and we carried on.
        Error    ///< Our own fault (a failed callback, a missing asset, text or tag). Fails any test that meets it.
    };
    using Sink = std::function<void(Level, std::string_view line)>;

    Log();
    explicit Log(Sink sink) : m_sink(std::move(sink)) {}

    template <class... Args>
    void info(fmt::format_string<Args...> format, Args&&... args) const {
        write(Level::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    void warning(fmt::format_string<Args...> format, Args&&... args) const {
        write(Level::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    void error(fmt::format_string<Args...> format, Args&&... args) const {
        write(Level::Error, format, fmt::make_format_args(args...));
    }

private:
    void write(Level level, fmt::string_view format, fmt::format_args args) const;

    Sink m_sink;
};

} // namespace base
