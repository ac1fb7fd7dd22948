#include "features/friends/ChallengeFriendsView.h"

#include <cstdlib>

#include "core/BackKey.h"
#include "core/Context.h"
#include "engine/Actions.h"
#include "features/friends/ChallengeFriendsTags.h"
#include "features/friends/Friends.h"
#include "gui/Gui.h"
#include "tables/Award.h"
#include "tables/HeroTemplate.h"
#include "tables/SkillCard.h"
#include "tables/Tables.h"
#include "widgets/AwardIcons.h"
#include "widgets/Decorations.h"

namespace friends {
namespace {

namespace act = engine::act;
using namespace challenge::tag;

constexpr auto kStarsFont = "fonts/Num1.fnt";
constexpr gui::Vec2 kStarsPlace{0, 8};
constexpr int kStarsZ = 50;
constexpr float kStarsScale = 0.8f;

/// A whole one, without count or fragment mark.
gui::Ref<gui::Widget> wholeIcon(core::Context& context, tables::AwardType kind, int templateId) {
    return widgets::getIconCard(context, {kind, templateId, 0}, {.counted = false, .isWhole = true});
}

gui::Ref<gui::Widget> heroIcon(core::Context& context, const proto::battle::BattleGeneralGPB& hero) {
    // The enemy side of a record carries its heroes' ids negated.
    const int templateId = std::abs(hero.generalid());
    const tables::HeroTemplate* kind = context.tables.getGeneralDataByKey(templateId);
    if (!kind) return {};
    const auto icon = wholeIcon(context, proto::award::GENERAL, templateId);
    if (!icon) return {};
    widgets::add_Quality_Icon(*icon, context.tables.getGeneralUpQuarityDataInfoColorId(hero.soldiersgrade()));
    widgets::add_Star_Icon(*icon, kind->initstar);
    if (hero.star() > 1) {
        const auto beyond = icon->add<gui::BitmapLabel>("+" + std::to_string(hero.star() - 1), kStarsFont);
        beyond->setName(kStarsBeyond);
        beyond->setPosition(kStarsPlace);
        beyond->setZ(kStarsZ);
        beyond->setScale(kStarsScale);
        beyond->run(act::forever(act::sequence(act::fadeIn(1), act::fadeOut(1))));
    }
    return icon;
}

gui::Ref<gui::Widget> cardIcon(core::Context& context, const proto::battle::BattleSkillCard& card) {
    const tables::SkillCard* kind = context.tables.getSkillCardDataByKey(card.cardid());
    if (!kind) return {};
    const auto icon = wholeIcon(context, proto::award::SKILLCARD, card.cardid());
    if (!icon) return {};
    // The frame of the grade itself.
    widgets::add_Quality_Icon(*icon, card.grade() - 1);
    widgets::add_Star_Icon(*icon, kind->initstar);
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
    for (const auto& card : lineup.skillcard()) m_cardIcons.push_back(cardIcon(context, card));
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
