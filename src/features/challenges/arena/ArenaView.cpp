/*
 * Fills the arena screen from what `Arena` holds and turns taps into calls on `Arena` or changes
 * of route. The constructor binds the buttons and draws everything once, so `data_PvpInfo` has to
 * be there before the view is made; `entered` adds music, pending awards and popups. Refreshing
 * and challenging pass two gates, `reset` and then `clearCd`, and either may put up a prompt and
 * stop the action. The countdown and the second gate share `m_cd`.
 */
#include "features/challenges/arena/ArenaView.h"

#include <cmath>

#include "core/BackKey.h"
#include "core/ClockText.h"
#include "core/Context.h"
#include "core/routes/Challenges.h"
#include "core/routes/City.h"
#include "core/routes/Formation.h"
#include "core/routes/Inventory.h"
#include "features/activities/achievements/AchievementTips.h"
#include "features/challenges/arena/Arena.h"
#include "features/challenges/arena/ArenaPanels.h"
#include "features/challenges/arena/ArenaTags.h"
#include "features/prebattle/Prebattle.h"
#include "player/HeroStats.h"
#include "player/Player.h"
#include "tables/ArenaSettings.h"
#include "tables/HeroTemplate.h"
#include "tables/Tables.h"
#include "widgets/Decorations.h"
#include "widgets/GuideView.h"
#include "widgets/rows/ArenaRows.h"

