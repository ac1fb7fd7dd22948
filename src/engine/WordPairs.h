#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

/// Pairs of Chinese characters that stand together in a word, as 自己 and 经验, each with its firmness, for lines to
/// break elsewhere by preference. They are read from their text, one pair a line followed by its firmness as a whole
/// number, when first asked for; without one, none are known.
class WordPairs {
public:
    using Source = std::function<std::string()>;

    void setSource(Source source);
    bool isKnown() const { return static_cast<bool>(m_source); }
    /// 0 for a pair that is not known to stand together.
    int firmness(char32_t before, char32_t after);

private:
    struct Pair {
        std::uint64_t characters;
        int firmness;
    };

    Source m_source;
    bool m_isRead = false;
    std::vector<Pair> m_pairs; ///< By characters.
};

} // namespace engine
