/*
 * Walks the words once from left to right, overwriting a set of defaults, so the last of a
 * repeated option wins. The first mistake throws std::invalid_argument and no arguments are
 * returned.
 */
#include "devserver/shell/Arguments.h"

#include <fmt/core.h>

#include <ctime>
#include <limits>
#include <stdexcept>

#include "base/Package.h"
#include "base/Text.h"

namespace devserver {
namespace {

constexpr int kMaxPort = 65535;

// Accepts 1 up to and including `highest`: as a port, 65535 passes, while 0 and 65536 throw. The
// range is checked before the cast, so the value always fits an int.
int number(const std::string& option, const std::string& text, int highest = std::numeric_limits<int>::max()) {
    const auto value = base::parseInteger(text);
    if (!value || *value < 1 || *value > highest) {
        throw std::invalid_argument(fmt::format("{} cannot be \"{}\"", option, text));
    }
    return static_cast<int>(*value);
}

} // namespace

Arguments Arguments::parse(std::span<const std::string> words) {
    Arguments arguments{.options = {.seed = static_cast<std::uint64_t>(std::time(nullptr))},
                        .stateFile = base::package::root() / "build/devserver.state"};
    for (auto word = words.begin(); word != words.end(); ++word) {
        const std::string& option = *word;
        // Moves the loop's own iterator, so that the value is not read as an option next. `option`
        // still refers to the earlier word, which the messages need. Whatever follows is taken as
        // the value: "--state --help" names a file "--help", while "--state" as the last word
        // throws.
        const auto value = [&]() -> const std::string& {
            if (++word == words.end()) throw std::invalid_argument(option + " needs a value");
            return *word;
        };
        // clang-format off
        if (option == "--level") arguments.options.startLevel = number(option, value());
        else if (option == "--state") arguments.stateFile = value();
        else if (option == "--seed") arguments.options.seed = number(option, value());
        else if (option == "--http-port") arguments.options.httpPort = number(option, value(), kMaxPort);
        else if (option == "--game-port") arguments.options.gamePort = number(option, value(), kMaxPort);
        else if (option == "--outdated") arguments.outdatedAddress = value();
        else if (option == "--update") arguments.updateFolder = value();
        else if (option == "--corrupt") arguments.corruptUpdate = true;
        else if (option == "--developer") arguments.options.developerCommands = true;
        else if (option == "--help") arguments.help = true;
        else throw std::invalid_argument("unknown option " + option);
        // clang-format on
    }
    return arguments;
}

} // namespace devserver
