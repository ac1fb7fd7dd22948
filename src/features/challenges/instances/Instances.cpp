/*
 * Leads the player from the popup of two instances through the picker of a difficulty to the
 * battle and its result. Opening either window removes both old ones, and if data_ActiveInfo is
 * empty the list is requested and the window waits for the reply to wire or fill it. The popup
 * stores the chosen side, from which the picker takes its grades, attempts and cooldown. choose
 * then checks the attempt and asks for the battle, whose replies pass through m_prebattle to
 * m_battles, and the result updates the matching record.
 */
#include "features/challenges/instances/Instances.h"

#include <fmt/format.h>

#include "core/BackKey.h"
#include "core/Context.h"
#include "core/routes/Challenges.h"
#include "engine/Scene.h"
#include "features/battle/Battles.h"
#include "features/challenges/Countdown.h"
#include "features/challenges/DifficultyPicker.h"
#include "features/challenges/DifficultyTags.h"
#include "features/prebattle/Prebattle.h"
#include "gui/Gui.h"
#include "gui/Label.h"
#include "gui/WhileRunning.h"
#include "platform/Analytics.h"
#include "player/Player.h"
#include "protocol/transcode.pb.h"
#include "tables/ActivityInstances.h"
#include "tables/Tables.h"
#include "widgets/AwardIcons.h"
#include "widgets/GuideView.h"
#include "widgets/MyPanel.h"

