/*
 * Prints the table's head when constructed and one row per figure after that, and remembers
 * whether every figure so far has met its limit.
 */
#pragma once

#include <fmt/format.h>

#include <string_view>

namespace bench {

/// Prints figures beside their targets, as the rows of a Markdown table.
class Report {
public:
    Report() { fmt::print("| what | measured | at most | | from |\n|---|---|---|---|---|\n"); }

    void add(std::string_view what, double figure, double limit, std::string_view unit, std::string_view from = {}) {
        // A figure equal to its limit is met, so a limit of 0 asks for none at all.
        const bool isMet = figure <= limit;
        m_allMet &= isMet;
        fmt::print("| {} | {:.3g}{} | {}{} | {} | {} |\n", what, figure, unit, limit, unit,
                   isMet ? "met" : "**missed**", from);
        // Shows each row at once, while later measurements still run.
        std::fflush(stdout);
    }

    void addRatio(std::string_view what, double milliseconds, double baseline, double limit) {
        // 30 ms against a baseline of 15 gives 2 x. The baseline must not be 0.
        add(what, milliseconds / baseline, limit, " x",
            fmt::format("{:.2f} ms against {:.2f}", milliseconds, baseline));
    }

    bool allMet() const { return m_allMet; }

private:
    // Once false, it stays false.
    bool m_allMet = true;
};

} // namespace bench
