#pragma once

#include <string_view>

/// The readers of outside bytes, each with what must hold for any input; they throw when it does not. scripts/fuzz
/// searches for such inputs, and the tests replay those kept in cases/<target>/.
namespace fuzz {

void frames(std::string_view input);
void storageText(std::string_view input);
void updateManifest(std::string_view input);
void accountReplies(std::string_view input);

// Other players' and the servers' text as the game shows it: the first byte chooses among the label styles.
void chatLines(std::string_view input);
void mailText(std::string_view input);
void guildNotice(std::string_view input);
void playerNames(std::string_view input);
/// The code typed, a zero byte, and the account endpoint's answer.
void giftCode(std::string_view input);
/// What is typed on the auction's pages: a name searched for, or a price.
void auctionSearch(std::string_view input);

} // namespace fuzz