namespace challenges {
namespace {

using namespace proto::activeEctype;
namespace code = proto::code;
using battle::Kind;
using namespace difficultyTag;

constexpr gui::Tag kLeftPicture{3}, kRightPicture{4}, kLeftStatus{495}, kRightStatus{496};
constexpr int kExhaustedText = 6003065, kCoolingText = 6003145;
constexpr int kLeftDropsText = 6003085, kRightDropsText = 6003086;
constexpr int kShownDrops = 3;
constexpr float kDropStep = 85;
/// From the preview's bottom-left corner.
constexpr gui::Vec2 kFirstDrop{100, 70};

// Whatever is not kLeft counts as the right side, here and in the helpers below, so callers must
// pass only kLeft or kRight.
const std::vector<tables::InstanceDifficulty>& levelsOf(const core::Context& context, int id) {
    const auto& settings = context.tables.activeConfig();
    return id == Instances::kLeft ? settings.left : settings.right;
}

const char* sideName(int id) {
    return id == Instances::kLeft ? "left" : "right";
}

int otherSide(int id) {
    return id == Instances::kLeft ? Instances::kRight : Instances::kLeft;
}

/// The cooldowns that follow a battle of each side.
constexpr int kLeftCooldown = 4, kRightCooldown = 8;

int cooldownId(int id) {
    return id == Instances::kLeft ? kLeftCooldown : kRightCooldown;
}

} // namespace

Instances::Instances(core::Context& context, player::Player& player, battle::Battles& battles,
                     prebattle::Prebattle& prebattle)
    : context(context), player(player), m_battles(battles), m_prebattle(prebattle) {
    context.navigator.on<core::route::ActivityInstances>([this] { openPopup(); });
    // This route brings no button tag, so the picker opens for the side chosen last, or the left
    // one if none has been chosen yet.
    context.navigator.on<core::route::InstanceDifficulty>([this] { openPicker(std::nullopt); });
    bindReplies();
    m_onLogout = context.session.loggedOut.connect([this] {
        m_popup.remove();
        m_picker.remove();
        // Emptying the list makes the next opening ask the server again instead of showing the
        // former player's records.
        data_ActiveInfo.clear();
        data_Active.reset();
    });
}

engine::Ref<gui::Root> Instances::popup() const {
    return gui::whileRunning(m_popup);
}

engine::Ref<widgets::MyPanel> Instances::picker() const {
    return gui::whileRunning(m_picker);
}

// The pointer leads into data_ActiveInfo, so it must not be kept past a reply that assigns the
// list or a logout that clears it.
const ActiveEctypeGPB* Instances::record(int id) const {
    // The server lists the left instance first and the right one second.
    const auto index = static_cast<std::size_t>(id - kLeft);
    // Id 1 gives index 0 and id 2 gives index 1. An id of 0 would wrap round to a huge index, fail
    // this test and give null.
    return index < data_ActiveInfo.size() ? &data_ActiveInfo[index] : nullptr;
}

double Instances::cooldownLeft(int id) const {
    return player.cooldowns.secondsLeft(cooldownId(id));
}

void Instances::bindReplies() {
    core::Socket& socket = context.socket;
    socket.bind<STCGetInfo>(code::ACTIVE_ECTYPE_GET_INFO, [this](const STCGetInfo& reply) {
        data_ActiveInfo.assign(reply.bgp().begin(), reply.bgp().end());
        // An open popup is built again, now wired, with its countdowns.
        if (popup()) return openPopup();
        // The picker is filled in place, since openPicker had built it and stopped short only for
        // want of this list.
        if (picker()) fillPicker();
    });
    socket.bind<STCBattleInfo>(code::ACTIVE_ECTYPE_BATTLE_INFO, [this](const STCBattleInfo& reply) {
        // Without a target there is nothing to prepare, as when a logout has cleared it before the
        // reply came.
        if (!data_Active) return;
        m_prebattle.open({.isFightType = Kind::PveActive,
                          .curLineType = kFormation,
                          .lineup = reply.lineup(),
                          .id = data_Active->id,
                          .difficulty = data_Active->difficulty});
    });
    socket.bind<STCAtack>(code::ACTIVE_ECTYPE_ATTACK, [this](const STCAtack& reply) {
        m_prebattle.closeFun();
        const int difficulty = data_Active ? data_Active->difficulty : 0;
        // With button tag 17 and difficulty 2 the level's suffixes are "_17" and "_difficulty_2".
        // Without a tag the first is a bare "_".
        const std::string button = monsterType ? std::to_string(*monsterType) : "";
        context.analytics.nameLevel("pveActive", "_" + button, fmt::format("_difficulty_{}", difficulty));
        if (context.analytics.useAnalytics) context.platform.analytics.levelBegin(context.analytics.levelName());
        // The end of the battle only triggers the showing of the result. The award itself comes in
        // a reply of its own, handled below.
        m_battles.start({.kind = Kind::PveActive, .record = reply.battle(), .onFinish = [this](bool won) {
                             m_prebattle.showResult(won);
                         }});
    });
    socket.bind<STCAtackResult>(code::ACTIVE_ECTYPE_ATACK_RESULT, [this](const STCAtackResult& reply) {
        context.analytics.setReason("活动副本");
        m_prebattle.receiveResult(reply.award());
        // The record is replaced where it stands, because record() finds a side by its position in
        // the list.
        for (auto& entry : data_ActiveInfo) {
            if (entry.id() == reply.bgp().id()) entry = reply.bgp();
        }
    });
}

void Instances::openPopup() {
    m_picker.remove();
    m_popup.remove();
    m_popup = context.engine.runningScene()->add<gui::Root>("newSource/ActiveInstance.json");
    m_popup->get("close")->onClick([this] { m_popup.remove(); });
    core::backTaps(*m_popup, {m_popup->get("close")});
    // The lineup is requested only when it is not there yet, so opening the popup again does not
    // ask for it twice.
    if (!player.formations.lineUp.contains(kFormation)) player.formations.CTSGetInitialLineup(kFormation);
    // Until the reply comes the popup can only be closed; its side buttons and pictures have no
    // handlers yet.
    if (data_ActiveInfo.empty()) return context.socket.send(code::ACTIVE_ECTYPE_GET_INFO, CTSGetInfo());
    wirePopup();
}

void Instances::wirePopup() {
    for (const int id : {kLeft, kRight}) wireSide(id);
    showStatus();
}

void Instances::wireSide(int id) {
    // The layout names its widgets by side, such as left_btn and left_image.
    const std::string name = sideName(id);
    const auto button = m_popup->get(name + "_btn");
    const auto picture = m_popup->get(name + "_image");
    // The side must be stored before openPicker, which may fill the picker from it at once. The
    // tag is read while wiring, as openPicker removes the popup.
    button->onClick([this, id, tag = button->tag()] {
        side = id;
        openPicker(tag);
    });
    // The preview lasts as long as the picture is held. A cancelled touch has to remove it as
    // well, or it would stay on the popup.
    picture->onTouch([this, id](gui::Phase phase, const gui::Sender&) {
        if (phase == gui::Phase::PushDown) showDrops(id, true);
        if (phase == gui::Phase::ReleaseUp || phase == gui::Phase::CancelUp) showDrops(id, false);
    });
    // One side at most is closed to the player: the left when it is closed, else the right when it is.
    const bool isOpen = !isClosed(id) || (id == kRight && isClosed(kLeft));
    // With both sides at state 0 the left button is shut and the right one stays open.
    button->setTouchable(isOpen);
    button->setGrey(!isOpen);
    picture->setGrey(!isOpen);
}

// State 0 means closed. A side without a record counts as not closed, and isExhausted treats it
// the same way.
bool Instances::isClosed(int id) const {
    const ActiveEctypeGPB* entry = record(id);
    return entry && entry->state() == 0;
}

bool Instances::isExhausted(int id) const {
    const ActiveEctypeGPB* entry = record(id);
    return entry && entry->count() == 0;
}

gui::Ref<gui::Label> Instances::statusLabel(int id) const {
    return m_popup->get<gui::Label>(id == kLeft ? kLeftStatus : kRightStatus);
}

void Instances::showStatus() {
    // A closed instance counts its own wait down while the other still has attempts.
    for (const int id : {kLeft, kRight}) {
        const auto label = statusLabel(id);
        label->setVisible(false);
        // A countdown needs three things: this side is closed, the other is not exhausted, and a
        // cooldown entry exists for this side.
        if (!isClosed(id) || isExhausted(otherSide(id)) || !player.cooldowns.getCDByKye(cooldownId(id))) continue;
        label->setVisible(true);
        // The time left is passed as a function and not as a number, so that it can be read anew
        // while the label counts.
        countDown(
            context, *m_popup, label, [this, id] { return cooldownLeft(id); }, [this] { showExhausted(); });
    }
    // This has to follow the loop, which hides both labels and would wipe out the text set here.
    showExhausted();
}

void Instances::showExhausted() {
    // Only the open side of a closed pair says that its attempts are used up; the left is looked at first.
    const int closed = isClosed(kLeft) ? kLeft : (isClosed(kRight) ? kRight : 0);
    // 0 stands for no closed side. If the right is closed and the left has count 0, closed is 2
    // and the text goes to the left label. If both are closed the left is taken as the closed one,
    // which matches the button that wireSide leaves open.
    if (closed == 0 || !isExhausted(otherSide(closed))) return;
    const auto label = statusLabel(otherSide(closed));
    label->setVisible(true);
    label->setText(context.texts.getbyKey(kExhaustedText));
}

void Instances::showDrops(int id, bool shown) {
    // The old preview goes first, so a second press does not stack another one, and a release
    // needs nothing more than this.
    if (const auto old = m_popup->find("drops")) old->removeFromParent();
    if (!shown) return;
    const auto preview = gui::load(context.engine, "newSource/ActiveInfo.json");
    preview->setName("drops");
    preview->setZ(11);
    preview->setTextOf("info_lbl", context.texts.getbyKey(id == kLeft ? kLeftDropsText : kRightDropsText));
    // Icon n is drop n of difficulty n.
    const auto& levels = levelsOf(context, id);
    for (int index = 0; index < std::min(kShownDrops, static_cast<int>(std::ssize(levels))); ++index) {
        const auto& drops = levels[index].drops;
        // A difficulty with too few drops leaves a gap. If the second has a single drop, the place
        // at x 185 stays empty while the third icon still stands at 270.
        if (index >= std::ssize(drops)) continue;
        const tables::Drop& drop = drops[index];
        const auto icon = widgets::getIconCard(context, {drop.type, drop.id, 1}, {.counted = false});
        if (!icon) continue;
        icon->setPosition(static_cast<float>(index) * kDropStep + kFirstDrop.x, kFirstDrop.y);
        preview->get("icons")->addChild(icon);
    }
    const auto picture = m_popup->get(id == kLeft ? kLeftPicture : kRightPicture);
    const gui::Vec2 touch = picture->touchStart();
    const gui::Size screen = context.engine.screenSize();
    // The preview moves to the left of the touch when there is no room on the right. On a screen
    // 960 wide a touch at 500 puts it at 700, and one at 600 puts it at 400.
    const float x = touch.x + 400 > screen.width ? touch.x - 200 : touch.x + 200;
    // On a screen 640 high a touch at 550 puts it at 430, one at 100 puts it at 220, and one at
    // 300 keeps its height.
    const float y = touch.y + 120 > screen.height ? touch.y - 120 : (touch.y - 120 < 0 ? touch.y + 120 : touch.y);
    preview->setPosition(x, y);
    m_popup->addChild(preview);
}

void Instances::openPicker(std::optional<int> button) {
    monsterType = button;
    m_popup.remove();
    m_picker.remove();
    // An award still pending from the last battle is applied before fillPicker reads the player's
    // grade.
    m_prebattle.applyPendingAward("活动副本");
    m_picker = context.engine.runningScene()->add<widgets::MyPanel>("newSource/HeroTrialChose.json");
    // Closing the picker leads back to the popup, and openPopup removes the picker itself.
    m_picker->setCloseFun([this] { context.navigator.go(core::route::ActivityInstances{}); });
    if (data_ActiveInfo.empty()) return context.socket.send(code::ACTIVE_ECTYPE_GET_INFO, CTSGetInfo());
    fillPicker();
}

void Instances::fillPicker() {
    const auto view = m_picker->curView();
    std::vector<int> grades;
    for (const tables::InstanceDifficulty& level : levelsOf(context, side)) grades.push_back(level.grade);
    difficulty::showRows(*view, player.member.grade, grades, [this](int tier) { choose(tier); });
    view->setTextOf(kCost, kStamina);
    // The attempts are the chosen instance's own, as the last result left them.
    const ActiveEctypeGPB* entry = record(side);
    // A side without a record shows 0 attempts, in line with choose, which turns it away.
    difficulty::showAttempts(context, *m_picker, *view, entry ? entry->count() : 0,
                             [this] { return cooldownLeft(side); });
}

void Instances::choose(int difficulty) {
    const ActiveEctypeGPB* entry = record(side);
    if (!entry || entry->count() <= 0) {
        return widgets::showGuideView(context, widgets::Shortage::Attempts, {m_picker});
    }
    // Exactly kStamina is enough: 6 passes and 5 does not.
    if (player.member.attackToken < kStamina) {
        return widgets::showGuideView(context, widgets::Shortage::Stamina, {m_picker});
    }
    if (cooldownLeft(side) > 0) return context.toasts.create(context.texts.getbyKey(kCoolingText));
    // The target must be set before the request, because the reply's handler does nothing without
    // it. The id is the record's own, not the side's number.
    data_Active = Target{entry->id(), difficulty};
    CTSBattleInfo request;
    request.set_id(entry->id());
    request.set_difficulty(difficulty);
    context.socket.send(code::ACTIVE_ECTYPE_BATTLE_INFO, request);
}

} // namespace challenges
