/*
 * Gives the card tests a login with a first card of chosen growth and short ways to reach its
 * record, its book entry and the requests sent. Tests call logInWith first, since the other
 * helpers read the player or the feature that the login fills, and then drive the screens through
 * books.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/routes/City.h"
#include "core/routes/Formation.h"
#include "devserver/account/Holdings.h"
#include "devserver/state.pb.h"
#include "features/skillcards/SkillCards.h"
#include "features/skillcards/SkillCardsGuide.h"
#include "features/skillcards/book/SkillCardView.h"
#include "features/skillcards/book/SkillCardViewTags.h"
#include "features/skillcards/grade/SkillUpStairsView.h"
#include "features/skillcards/grade/SkillUpTags.h"
#include "features/skillcards/popup/SkillCardCompoudLayer.h"
#include "features/skillcards/popup/SkillCardTags.h"
#include "features/skillcards/star/SkillUpStarTags.h"
#include "features/skillcards/star/SkillUpStarView.h"
#include "gui/Bar.h"
#include "gui/Button.h"
#include "gui/Label.h"
#include "player/Player.h"
#include "protocol/transcode.pb.h"
#include "support/CardBooks.h"
#include "support/Clicks.h"
#include "support/GameTest.h"
#include "tables/SkillCard.h"
#include "tables/Tables.h"
#include "widgets/Cards.h"
#include "widgets/Decorations.h"

class SkillCardsTest : public support::GameTest {
protected:
    static constexpr int kCard = 501;       ///< The first card of every account.
    static constexpr int kMissing = 500027; ///< A card that accounts below level 40 lack.
    static constexpr int kAuctionHouse = 32;

    skillcards::SkillCards& cards() { return books.cards(); }
    // A reference to the feature's own list, not a snapshot: it changes when the book is rebuilt.
    std::vector<player::SkillCardBookInfo>& list() { return cards().heroBookInfoList; }
    long sent(int code) { return std::ranges::count(sentSinceLogin(), code); }
    int clicksOf(const std::function<void()>& act) { return support::clicksOf(*this, act); }
    const tables::SkillCard& kindOf(int templateId) { return tables().skillCardDataInfo().at(templateId); }

    /// An account whose first card is grown so, with stones and gold for every step.
    void logInWith(int level, int grade, int star, int patch = 0,
                   std::function<void(devserver::state::Account&)> more = {}) {
        // The lambda copies its arguments, so it stays valid however late the login runs it.
        logIn({.level = level, .edit = [=](devserver::state::Account& account) {
                   auto& card = *devserver::findArmingOfTemplate(account, kCard);
                   card.set_grade(grade);
                   card.set_star(star);
                   card.set_patch(patch);
                   auto& items = *account.mutable_items();
                   // Tests subtract prices from these exact amounts, so changing them changes the
                   // expected results.
                   items[10001] = items[10002] = 500;
                   account.mutable_member()->set_silvercoin(5'000'000);
                   // Runs last, so a test can override anything set above, such as the silver.
                   if (more) more(account);
               }});
    }
    // Copies share the template, so with several cards this is the first of them; without one,
    // front() has nothing to return.
    std::int64_t cardId() { return player().cards.skillCards().ofTemplate(kCard).front()->id; }
    player::ArmingPtr record(std::int64_t id) { return player().cards.skillCards().find(id); }

    support::CardBooks books{*this};
};
