/*
 * Sets up a running game with a hero-book helper tied to it, and gives tests short ways to reach
 * the heroes feature, count sent messages and count clicks.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/routes/Formation.h"
#include "core/routes/Heroes.h"
#include "devserver/account/Grant.h"
#include "devserver/state.pb.h"
#include "features/heroes/Heroes.h"
#include "features/heroes/HeroesGuide.h"
#include "features/heroes/book/HeroBookTags.h"
#include "features/heroes/book/HeroPageView.h"
#include "features/heroes/detail/HeroInfoTags.h"
#include "features/heroes/detail/HeroInfoView.h"
#include "gui/Bar.h"
#include "gui/Label.h"
#include "protocol/transcode.pb.h"
#include "support/Clicks.h"
#include "support/GameTest.h"
#include "support/HeroBooks.h"
#include "widgets/Cards.h"
#include "widgets/Decorations.h"

class HeroesTest : public support::GameTest {
protected:
    heroes::Heroes& heroes() { return books.heroes(); }
    /* A reference to the feature's live list; copy an entry before an action whose refresh would
       change it. */
    std::vector<player::HeroBookInfo>& list() { return heroes().heroBookInfoList; }
    long sent(int code) { return std::ranges::count(sentSinceLogin(), code); }
    int clicksOf(const std::function<void()>& act) { return support::clicksOf(*this, act); }

    support::HeroBooks books{*this};
};
