#include "features/prebattle/screen/ViewChanges.h"

#include "engine/Engine.h"
#include "features/prebattle/Tags.h"

namespace prebattle {
namespace {

namespace act = engine::act;
using namespace tag;

constexpr gui::Vec2 kLeft{-1, 0};
constexpr gui::Vec2 kRight{1, 0};
constexpr gui::Vec2 kDown{0, -1};

constexpr float kStep = 0.25f;
constexpr float kSlideTime = 2 * kStep;
constexpr float kTitleFade = 0.2f;
constexpr float kFoldTime = kSlideTime + kTitleFade;
constexpr float kLabelFade = 0.6f;

constexpr float kOvershoot = 10;
constexpr float kBeyondSide = 50;
constexpr float kBeyondBottom = 100;
constexpr float kSwollen = 1.1f;
constexpr float kShrunk = 0.1f;

} // namespace

ViewChanges::Slider::Slider(gui::Widget& screen, gui::Tag tag, gui::Vec2 outward)
    : panel(screen.get(tag)), rest(panel->position()), outward(outward) {}

gui::Vec2 ViewChanges::Slider::outOfSight() const {
    const gui::Size screen = panel->engine().screenSize();
    if (outward == kDown) return {rest.x, -screen.height / 2 - kBeyondBottom};
    return {outward.x * (screen.width / 2 + kBeyondSide), rest.y};
}

void ViewChanges::Slider::slideIn() const {
    panel->stopAllActions();
    panel->run(act::sequence(act::eased(act::moveTo(kStep, rest - outward * kOvershoot), engine::ease::sineOut()),
                             act::moveTo(kStep, rest)));
}

void ViewChanges::Slider::slideOut() const {
    panel->stopAllActions();
    panel->run(act::sequence(act::moveTo(kStep, rest - outward * kOvershoot),
                             act::eased(act::moveTo(kStep, outOfSight()), engine::ease::sineIn())));
}

ViewChanges::ViewChanges(gui::Widget& screen)
    : m_screen(screen),
      m_myTeam(screen, kMyTeam, kLeft),
      m_otherTeam(screen, kOtherTeam, kRight),
      m_myHeroCard(screen, kMyHeroCard, kRight),
      m_mySkillCard(screen, kMySkillCard, kLeft),
      m_mySkillTeam(screen, kMySkillTeam, kRight),
      m_attackBtnPanel(screen, kAttackBtnPanel, kDown),
      m_backBtnPanel(screen, kBackBtnPanel, kDown) {
    for (const Slider* slider : {&m_myHeroCard, &m_mySkillCard, &m_mySkillTeam, &m_backBtnPanel})
        slider->panel->setPosition(slider->outOfSight());
}

void ViewChanges::hideOtherTeam(Next next) {
    hideOpposition();
    play(kLeftLabel, act::fadeTo(kLabelFade, 0));
    m_screen.run(act::after(kFoldTime, std::move(next)));
}

void ViewChanges::showChangeTeam(Next next) {
    m_myHeroCard.slideIn();
    m_backBtnPanel.slideIn();
    play(kLeftLabel, act::fadeIn(kLabelFade));
    m_screen.run(act::after(kSlideTime, std::move(next)));
}

void ViewChanges::hideChangeTeam(Next next) {
    m_myHeroCard.slideOut();
    m_backBtnPanel.slideOut();
    play(kLeftLabel, act::fadeTo(kLabelFade, 0));
    m_screen.run(act::after(kSlideTime, std::move(next)));
}

void ViewChanges::showOtherTeam(Next next) {
    showOpposition();
    play(kLeftLabel, act::fadeIn(kLabelFade));
    m_screen.run(act::after(kSlideTime, std::move(next)));
}

void ViewChanges::hideFightTeam(Next next) {
    hideOpposition();
    m_myTeam.slideOut();
    fold(kLeftTitle, kLeftLabel);
    m_screen.run(act::after(kFoldTime, std::move(next)));
}

void ViewChanges::showChangeCard(Next next) {
    for (const Slider* slider : {&m_mySkillCard, &m_mySkillTeam, &m_backBtnPanel}) slider->slideIn();
    unfold(kRightTitle, kRightLabel);
    m_screen.run(act::after(kSlideTime, std::move(next)));
}

void ViewChanges::hideChangeCard(Next next) {
    for (const Slider* slider : {&m_mySkillCard, &m_mySkillTeam, &m_backBtnPanel}) slider->slideOut();
    fold(kRightTitle, kRightLabel);
    m_screen.run(act::after(kFoldTime, std::move(next)));
}

void ViewChanges::showFightTeam(Next next) {
    showOpposition();
    m_myTeam.slideIn();
    unfold(kLeftTitle, kLeftLabel);
    m_screen.run(act::after(kSlideTime, std::move(next)));
}

void ViewChanges::hideOpposition() {
    m_otherTeam.slideOut();
    m_attackBtnPanel.slideOut();
    fold(kRightTitle, kRightLabel);
    play(kVs, act::sequence(act::scaleTo(kStep, kSwollen),
                            act::parallel(act::scaleTo(kStep, kShrunk), act::fadeTo(kStep, 0))));
}

void ViewChanges::showOpposition() {
    m_otherTeam.slideIn();
    m_attackBtnPanel.slideIn();
    unfold(kRightTitle, kRightLabel);
    play(kVs, act::sequence(act::parallel(act::scaleTo(kStep, kSwollen), act::fadeIn(kStep)), act::scaleTo(kStep, 1)));
}

void ViewChanges::fold(gui::Tag title, gui::Tag label) {
    play(title,
         act::sequence(act::scaleTo(kStep, kSwollen, 1), act::scaleTo(kStep, kShrunk, 1), act::fadeTo(kTitleFade, 0)));
    play(label, act::fadeTo(kStep, 0));
}

void ViewChanges::unfold(gui::Tag title, gui::Tag label) {
    play(title, act::sequence(act::fadeIn(kTitleFade), act::scaleTo(kStep, kSwollen, 1), act::scaleTo(kStep, 1, 1)));
    play(label, act::sequence(act::delay(kTitleFade + kStep), act::fadeIn(kStep)));
}

void ViewChanges::play(gui::Tag tag, const engine::Action& action) {
    const auto widget = m_screen.get(tag);
    widget->stopAllActions();
    widget->run(action);
}

} // namespace prebattle
