/*
 * Plays the end of a battle as a chain of animations, in which the end of one step starts the
 * next. The constructor fills the screen for a win or a loss, turns the buttons off and starts a
 * fanfare; when its movement ends, the panel opens and the buttons fade in and wake. A victory
 * shows its award at once and the heroes' gains after the fanfare, while a loss lets its banner
 * fade before the panel appears. Leaving goes through the callbacks in Calls, and exit handlers
 * give back the music and the banner's armature file.
 */
#include "features/prebattle/result/BattleResult.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/BackKey.h"
#include "core/Context.h"
#include "engine/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "gui/Gui.h"
#include "tables/MusicConfig.h"
#include "widgets/AwardIcons.h"

namespace prebattle {
namespace {

namespace act = engine::act;
using core::route::CityEntry;
using engine::Armature;

constexpr std::pair<gui::Tag, CityEntry> kShortcuts[]{{{40006}, CityEntry::HeroBookAfterBattle},
                                                      {{40007}, CityEntry::FormationAfterBattle},
                                                      {{40008}, CityEntry::HeroBookAfterBattle}};

constexpr const char* kWinPath = "newSource/newSource/figthingResult/win/zhandoushengli.ExportJson";
constexpr const char* kLosePath = "newSource/newSource/figthingResult/lose/lose.ExportJson";
constexpr int kEntrance = 1;
constexpr int kAfterEntrance = 2;

constexpr float kFanfareDelay = 0.5f;
constexpr float kRiseTime = 0.5f;
constexpr float kRise = 270;
constexpr float kHalfTurnTime = 3;
constexpr float kRadianceFade = 0.1f;
constexpr float kLoseTime = 1;
constexpr float kLoseFade = 0.8f;
constexpr float kPanelTime = 0.25f;
constexpr float kPanelStartScale = 0.8f;
constexpr float kButtonFade = 1;
constexpr float kNextFrame = 1e-3f; ///< Any wait ends in a later frame.
constexpr float kIconStep = 90;
constexpr float kRowHeight = 100;
constexpr float kIconY = 45;
constexpr float kHeroRowWidth = 650;
constexpr float kHeroRowStart = -330;
constexpr float kHeroRowY = 2;

} // namespace

BattleResult::BattleResult(engine::Engine& engine, core::Context& context, Outcome outcome, Calls calls)
    : Root(engine, "newSource/FightResult.json"),
      m_context(context),
      m_outcome(std::move(outcome)),
      m_calls(std::move(calls)) {
    get("main_UI")->setVisible(m_outcome.isWin);
    get("main_UI_2")->setVisible(!m_outcome.isWin);
    // The way out makes its own sound, if any.
    get(kOk)->onTap(m_calls.ok);
    core::backTaps(*this, {get(kOk)});
    // The entry is copied into the handler, because a tap comes long after this loop has ended.
    for (const auto& [tag, entry] : kShortcuts) get(tag)->onClick([this, to = entry] { m_calls.shortcut(to); });
    // Off until wakeButtons, so that a tap cannot leave before the fanfare has ended and a
    // victory's gains have been taken.
    setButtonsTouchable(false);

    silenceMusic();
    const tables::MusicConfig& sounds = context.tables.musicEffecConfig();
    context.sound.playSoundEffect(m_outcome.isWin ? sounds.fightWin : sounds.fightFail);
    if (m_outcome.isWin) {
        initAward();
        showAnimationWin();
    } else {
        showAnimationLose();
    }
    // Serves an exit at any moment. After a loss, showAnimationLose unloads the file sooner if its
    // fade gets to the end.
    onExit([this] { this->engine().service<engine::ArmatureCache>().unload(m_outcome.isWin ? kWinPath : kLosePath); });
}

// With music off, nothing is stopped and no exit handler is set, so leaving does not allow music
// that this screen did not silence.
void BattleResult::silenceMusic() {
    if (!m_context.sound.isOpenBgMusic()) return;
    m_context.sound.stopBgMusic();
    onExit([this] { m_context.sound.allowBgMusic(); });
}

// Experience and silver go to their labels, attack tokens are not shown, and the rest becomes
// icons. Two entries of a labelled type do not add up: the later one overwrites the text.
void BattleResult::initAward() {
    std::vector<proto::award::AwardItemGPB> items;
    for (const auto& item : m_outcome.award.awarditems()) {
        switch (item.type()) {
            case proto::award::EXP: setTextOf("lbl_exp", fmt::format(":{}", item.value())); break;
            case proto::award::SILVER: setTextOf("lbl_gold", fmt::format(":{}", item.value())); break;
            case proto::award::ATTACK_TOKEN: break;
            default: items.push_back(item);
        }
    }
    showIcons(items);
}

void BattleResult::showIcons(const std::vector<proto::award::AwardItemGPB>& items) {
    const auto row = get<gui::ScrollView>("ScrollView");
    const float count = static_cast<float>(items.size());
    // The content is at least as wide as the view, so a few icons sit centred and many can be
    // scrolled: 10 entries need 900.
    row->setContentSize({std::max(row->size().width, kIconStep * count), kRowHeight});

    // An entry without an icon keeps its place, so the icons after it stay where they are.
    const float middle = row->contentSize().width / 2;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        // An arming with value 0 is one lost to a full bag, as the toast tells the player; the
        // next check then leaves it without an icon.
        if (item.type() == proto::award::ARMING && item.value() == 0)
            m_context.toasts.showfightScenelab("你背包已满装备丢失，请尽快腾出空间，防止损失");
        // Gold gets no icon here, and a value of 0 hides an entry unless it is a GENERAL.
        if (item.type() == proto::award::GOLD || (item.value() == 0 && item.type() != proto::award::GENERAL)) continue;
        if (const auto icon = widgets::getTipsIconCard(m_context, widgets::toAward(item))) {
            // Spreads the entries evenly about the middle: three entries about a middle of 300
            // stand at 210, 300 and 390.
            icon->setPosition(static_cast<float>(i) * kIconStep - (count - 1) * kIconStep / 2 + middle, kIconY);
            row->content()->addChild(icon);
        }
    }
    get("noAwards")->setVisible(row->content()->childCount() == 0);
}

