/*
 * Parses the pair list on the first lookup into a vector sorted by a 64-bit key, then answers by
 * binary search. A new source drops the pairs, and the next lookup reads again.
 */
#include "engine/WordPairs.h"

#include "base/Utf8.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

std::uint64_t key(char32_t before, char32_t after) {
    // The first character fills the upper half, so a pair and its reverse get different keys.
    return std::uint64_t{before} << 32 | after;
}

} // namespace

void WordPairs::setSource(Source source) {
    m_source = std::move(source);
    m_isRead = false;
    m_pairs.clear();
}

int WordPairs::firmness(char32_t before, char32_t after) {
    if (!m_source) return 0;
    // Marked as read before the source is called, so even an empty text is asked for once.
    if (!std::exchange(m_isRead, true)) {
        const std::string text = m_source();
        for (std::string_view rest = text; !rest.empty();) {
            const std::size_t end = std::min(rest.find('\n'), rest.size());
            std::string_view line = rest.substr(0, end);
            rest.remove_prefix(std::min(end + 1, rest.size()));
            const char32_t first = line.empty() ? 0 : base::utf8::takeFirst(line);
            const char32_t second = line.empty() ? 0 : base::utf8::takeFirst(line);
            int firmness = 0;
            for (const char digit : line) {
                // Tested before the next digit is added, which rules out overflow: 12345 stands at
                // 1234 when the 5 drops the line.
                if (digit < '0' || digit > '9' || firmness >= 1000) {
                    firmness = 0;
                    break;
                }
                firmness = firmness * 10 + (digit - '0');
            }
            if (second != 0 && firmness > 0 && firmness < 1000) m_pairs.push_back({key(first, second), firmness});
        }
        std::ranges::sort(m_pairs, {}, &Pair::characters);
    }
    const auto found = std::ranges::lower_bound(m_pairs, key(before, after), {}, &Pair::characters);
    return found != m_pairs.end() && found->characters == key(before, after) ? found->firmness : 0;
}

} // namespace engine
