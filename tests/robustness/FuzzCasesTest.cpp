/*
 * Runs the fuzz targets as ordinary tests, on kept inputs and on very deep nesting. A target
 * reports a broken rule by throwing, so a case holds when nothing is thrown.
 */
#include <gmock/gmock.h>

#include "base/Package.h"
#include "robustness/FuzzTargets.h"

namespace fuzz {
namespace {

// Each name is also the folder under the cases directory that holds the inputs for that target.
const std::map<std::string, void (*)(std::string_view)> kTargets{{"frames", frames},
                                                                 {"storageText", storageText},
                                                                 {"updateManifest", updateManifest},
                                                                 {"accountReplies", accountReplies},
                                                                 {"chatLines", chatLines},
                                                                 {"mailText", mailText},
                                                                 {"guildNotice", guildNotice},
                                                                 {"playerNames", playerNames},
                                                                 {"giftCode", giftCode},
                                                                 {"auctionSearch", auctionSearch}};

TEST(FuzzCases, EveryKeptCaseHolds) {
    const base::SearchPath cases({base::package::root() / "tests/robustness/cases"});
    for (const auto& [name, target] : kTargets) {
        const auto files = cases.list(name);
        // Without this, a misspelt or empty folder would run no case and still pass.
        EXPECT_FALSE(files.empty()) << name;
        for (const std::string& file : files) EXPECT_NO_THROW(target(cases.read(file).value())) << file;
    }
}

// An exhausted stack ends the process and cannot be caught, so reaching the end of the loop is
// itself the check. The third input puts the nesting under two keys, for readers that look inside
// an object first.
TEST(FuzzCases, DeepNestingDoesNotExhaustTheStack) {
    constexpr std::size_t kDepth = 100'000;
    const std::string list = std::string(kDepth, '[') + std::string(kDepth, ']');
    const std::string table = std::string(kDepth, '{') + std::string(kDepth, '}');
    for (const std::string& input : {list, table, R"({"files":)" + list + R"(,"servers":)" + list + '}'}) {
        for (const auto& [name, target] : kTargets) EXPECT_NO_THROW(target(input)) << name;
    }
}

} // namespace
} // namespace fuzz