void BattleResult::initGeneral() {
    const std::vector<HeroGain> gains = m_calls.takeGains();
    // Dividing by one more than the number of cards leaves room at both ends, and an empty list
    // still divides by 1. Four gains give a step of 130 and cards at -200, -70, 60 and 190.
    const float step = kHeroRowWidth / static_cast<float>(gains.size() + 1);
    float x = kHeroRowStart;
    for (const HeroGain& gain : gains)
        get("ImageView_118115")->add<ExperienceCard>(m_context, gain)->setPosition(x += step, kHeroRowY);
}

void BattleResult::showAnimationWin() {
    const auto radiance = get("radiance");
    radiance->setVisible(true);
    radiance->run(act::forever(act::rotateBy(kHalfTurnTime, 180)));

    const auto banner = get("winOrigin")->add<Armature>(kWinPath);
    banner->setVisible(false);
    banner->run(
        act::sequence(act::delay(kFanfareDelay), act::show(), act::call([banner] { banner->play(kEntrance); })));
    banner->onMovementEnd([this, banner, radiance](Armature::End, std::string_view) {
        // Cleared first, so that the end of the movement started next cannot run this block again,
        // take the gains twice and add a second row of cards.
        banner->onMovementEnd({});
        banner->play(kAfterEntrance);
        banner->run(act::moveBy(kRiseTime, {0, kRise}));
        radiance->run(act::fadeOut(kRadianceFade));
        initGeneral();
        showPanel();
        wakeButtons();
    });
}

void BattleResult::showAnimationLose() {
    const auto banner = get("loseOrigin")->add<Armature>(kLosePath);
    banner->play(0, kLoseTime);
    banner->onMovementEnd([this, banner](Armature::End, std::string_view) {
        banner->run(act::sequence(act::fadeOut(kLoseFade), act::call([this, banner] {
                                      showPanel();
                                      // The wait that follows runs on the overlay, since the
                                      // banner's own actions end with its removal.
                                      banner->removeFromParent();
                                      // The banner is gone at the end of the frame, and nothing holds its file then.
                                      run(act::after(kNextFrame, [this] {
                                          this->engine().service<engine::ArmatureCache>().unload(kLosePath);
                                      }));
                                  })));
        // The buttons start to fade in as the banner starts to fade out: the panel comes after 0.8
        // s and taps count after 1 s.
        wakeButtons();
    });
}

void BattleResult::showPanel() {
    const auto panel = get("panel");
    panel->setVisible(true);
    // Grows from 0.8 and goes a little past full size before it settles, as a back-out ease does.
    panel->get("boards")->setScale(kPanelStartScale);
    panel->get("boards")->run(act::eased(act::scaleTo(kPanelTime, 1), engine::ease::backOut()));
}

void BattleResult::wakeButtons() {
    get(kOk)->run(act::sequence(act::fadeIn(kButtonFade), act::call([this] { setButtonsTouchable(true); })));
    // The guide is told as the fade starts, a second before the buttons take taps.
    m_context.guide.screenReady();
}

void BattleResult::setButtonsTouchable(bool touchable) {
    get(kOk)->setTouchable(touchable);
    for (const auto& [tag, entry] : kShortcuts) get(tag)->setTouchable(touchable);
}

} // namespace prebattle
