/*
 * Runs the hero trials from the list of cards to the end of a fight. The route opens a popup with
 * a card for a table row; entering a trial opens a panel of tiers, and choosing one asks the
 * server for the battle's lineup. That reply opens the pre-battle screen, the attack reply starts
 * the battle, and the result updates the trial's record. The chosen row, type and tier are kept as
 * members, because later replies are handled by them. Records are held until logout and redraw
 * whatever window is open.
 */
#include "features/challenges/trials/HeroTrial.h"

#include <fmt/format.h>

#include "core/BackKey.h"
#include "core/ClockText.h"
#include "core/Context.h"
#include "core/routes/Challenges.h"
#include "engine/Scene.h"
#include "features/battle/Battles.h"
#include "features/challenges/DifficultyPicker.h"
#include "features/challenges/DifficultyTags.h"
#include "features/challenges/trials/TrialsTags.h"
#include "features/prebattle/Prebattle.h"
#include "gui/Gui.h"
#include "gui/Label.h"
#include "gui/ScrollView.h"
#include "gui/WhileRunning.h"
#include "platform/Analytics.h"
#include "player/Player.h"
#include "protocol/transcode.pb.h"
#include "tables/HeroTrial.h"
#include "tables/Table.h"
#include "tables/Tables.h"
#include "widgets/Cards.h"
#include "widgets/GuideView.h"
#include "widgets/MyPanel.h"
#include "widgets/TitlePlate.h"

