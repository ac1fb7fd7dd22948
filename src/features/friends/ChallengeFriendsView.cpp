/*
 * Fills a friend's card once, from the record handed to the constructor, and passes its buttons'
 * clicks on to Friends. The card never changes its data afterwards; another friend gets a new
 * card. Only its position is worked out again, when the screen is resized.
 */
#include "features/friends/ChallengeFriendsView.h"

#include "core/BackKey.h"
#include "core/Context.h"
#include "features/friends/ChallengeFriendsTags.h"
#include "features/friends/Friends.h"
#include "gui/Gui.h"
#include "widgets/Decorations.h"
#include "widgets/LineupIcons.h"

namespace friends {

using namespace challenge::tag;

// The record is read only here. The click handlers copy the name, so they do not depend on the
// record living on.
ChallengeFriendsView::ChallengeFriendsView(engine::Engine& engine, Friends& friends,
                                           const proto::chat::FriendsGPB& record)
    : Root(engine, "newSource/challengeFriends.json"), m_friends(friends) {
    core::Context& context = friends.context;
    get(kExit)->onClick([this] { m_friends.closeChallenge(); });
    core::backTaps(*this, {get(kExit)});
    get(kChallenge)->onClick([this, name = record.friendname()] { m_friends.requestChallengeData(name); });
    get(kDelete)->onClick([this, name = record.friendname()] { m_friends.deleteFriend(name); });
    setTextOf(kName, record.friendname());
    setTextOf(kFightPower, record.ffightpower());
    setImageOf(kHead, widgets::getHeadPic(context, std::to_string(record.fheadpic())));
    setTextOf(kVip, record.fvipgrade());
    setTextOf(kRank, record.rank());
    m_icons = widgets::showFormation(context, *get(kFormation), record.lineupgpb(), kHeroesY, kCardsY,
                                     widgets::kPlayerCardLook);
    place();
}

void ChallengeFriendsView::screenResized(gui::Size before) {
    Root::screenResized(before);
    place();
}

// Measured from the screen's centre: on a screen 960 wide, x is 480 - 210 = 270.
void ChallengeFriendsView::place() {
    const gui::Size screen = engine().screenSize();
    layout()->setPosition(screen.width / 2 + kBesidePanel, screen.height / 2);
}

} // namespace friends
