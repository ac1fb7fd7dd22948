/*
 * Adds the gallery pages of the friends panel, from an empty list to a full one, along with the
 * recommendations, a friend's card, the duel and the adding of friends. openFriends sets the size
 * of the list at login and opens the panel. The duel page builds on the card page, so a change to
 * the card's steps changes both.
 */
#include "../Pages.h"
#include "core/routes/Social.h"
#include "devserver/Features.h"
#include "devserver/Server.h"
#include "features/friends/AddFriendTags.h"
#include "features/friends/ChallengeFriendsTags.h"
#include "features/friends/Friends.h"
#include "features/friends/FriendsTags.h"
#include "features/friends/FriendsView.h"
#include "features/prebattle/Tags.h"

namespace gallery {
namespace {

using support::Driver;

void openFriends(Driver& driver, int friends) {
    driver.logIn({.level = 20, .edit = [&driver, friends](devserver::state::Account& account) {
                      // A negative count keeps the account's friends as they are, while 0 goes on
                      // and empties the list.
                      if (friends < 0) return;
                      auto& population = driver.server().features().population;
                      auto& list = *account.mutable_friends();
                      // Clear resets every field of the message, so the flag and the count have to
                      // be set after it.
                      list.Clear();
                      list.set_isseeded(true);
                      list.set_strencount(10);
                      for (int index = 0; index < friends; ++index) {
                          auto& entry = *list.add_friends();
                          // Every sixth resident becomes a friend. For 30 friends the last index
                          // is 29 * 6 = 174, so the population must have at least 175 residents.
                          entry.set_accountid(population.residents()[index * 6].accountid());
                          // The two remainders mix the states of the rows: index 0 has strength to
                          // take, 1 has been sent some, 9 is both and 2 is neither.
                          entry.set_strength(index % 3 == 0 ? 1 : 0);
                          entry.set_sendstren(index % 4 == 1);
                      }
                  }});
    driver.context().navigator.go(core::route::Friends{});
    // The take markers blink in two seconds: shown whole.
    driver.wait(2);
}

void addFriendsPages(Pages& pages) {
    pages["friends-panel"] = [](Driver& driver) { openFriends(driver, -1); };
    pages["friends-empty"] = [](Driver& driver) { openFriends(driver, 0); };
    pages["friends-full"] = [](Driver& driver) { openFriends(driver, 30); };
    pages["friends-recommend"] = [](Driver& driver) {
        openFriends(driver, -1);
        driver.tap(friends::tag::kRecommend);
        driver.wait(1);
    };
    // The strongest friend's card: five heroes with their stars, and the cards.
    const auto openCard = [](Driver& driver) {
        openFriends(driver, 30);
        const auto& rows = driver.game().feature<friends::Friends>().panel()->rows();
        // Takes the first row, which exists because the list was filled with 30 friends.
        driver.tapNode(rows.front()->get(friends::tag::kHead));
        // The heroes' "+n" blink: caught at their brightest.
        driver.wait(3);
    };
    pages["friends-card"] = openCard;
    // openCard is captured by copy, since the page runs after this function has returned and its
    // locals are gone.
    pages["friends-duel"] = [openCard](Driver& driver) {
        openCard(driver);
        driver.tap(friends::challenge::tag::kChallenge);
        driver.waitFor(prebattle::tag::kAttack);
        driver.wait(1);
    };
    pages["friends-add"] = [](Driver& driver) {
        openFriends(driver, -1);
        driver.tap(friends::tag::kAdd);
        driver.wait(0.5);
    };
}

} // namespace

const PageFile friendsPages(addFriendsPages);

} // namespace gallery