namespace challenges {
namespace {

constexpr int kResetText = 6003151, kRefreshText = 6003144, kClearText = 6003143, kResetQuestion = 6003127;
constexpr int kSpend = 5000025, kDiamonds = 1000023, kClearChallenge = 5000074, kQuestionMark = 5000075,
              kClearNote = 5000076, kAfter = 4000730;
constexpr int kArenaStore = 2, kStoreTitle = 1000204, kStoreTitleEnd = 5000073;
// `kHeads` has to match the run of head tags. `kMostChallenges` is only printed after the slash;
// no gate here compares with it.
constexpr int kHeads = 5, kMostChallenges = 10;
constexpr float kHeadScale = 0.78f;
constexpr auto kMusic = "music/mainSceneMusic.mp3";
// The price is part of this wording and is not read from a table, so a new price needs a new text.
constexpr auto kRefreshQuestion = "消耗10钻石换一批玩家挑战？";
constexpr auto kAwardReason = "竞技场";

/// The challenges left today; both counts come from outside, so their sum is taken wide.
std::int64_t challengesLeft(const proto::pvp::STCGetPvpInfo& info) {
    return std::int64_t{info.cont()} + info.buycont();
}

} // namespace

ArenaView::ArenaView(engine::Engine& engine, Arena& arena, prebattle::Prebattle& prebattle)
    : Root(engine, "newSource/ArenaView.json"),
      m_arena(arena),
      m_prebattle(prebattle),
      m_cooldownTime(get<gui::Label>(tag::kCooldownTime)),
      m_after(arena.context.texts.getbyKey(kAfter)) {
    bindButtons();
    fullMyGeneralList();
    fullOPP();
    fullMyInfo();
    fullCD();
}

// The handlers outlive this call. `context` is itself a reference, so capturing it by reference
// ties them to the context object, not to the local name.
void ArenaView::bindButtons() {
    core::Context& context = m_arena.context;
    get(tag::kBack)->onClick([&context] { context.navigator.go(core::route::City{}); });
    core::backTaps(*this, {get(tag::kBack)});
    get(tag::kFormation)->onClick([&context] {
        context.navigator.go(core::route::Formation{.type = kArenaFormation});
    });
    get(tag::kStore)->onClick([this] { openStore(); });
    get(tag::kRules)->onClick([this] { m_arena.openRules(); });
    get(tag::kRanking)->onClick([this] { m_arena.Leaderboard(); });
    get(tag::kRecords)->onClick([this] { m_arena.BattleRecord(); });
    get(tag::kRefresh)->onClick([this] { changeOpp(); });
    // Counts from 1, as the number goes on to `Arena::choose` unchanged; it is captured by value
    // so that each button keeps its own.
    for (int index = 1; index <= Arena::kOpponents; ++index) {
        get(tag::kFirstChallenge + (index - 1))->onClick([this, index] { OppAttack(index); });
    }
}

// The balance is passed as a function, so each call reads `integral` as it is then, not as it was
// at the tap.
void ArenaView::openStore() {
    m_arena.context.navigator.go(core::route::Store{.kind = kArenaStore,
                                                    .titleTexts = {kStoreTitle, kStoreTitleEnd},
                                                    .currency = [this] { return m_arena.player.member.integral; },
                                                    .currencyAward = proto::award::INTEGRAL});
}

void ArenaView::entered() {
    Root::entered();
    core::Context& context = m_arena.context;
    keep(context.guide.addGate([this](bool open) { setTouchGateOpen(open); }));
    context.sound.playBgMusic(kMusic);
    m_prebattle.applyPendingAward(kAwardReason);
    m_arena.rankUp = IsShowArenaUpView(m_arena);
    // The flag is cleared as it is read, so the records open once and not again at each later
    // entry.
    if (std::exchange(m_arena.isShow, false)) m_arena.BattleRecord();
    if (!m_arena.tips.queued().empty()) m_arena.tips.showTips();
    if (!context.guide.isFindWidget) context.guide.continueGuide();
    updateRedSpot();
}

// The timer's callback holds `this` and writes to the widgets, so the ticking ends before the view
// leaves.
void ArenaView::exited() {
    m_countdown.disconnect();
    Root::exited();
}

// The holders are emptied first, so a second run leaves no old heads behind. With three heroes
// placed, slots 0 to 2 are filled and the last two stay empty.
void ArenaView::fullMyGeneralList() {
    core::Context& context = m_arena.context;
    for (int slot = 0; slot < kHeads; ++slot) get(tag::kFirstHead + slot)->removeAllChildren();
    const auto heroes = m_arena.player.formations.placedHeroes(kArenaFormation);
    for (int slot = 0; slot < kHeads && slot < std::ssize(heroes); ++slot) {
        const player::PlayerGeneralCard& hero = *heroes[slot];
        const tables::HeroTemplate* kind = context.tables.getGeneralDataByKey(hero.templateId);
        // A hero without a template leaves its slot empty but is still in the list handed to the
        // fighting force below.
        if (!kind) continue;
        const auto head = widgets::get_Hero_Icon(context, kind->headPic, kind->initstar, hero.grade,
                                                 context.tables.getGeneralUpQuarityDataInfoColorId(hero.soldiersGrade));
        const auto holder = get(tag::kFirstHead + slot);
        head->setScale(kHeadScale);
        holder->addChild(head);
    }
    setTextOf(tag::kFightingForce, player::getTableGeneralFightingForce(m_arena.player, heroes));
}

// Places count from 0 here and from 1 in `OppAttack`: `data_curOps[0]` stands with the button that
// sends 1.
void ArenaView::fullOPP() {
    core::Context& context = m_arena.context;
    for (int index = 0; index < Arena::kOpponents; ++index) {
        const auto slot = get(tag::kFirstOpponent + index);
        slot->removeAllChildren();
        // Fewer opponents leave the places after them empty; their challenge buttons send nothing.
        if (index < std::ssize(m_arena.data_curOps))
            slot->addChild(widgets::createItem6(context, &m_arena.data_curOps[index]));
    }
}

void ArenaView::fullMyInfo() {
    const auto& info = *m_arena.data_PvpInfo;
    setTextOf(tag::kLevel, m_arena.player.member.grade);
    setTextOf(tag::kRank, info.rank());
    // The sum is not capped: 8 and 5 bought read 13/10.
    setTextOf(tag::kChallenges, std::to_string(challengesLeft(info)) + "/" + std::to_string(kMostChallenges));
}

void ArenaView::fullCD() {
    core::Context& context = m_arena.context;
    const auto& info = *m_arena.data_PvpInfo;
    get(tag::kCooldownStrip)->setVisible(false);
    get(tag::kCooldownUnused)->setVisible(false);
    if (info.reshcount() > 0) setTextOf(tag::kRefresh, context.texts.getbyKey(kResetText));
    // With no challenges left the cooldown is not looked at, just as `reset` comes before
    // `clearCd` at a tap.
    if (challengesLeft(info) == 0) return;
    setTextOf(tag::kRefresh, context.texts.getbyKey(kRefreshText));
    const auto cooldown = m_arena.player.cooldowns.getCDByKye(player::Cooldowns::kArena);
    if (!cooldown) return;
    m_cd = m_arena.player.cooldowns.secondsLeft(player::Cooldowns::kArena);
    if (!cooldown->isOverflow || m_cd <= 0) return;
    get(tag::kCooldownStrip)->setVisible(true);
    setTextOf(tag::kCooldownPrice, cooldown->price);
    showCountdown();
    setTextOf(tag::kRefresh, context.texts.getbyKey(kClearText));
    m_countdown = engine().scheduler().every(1, [this] { tick(); });
}

void ArenaView::showCountdown() {
    core::showClock(*m_cooldownTime, true, m_cd, m_after);
}

// Draws first and subtracts after. From 3 seconds, `fullCD` draws 3 at once, the ticks draw 3, 2
// and 1, and the third one ends the countdown.
void ArenaView::tick() {
    showCountdown();
    m_cd -= 1;
    if (m_cd > 0) return;
    m_countdown.disconnect();
    get(tag::kCooldownStrip)->setVisible(false);
    setTextOf(tag::kRefresh, m_arena.context.texts.getbyKey(kRefreshText));
}

void ArenaView::updateRedSpot() {
    // The badge is made once and then only shown or hidden, so repeated calls do not stack badges.
    if (!m_storeBadge) m_storeBadge = widgets::createRedSpot(*get(tag::kStore));
    m_storeBadge->setVisible(m_arena.isStoreRefreshed());
}

// True means that a prompt or guide is up and the caller must stop; the reset itself is sent
// later, from the prompt's callback.
bool ArenaView::reset() {
    core::Context& context = m_arena.context;
    const auto& info = *m_arena.data_PvpInfo;
    if (challengesLeft(info) > 0) return false;
    if (info.reshcount() <= 0) {
        widgets::showGuideView(context, widgets::Shortage::Attempts);
        return true;
    }
    const int price = context.tables.arenaConfig().resetPrice(m_arena.player.member.vipGrad, info.reshcount());
    context.alerts.showOkTipsView(context.texts.format(kResetQuestion, price, info.reshcount()), {}, [this, price] {
        // Diamonds are counted when the player agrees, as the balance may have changed since the
        // question opened; `price` is still the one shown.
        if (m_arena.player.member.getDiamond() < price)
            return widgets::showGuideView(m_arena.context, widgets::Shortage::Diamonds);
        m_arena.resetCount();
    });
    return true;
}

bool ArenaView::clearCd() {
    core::Context& context = m_arena.context;
    const auto cooldown = m_arena.player.cooldowns.getCDByKye(player::Cooldowns::kArena);
    if (!cooldown) return false;
    m_cd = m_arena.player.cooldowns.secondsLeft(player::Cooldowns::kArena);
    if (!cooldown->isOverflow || m_cd <= 0) return false;
    // Each minute begun is charged in full: at a price of 5, 61 seconds round up to 2 minutes and
    // cost 10, while 60 seconds cost 5. `m_cd` is above zero here, so at least one minute is paid.
    const auto price = cooldown->price * static_cast<int>(std::ceil(m_cd / 60));
    const auto text = [&](int id) { return context.texts.getbyKey(id); };
    std::string question = text(kSpend) + std::to_string(price) + text(kDiamonds) + text(kClearChallenge) + "CD" +
                           text(kQuestionMark) + "\n" + text(kClearNote);
    context.alerts.showOkTipsView(std::move(question), {},
                                  [this] { m_arena.player.cooldowns.sendCTSClearMemberCd(player::Cooldowns::kArena); });
    return true;
}

void ArenaView::changeOpp() {
    // `||` stops at the first gate that blocks, so one tap does not open both prompts.
    if (reset() || clearCd()) return;
    m_arena.context.alerts.showOkTipsView(kRefreshQuestion, {}, [this] { m_arena.refreshOpponents(); });
}

void ArenaView::OppAttack(int index) {
    if (reset() || clearCd()) return;
    m_arena.choose(index);
}

} // namespace challenges