namespace challenges {
namespace {

using namespace proto::trial;
namespace code = proto::code;
namespace ttag = trialTag;
namespace dtag = difficultyTag;
using battle::Kind;

constexpr int kTitleText = 6003090, kCoolingText = 6003145;
constexpr float kCardStep = 282, kCardLeft = 35, kCardsHeight = 480, kCardBottom = 6;
constexpr float kFigureScale = 0.7f;

// Links a card to its trial: buildCards sets this name, while redrawCards and startCountdown find
// the card by it. Types must therefore be distinct among the table rows.
std::string cardName(int trialType) {
    return fmt::format("HeroTrial_{}", trialType);
}

} // namespace

HeroTrial::HeroTrial(core::Context& context, player::Player& player, battle::Battles& battles,
                     prebattle::Prebattle& prebattle)
    : context(context), player(player), m_battles(battles), m_prebattle(prebattle) {
    context.navigator.on<core::route::HeroTrials>([this] { openPopup(); });
    bindReplies();
    // The trials' records are the account's; the trial and tier chosen last belong to the screen and stay.
    m_onLogout = context.session.loggedOut.connect([this] { reset(); });
}

// The reply handlers test this before drawing, since a reply may arrive when the window is closed.
engine::Ref<gui::Root> HeroTrial::popup() const {
    return gui::whileRunning(m_popup);
}

engine::Ref<widgets::MyPanel> HeroTrial::showChose() const {
    return gui::whileRunning(m_panel);
}

// Points into the record map, so it must not be kept across a logout or a new TRIAL_GET_INFO
// reply, both of which clear the map.
const TrialGPB* HeroTrial::record(int trialType) const {
    const auto found = m_heroTrial.find(trialType);
    return found == m_heroTrial.end() ? nullptr : &found->second;
}

// Concerns the trial opened last; the cards' countdowns ask by their own type instead.
double HeroTrial::cooldownLeft() const {
    return player.cooldowns.secondsLeft(type);
}

void HeroTrial::reset() {
    m_hint.remove();
    m_panel.remove();
    m_popup.remove();
    // An empty map also makes the next openPopup ask the server again.
    m_heroTrial.clear();
}

void HeroTrial::bindReplies() {
    core::Socket& socket = context.socket;
    socket.bind<STCGetInfo>(code::TRIAL_GET_INFO, [this](const STCGetInfo& reply) {
        // This reply replaces the whole set, whereas the result of a fight further down overwrites
        // a single record.
        m_heroTrial.clear();
        for (const TrialGPB& entry : reply.bgp()) m_heroTrial[entry.type()] = entry;
        if (popup()) redrawCards();
        if (showChose()) fillPanel();
    });
    socket.bind<STCBattleInfo>(code::TRIAL_BATTLE_INFO, [this](const STCBattleInfo& reply) {
        // Without a trial opened before, there is nothing to fight and the reply is dropped. The
        // type and tier passed on are the stored choice, not values from the reply.
        if (!info) return;
        m_prebattle.open({.isFightType = Kind::PveHeroTrial,
                          .curLineType = type,
                          .lineup = reply.lineup(),
                          .difficulty = difficulty});
    });
    socket.bind<STCAtack>(code::TRIAL_ATTACK, [this](const STCAtack& reply) {
        // Makes the next openPopup bring back the tier panel of the trial just fought.
        isFight = true;
        m_prebattle.closeFun();
        // The level is named before levelBegin, which reads that name. Trial 2 at tier 3 adds the
        // parts _2 and _difficulty_3.
        context.analytics.nameLevel("pveHeroTrial", fmt::format("_{}", type),
                                    fmt::format("_difficulty_{}", difficulty));
        if (context.analytics.useAnalytics) context.platform.analytics.levelBegin(context.analytics.levelName());
        m_battles.start({.kind = Kind::PveHeroTrial, .record = reply.battle(), .onFinish = [this](bool won) {
                             m_prebattle.showResult(won);
                         }});
    });
    socket.bind<STCAtackResult>(code::TRIAL_ATACK_RESULT, [this](const STCAtackResult& reply) {
        context.analytics.setReason("英雄试炼奖励");
        m_prebattle.receiveResult(reply.award());
        // A result without a record leaves the old one, and its attempt count, in place.
        if (reply.has_bgp()) m_heroTrial[reply.bgp().type()] = reply.bgp();
        if (popup()) redrawCards();
    });
}

void HeroTrial::openPopup() {
    // Windows from an earlier opening go first, so opening twice doesn't stack them.
    m_hint.remove();
    m_panel.remove();
    m_popup.remove();
    m_prebattle.applyPendingAward();
    m_popup = context.engine.runningScene()->add<gui::Root>("newSource/ActiveDiffInfo.json");
    m_popup->setTextOf(ttag::kTitle, context.texts.getbyKey(kTitleText));
    const auto close = m_popup->get(ttag::kClose);
    close->onClick([this] { m_popup.remove(); });
    core::backTaps(*m_popup, {close});
    buildCards();
    // Records already held are drawn straight away. Otherwise the cards stay closed until the
    // reply redraws them.
    if (m_heroTrial.empty()) {
        context.socket.send(code::TRIAL_GET_INFO, CTSGetInfo());
    } else {
        redrawCards();
    }
    // The flag is cleared even when no trial is stored. This comes last because openPanel hides
    // the title of the popup, which has to exist by then.
    if (std::exchange(isFight, false) && info) openPanel(*info);
}

void HeroTrial::buildCards() {
    const auto scroll = m_popup->get<gui::ScrollView>(ttag::kCards);
    const auto& rows = context.tables.heroTrialConfig();
    // A card takes 282 of width, so four need 1128. Fewer cards still fill the visible width.
    scroll->setContentSize(
        {std::max(scroll->size().width, kCardStep * static_cast<float>(std::ssize(rows))), kCardsHeight});
    int index = 0;
    for (const tables::HeroTrial& row : rows) {
        ++index;
        const auto card = gui::load(context.engine, "newSource/HeroTrialItem.json");
        card->setName(cardName(row.type));
        card->setTag(-index);
        // Placed by its lower left corner, which its centre lies from.
        card->setPosition(static_cast<float>(index - 1) * kCardStep + kCardLeft + card->size().width / 2,
                          kCardBottom + card->size().height / 2);
        card->setTextOf(ttag::kName, row.name);
        card->setTextOf(ttag::kDays, row.openMsg);
        card->setTextOf(ttag::kDrops, row.msg);
        const auto enter = card->get(ttag::kEnter);
        enter->setName(std::to_string(row.id));
        // Starts hidden and untouchable, so a trial can't be entered before its record has
        // arrived.
        enter->setVisible(false);
        enter->setTouchable(false);
        // The handler refers to the table row itself, and openPanel keeps its address in info, so
        // the rows must stay in place while the tables are in use.
        enter->onClick([this, &row] { openPanel(row); });
        if (const auto figure = widgets::createCardTemplate(context, widgets::CardFace{.pic = row.pic})) {
            if (const auto plate = figure->find(widgets::card::kLevelPlate)) plate->setVisible(false);
            if (const auto stars = figure->find(widgets::card::kStars)) stars->setVisible(false);
            figure->setTag(row.id);
            figure->setTouchable(true);
            figure->setScale(kFigureScale);
            // Pressing shows the hint, and lifting the finger or losing the touch takes it away.
            // The handler holds a plain pointer, so it doesn't keep its own figure alive.
            figure->onTouch([this, &row, figure = figure.get()](gui::Phase phase, const gui::Sender&) {
                if (phase == gui::Phase::PushDown) return showHint(row, *figure, true);
                if (phase == gui::Phase::ReleaseUp || phase == gui::Phase::CancelUp) showHint(row, *figure, false);
            });
            card->get(ttag::kFigure)->addChild(figure);
        }
        scroll->content()->addChild(card);
        // Needs the card to be in the scroll content already, since it looks the card up there by
        // name.
        startCountdown(row);
    }
}

void HeroTrial::redrawCards() {
    const auto cards = m_popup->get<gui::ScrollView>(ttag::kCards)->content();
    // Goes through the records, not the cards: a card without a record stays as built, and a
    // record without a card is skipped. State 1 means open.
    for (const auto& [trialType, entry] : m_heroTrial) {
        const auto card = cards->find(cardName(trialType));
        if (!card) continue;
        const bool isOpen = entry.state() == 1;
        const auto enter = card->get(ttag::kEnter);
        enter->setVisible(isOpen);
        enter->setTouchable(isOpen);
        card->setGrey(!isOpen);
    }
}

void HeroTrial::startCountdown(const tables::HeroTrial& row) {
    const auto card = m_popup->get<gui::ScrollView>(ttag::kCards)->content()->get(cardName(row.type));
    const auto label = card->get<gui::Label>(ttag::kCountdown);
    const auto tick = [this, label, trialType = row.type] {
        const TrialGPB* entry = record(trialType);
        const double left = player.cooldowns.secondsLeft(trialType);
        // Hidden when no attempts are left, even if the cooldown still runs, and when the time is
        // up. Without a record the time alone decides. The record is looked up anew on each tick
        // because replies replace it.
        const bool shown = !(entry && entry->count() == 0) && left > 0;
        label->setVisible(shown);
        if (shown) core::showClock(*label, true, left);
    };
    // The schedule is handed to the popup, whose label it updates.
    m_popup->keep(context.engine.scheduler().every(1, tick));
}

void HeroTrial::showHint(const tables::HeroTrial& row, const gui::Widget& figure, bool shown) {
    // Removing first serves both cases: it hides the bubble, or clears the old one so that two
    // never show together.
    m_hint.remove();
    if (!shown) return;
    m_hint = context.engine.runningScene()->add<gui::Root>("newSource/HeroTrialHint.json");
    const auto bubble = m_hint->get("bubble");
    // The figure sits inside a scrolled list, so its place is taken through world coordinates into
    // those of the hint.
    bubble->setPosition(m_hint->toLocal(figure.toWorld()));
    bubble->setTextOf("text", row.award_show);
}

void HeroTrial::openPanel(const tables::HeroTrial& row) {
    m_panel.remove();
    // Set before fillPanel, which reads the row and the type.
    info = &row;
    type = row.type;
    m_panel = context.engine.runningScene()->add<widgets::MyPanel>("newSource/HeroTrialChose.json");
    if (m_popup) widgets::hideTitleUnder(*m_popup, *m_panel);
    fillPanel();
    // The lineup is asked for just once per trial type, as long as it stays known.
    if (!player.formations.lineUp.contains(type)) player.formations.CTSGetInitialLineup(type);
}

void HeroTrial::fillPanel() {
    if (!info) return;
    const auto view = m_panel->curView();
    const TrialGPB* entry = record(type);
    // A missing record counts as no attempts, so a tap on a tier leads to the guide until the
    // records arrive and refill the panel.
    const int count = entry ? entry->count() : 0;
    difficulty::showRows(*view, player.member.grade, info->enterTheGrade, [this, hadAttempts = count != 0](int tier) {
        if (!hadAttempts) return widgets::showGuideView(context, widgets::Shortage::Attempts, {m_popup, m_panel});
        choose(tier);
    });
    view->setTextOf(dtag::kCost, info->attackToken);
    // The cooldown is passed as a function, so the time left can be read again later.
    difficulty::showAttempts(context, *m_panel, *view, count, [this] { return cooldownLeft(); });
}

// Refuses during the cooldown first, then when stamina falls short; having exactly the cost is
// enough. The tier is stored after both checks, so a refused tap doesn't change the one that the
// pre-battle screen will use.
void HeroTrial::choose(int tier) {
    if (cooldownLeft() > 0) return context.toasts.create(context.texts.getbyKey(kCoolingText));
    if (player.member.attackToken < info->attackToken) {
        return widgets::showGuideView(context, widgets::Shortage::Stamina, {m_popup, m_panel});
    }
    difficulty = tier;
    CTSBattleInfo request;
    request.set_type(type);
    request.set_difficulty(tier);
    context.socket.send(code::TRIAL_BATTLE_INFO, request);
}

} // namespace challenges
