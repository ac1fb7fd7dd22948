#include "features/friends/ChallengeFriendsView.h"

#include "core/BackKey.h"
#include "core/Context.h"
#include "engine/Actions.h"
#include "features/friends/ChallengeFriendsTags.h"
#include "features/friends/Friends.h"
#include "gui/Gui.h"
#include "widgets/Decorations.h"
#include "widgets/LineupIcons.h"

namespace friends {
namespace {

namespace act = engine::act;
using namespace challenge::tag;

constexpr auto kStarsFont = "fonts/Num1.fnt";
/// The top-right corner of the icon, small enough to leave the face free: our digits at the middle of the icon
/// and at 0.8 hide the whole face.
constexpr gui::Vec2 kStarsPlace{24, 24};
constexpr int kStarsZ = 50;
constexpr float kStarsScale = 0.45f;

gui::Ref<gui::Widget> heroIcon(core::Context& context, const proto::battle::BattleGeneralGPB& hero) {
    const auto icon = widgets::lineupHeroIcon(context, hero);
    if (icon && hero.star() > 1) {
        const auto beyond = icon->add<gui::BitmapLabel>("+" + std::to_string(hero.star() - 1), kStarsFont);
        beyond->setName(kStarsBeyond);
        beyond->setPosition(kStarsPlace);
        beyond->setZ(kStarsZ);
        beyond->setScale(kStarsScale);
        beyond->run(act::forever(act::sequence(act::fadeIn(1), act::fadeOut(1))));
    }
    return icon;
}

/// One row centred on the holder; an entry without an icon keeps its place empty.
void placeRow(gui::Widget& holder, const std::vector<gui::Ref<gui::Widget>>& icons, float y) {
    const auto count = static_cast<float>(icons.size());
    for (std::size_t index = 0; index < icons.size(); ++index) {
        if (!icons[index]) continue;
        icons[index]->setScale(ChallengeFriendsView::kIconScale);
        icons[index]->setPosition(-ChallengeFriendsView::kIconStep / 2 * (count - 1) +
                                      ChallengeFriendsView::kIconStep * static_cast<float>(index),
                                  y);
        holder.addChild(icons[index]);
    }
}

} // namespace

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
    showFormation(record.lineupgpb());
    place();
}

void ChallengeFriendsView::showFormation(const proto::battle::BattleLineupGPB& lineup) {
    core::Context& context = m_friends.context;
    for (const auto& location : lineup.location()) m_heroIcons.push_back(heroIcon(context, location.battlegeneral()));
    for (const auto& card : lineup.skillcard()) m_cardIcons.push_back(widgets::lineupCardIcon(context, card));
    const auto holder = get(kFormation);
    placeRow(*holder, m_heroIcons, kHeroesY);
    placeRow(*holder, m_cardIcons, kCardsY);
}

void ChallengeFriendsView::screenResized(gui::Size before) {
    Root::screenResized(before);
    place();
}

void ChallengeFriendsView::place() {
    const gui::Size screen = engine().screenSize();
    layout()->setPosition(screen.width / 2 + kBesidePanel, screen.height / 2);
}

} // namespace friends
