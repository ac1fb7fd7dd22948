/*
 * Draws the world boss's screen from the state that WorldBoss holds and keeps little more of its
 * own than the name of the figure on show. Taps go to WorldBoss, which sends the requests; the
 * replies come back as calls to update(), showBoost() and showCooldown(). The wait's timer and its
 * seconds belong to WorldBoss too, so update() stores the new wait there before it asks for the
 * count. The private drawing methods read bossInfo unchecked and rely on update() having found it.
 */
#include "features/challenges/worldboss/WordBossView.h"

#include <fmt/format.h>

#include "core/BackKey.h"
#include "core/Context.h"
#include "engine/Assets.h"
#include "features/challenges/worldboss/WorldBoss.h"
#include "features/challenges/worldboss/WorldBossTags.h"
#include "gui/Bar.h"
#include "gui/CheckBox.h"
#include "gui/ClickSound.h"
#include "gui/Ellipsis.h"
#include "gui/Gui.h"
#include "gui/Label.h"
#include "tables/AnimationPaths.h"
#include "tables/FigureFixes.h"
#include "tables/HeroTemplate.h"
#include "tables/Tables.h"
#include "widgets/AwardIcons.h"
#include "widgets/Decorations.h"
#include "widgets/Figures.h"

namespace challenges {
namespace {

namespace btag = bossTag;

constexpr auto kTransparent = "newSource/newSource/commonUIRes/alpha0.png";
// Rows for the other players. The own entry is drawn apart from these, beside the own rank.
constexpr int kRankRows = 5;
constexpr float kRowStep = 33, kDamageOffset = 123, kOwnRowOffset = 46;
// A long name shrinks, and is cut, to keep clear of the damage beside it.
constexpr float kNameWidth = kDamageOffset - 8;
constexpr float kFigureScale = 1.4f, kIconScale = 0.8f;

// Builds one ranking line with the name at its origin and the damage 123 to the right. The name
// gets 115 of that, which leaves a gap of 8.
gui::Ref<gui::Widget> rankRow(engine::Engine& engine, const proto::worldBoss::MemberHarmGPB& entry) {
    const auto row = engine.make<gui::Widget>();
    const auto name = gui::styled(engine, "boss.rankText").as<gui::Label>();
    name->setText(entry.name());
    gui::fitOrCut(*name, kNameWidth);
    const auto damage = gui::styled(engine, "boss.rankText").as<gui::Label>();
    damage->setText(std::to_string(entry.harm()));
    damage->setPosition(kDamageOffset, 0);
    row->addChild(name);
    row->addChild(damage);
    return row;
}

} // namespace

WordBossView::WordBossView(engine::Engine& engine, WorldBoss& boss)
    : Popup(engine, "newSource/WorldBossView.json"),
      m_boss(boss),
      m_cooldown(get<gui::Label>(btag::kCooldown)),
      m_caption(get(btag::kCooldownCaption)) {
    m_cooldown->setText("");
    m_caption->setVisible(false);
    bindButtons();
    // The choice lives in WorldBoss, so a newly built screen takes it from there.
    get<gui::CheckBox>(btag::kAutoClear)->setSelected(boss.checkBoxState);
    core::backTaps(*this, {get(btag::kClose)});
}

void WordBossView::exited() {
    Popup::exited();
    // The wait is counted again from the server's at the next opening.
    m_boss.m_scheduleID.disconnect();
    // Forgotten together with the screen's leaving, so that a later update would draw the figure
    // again even for the same name.
    m_pic.clear();
}

void WordBossView::bindButtons() {
    get(btag::kAttack)->onClick([this] { m_boss.attack(); });
    get(btag::kClearCooldown)->onClick([this] { m_boss.clearCooldown(); });
    get(btag::kDiamondBoost)->onClick([this] { m_boss.boost(1); });
    get(btag::kGoldBoost)->onClick([this] { m_boss.boost(2); });
    get<gui::CheckBox>(btag::kAutoClear)->onToggle([this](bool selected) {
        engine().service<gui::ClickSound>().due();
        m_boss.setAutoClear(selected);
    });
    get(btag::kClose)->onClick([this] { m_boss.close(); });
}

void WordBossView::update() {
    if (!m_boss.bossInfo) return;
    const auto& info = *m_boss.bossInfo;
    setTextOf(btag::kName, info.name());
    setTextOf(btag::kHitPoints, fmt::format("{}/{}", info.curhp(), info.maxhp()));
    // With a maximum of 0 the bar stays empty instead of dividing by zero. 250 of 1000 points give
    // 25.
    get<gui::Bar>(btag::kHitPointsBar)
        ->setPercent(info.maxhp() > 0 ? static_cast<float>(info.curhp()) * 100.f / static_cast<float>(info.maxhp())
                                      : 0.f);
    showBoost();
    showRanking();
    // A running countdown goes on from the new wait, which its next tick shows.
    m_boss.coolTime = info.cd();
    // Starting comes after the store above, because the first drawing of the wait reads coolTime.
    // A new wait of 0 needs no stop here: the next tick of a running count takes it to -1 and ends
    // it.
    if (info.cd() > 0) m_boss.startCooldown();
    showFigure();
    showAwards();
}

// Also called alone when a boost is granted, hence its own check for a known boss. An incharm of
// 10 shows as "+10%".
void WordBossView::showBoost() {
    setTextOf(btag::kBoost, fmt::format("+{}%", m_boss.bossInfo ? m_boss.bossInfo->incharm() : 0));
}

void WordBossView::showCooldown() {
    // Both conditions count. stopCooldown() disconnects the timer but may leave coolTime above 0,
    // and the text must go all the same.
    const bool counting = m_boss.m_scheduleID.connected() && m_boss.coolTime > 0;
    m_caption->setVisible(counting);
    m_cooldown->setText(counting ? fmt::format("{}秒", m_boss.coolTime) : "");
}

// Entry 0 of the list is the own line and goes under the rank label; the entries from 1 on fill
// the list of the others. Both are emptied before the check for an empty list, so old rows do not
// stay.
void WordBossView::showRanking() {
    const auto& harms = m_boss.bossInfo->memberharm();
    const auto others = get(btag::kRanking);
    others->removeAllChildren();
    const auto mine = get<gui::Label>(btag::kMyRank);
    mine->removeAllChildren();
    if (harms.empty()) return;
    const int myRank = m_boss.bossInfo->myrank();
    // A rank of 0 leaves the label blank, while the own line is still added.
    mine->setText(myRank == 0 ? "" : std::to_string(myRank));
    const auto own = rankRow(engine(), harms[0]);
    own->setPosition(kOwnRowOffset, 0);
    mine->addChild(own);
    // As many as the list has room for.
    for (int index = 1; index < std::min(harms.size(), kRankRows + 1); ++index) {
        const auto row = rankRow(engine(), harms[index]);
        // Entry 1 stands at 0, entry 2 at -33, and entry 5, the last that fits, at -132.
        row->setPosition(0, -kRowStep * static_cast<float>(index - 1));
        others->addChild(row);
    }
}

void WordBossView::showFigure() {
    const std::string& pic = m_boss.bossInfo->pic();
    // The same name is left alone, so a fresh reply does not restart the animation.
    if (pic.empty() || pic == m_pic) return;
    // Noted before the path is checked: a name without a figure clears the holder once and is not
    // looked up at the next update.
    m_pic = pic;
    const auto holder = get<gui::Image>(btag::kFigure);
    holder->setImage(kTransparent);
    holder->removeAllChildren();
    // The boss's figure goes by its name as sent; a name this build has no figure of shows none.
    const std::string path = tables::rolePath(pic);
    if (path.empty() || !m_boss.context.engine.assets().exists(path)) return;
    // Its display fixes scale and mirror the holder.
    const tables::FigureFixes& fixes = m_boss.context.tables.figureFixes();
    const float scale = fixes.generalScale(pic);
    // Only the horizontal scale changes sign. A fix of 0.8 with a flip gives -0.8 by 0.8.
    holder->setScale(fixes.generalFlip(pic) ? -scale : scale, scale);
    const auto figure = m_boss.context.engine.make<engine::Armature>(path);
    // Multiplies with the holder's scale, as the figure is its child: 0.8 there makes 1.12 here.
    figure->setScale(kFigureScale);
    // A looping movement goes on by itself; one that has ended starts again.
    figure->onMovementEnd([figure = figure.get()](engine::Armature::End end, auto) {
        if (end == engine::Armature::End::Complete) figure->play(widgets::GENERAL_ANIMATION_WAIT);
    });
    figure->play(widgets::GENERAL_ANIMATION_WAIT);
    holder->addChild(figure);
}

void WordBossView::showAwards() {
    core::Context& context = m_boss.context;
    for (int slot = 0; slot < btag::kAwardSlots; ++slot) {
        // The slots' tags follow one another, so the slot number is added to the first tag.
        // Emptying them first also clears slots that a shorter award list no longer fills.
        const auto holder = get<gui::Image>(btag::kFirstAward + slot);
        holder->setImage(kTransparent);
        holder->removeAllChildren();
    }
    const auto& items = m_boss.bossInfo->award().awarditems();
    // Anything that has no icon takes no slot.
    int filled = 0;
    // The next free slot is taken only once there is an icon, so a missing one leaves no gap
    // between its neighbours.
    const auto place = [&](gui::Ref<gui::Widget> icon) {
        if (!icon) return false;
        icon->setScale(kIconScale);
        get(btag::kFirstAward + filled++)->addChild(icon);
        return true;
    };
    // The last hero that got an icon; with several heroes, it alone gets the extra piece below.
    std::optional<tables::Award> lastHero;
    for (const auto& item : items) {
        if (filled == btag::kAwardSlots) break;
        const tables::Award award = widgets::toAward(item);
        if (award.type != proto::award::GENERAL) {
            place(widgets::getTipsIconCard(context, {award.type, award.subValue, 0}));
            continue;
        }
        // A negative id stands for the same hero.
        const tables::HeroTemplate* hero = context.tables.generalDataInfo().find(std::abs(award.subValue));
        // An unknown hero stops at the first test and takes no slot. The id noted is the table's
        // own, so -12 goes on as 12.
        if (hero && place(widgets::get_Hero_Icon(context, hero->headPic, hero->initstar, std::nullopt, 0))) {
            lastHero = tables::Award{award.type, hero->id, award.value};
        }
    }
    // A hero also shows as a piece whose tips tell about it.
    if (lastHero && filled < btag::kAwardSlots) {
        // Needs a slot left over: an item and a hero fill two, and the piece takes the third. With
        // four icons placed it is left out.
        place(widgets::getTipsIconCard(context, {lastHero->type, lastHero->subValue, 0}, true, true));
    }
}

} // namespace challenges
