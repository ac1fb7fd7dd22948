#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "gui/ScrollView.h"
#include "support/Driver.h"

namespace support {

/// A screen of the city's features, with its list at the largest the game allows, or at a multiple of that.
struct ScreenCase {
    std::string_view name;
    /// Logs in to an account whose lists hold `times` times their most; the game caps some, whatever the record holds.
    void (*logIn)(Driver& driver, int times);
    /// Asks for the screen from the city.
    void (*open)(Driver& driver);
    /// Whether `logIn` can fill its list beyond the most the game allows; else the tables or a cap fix its length.
    bool grows = false;
};

/// Every screen that a player opens from the city with a list to fill. A new screen is one line here; the benchmark
/// and the allocation test read it.
std::span<const ScreenCase> screenCases();

/// Screens with a countdown that runs for an hour from the login, longer than any count of frames: the online gift's
/// in the city behind, and the screen's own where it has one.
std::span<const ScreenCase> countdownCases();
/// The city's online gift counts down for an hour from the login.
void logInWithOnlineGiftWaiting(Driver& driver);

/// Beyond this many unworn pieces the bag warns that it is full.
constexpr int kFullBag = 800;

/// Every item, 99 of each, and that many unworn pieces.
void fillBag(const tables::Tables& tables, devserver::state::Account& account, int pieces);

/// That many composed copies of every card that players may hold, logged in.
void addEveryCard(Driver& driver, int copies);
/// Mails to the account that is logged in, arrived.
void deliverMails(Driver& driver, int mails);
/// Lines of a resident in the world channel, arrived.
void sayInWorldChat(Driver& driver, int lines);
/// Lines of a resident to the player alone, arrived; returns the resident's name.
std::string sayPrivately(Driver& driver, int lines);
/// Replaces the friends of the account that is logged in by that many residents, from all levels; the list comes
/// when the friends panel asks for it.
void fillFriendList(Driver& driver, std::size_t friends);
/// Makes the account, before its login, the president of the strongest guild, filled to the most members that a
/// guild may have.
void makePresident(Driver& driver, devserver::state::Account& account);

/// Opens the screen and lets it arrive. Throws when nothing new stands on the scene.
void openScreen(Driver& driver, const ScreenCase& screen);

/// For the names of the tests' cases.
void PrintTo(const ScreenCase& screen, std::ostream* out);

/// The scroll view that has the most content out of sight, on the scene as the player sees it; empty when none does.
engine::Ref<gui::ScrollView> longestList(Driver& driver);

/// Places the list where a slow drag would have it at that frame: from one end to the other and back within
/// `framesPerSweep` frames.
void scrollTo(gui::ScrollView& list, int frame, int framesPerSweep);

} // namespace support
