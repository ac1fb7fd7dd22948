/*
 * Lists the gallery's pages, opens one in a window or writes pictures of several. parse turns the
 * arguments into Options, run selects the pages by name, and show brings each up in a driver of
 * its own. A problem reported by any page makes the exit status a failure, but the remaining pages
 * are still shown.
 */
#include <fmt/format.h>

#include <filesystem>
#include <optional>
#include <span>

#include "Pages.h"
#include "base/Guarded.h"
#include "base/Text.h"

namespace {

constexpr auto kUsage = R"(usage: zarno-gallery                   lists the pages
       zarno-gallery PAGE              opens one in a window
       zarno-gallery --shots DIR [--width 960..1136] [PREFIX]
                                       writes a PNG of each page whose name starts so)";

struct Options {
    std::string page;
    std::filesystem::path shots;
    int width = static_cast<int>(engine::Engine::kMaxWidth);
};

std::optional<Options> parse(std::span<char*> arguments) {
    Options options;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string_view word = arguments[index];
        // An option that comes last without its value matches neither of the first two branches,
        // falls to the one for dashes and so brings up the usage.
        const bool hasValue = index + 1 < arguments.size();
        if (word == "--shots" && hasValue) {
            options.shots = arguments[++index];
        } else if (word == "--width" && hasValue) {
            // A word that is no number leaves the width as it was.
            options.width = static_cast<int>(base::parseInteger(arguments[++index]).value_or(options.width));
        } else if (word.starts_with('-')) {
            return std::nullopt;
        } else {
            options.page = word;
        }
    }
    return options;
}

/// False if anything went wrong on the way.
bool show(const gallery::Pages::value_type& page, const Options& options) {
    const auto& [name, bringUp] = page;
    bool clean = true;
    // Serves both the driver and the log below, so a line from either marks the page as failed.
    const auto report = [&](std::string_view line) {
        fmt::print(stderr, "{}: {}\n", page.first, line);
        clean = false;
    };
    support::Driver driver(report);
    driver.setScreenWidth(options.width);
    // A failure in the page ends here, so the window or the picture still shows how far it came.
    base::guarded(base::Log([&](auto, std::string_view line) { report(line); }), bringUp, driver);

    if (options.shots.empty()) {
        driver.engine().openWindow("Zarno: " + name);
        driver.engine().run();
    } else {
        driver.screenshot(options.shots / (name + ".png"));
    }
    return clean;
}

bool run(const Options& options) {
    const gallery::Pages pages = gallery::allPages();
    if (options.shots.empty() && options.page.empty()) {
        for (const auto& page : pages) fmt::print("{}\n", page.first);
        return true;
    }
    if (!options.shots.empty()) std::filesystem::create_directories(options.shots);

    int shown = 0;
    int failed = 0;
    for (const auto& page : pages) {
        // Without a directory the word must be the whole name. With one it is a prefix, and an
        // empty prefix takes every page.
        if (options.shots.empty() ? page.first != options.page : !page.first.starts_with(options.page)) continue;
        ++shown;
        failed += !show(page, options);
    }
    if (shown == 0) fmt::print(stderr, "there is no page \"{}\"\n", options.page);
    return shown > 0 && failed == 0;
}

} // namespace

int main(int argc, char** argv) {
    const auto options = parse({argv + 1, argv + argc});
    if (!options) fmt::print(stderr, "{}\n", kUsage);
    // Stays false if the arguments are wrong or run throws.
    bool succeeded = false;
    if (options) base::guarded(base::Log(), [&] { succeeded = run(*options); });
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
