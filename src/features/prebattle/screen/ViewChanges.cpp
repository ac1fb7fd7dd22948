/*
 * Plays the slides, folds and fades that lead from one view of the pre-battle screen to another.
 * The moves come as hide and show halves, so that the `next` of a hide can start a show. Each
 * public move starts its animations together and runs `next` from a timer on the screen, not from
 * the end of an animation, so a changed duration needs its timer checked too. The two ways out of
 * the face-off share hideOpposition, and the two ways back share showOpposition.
 */
#include "features/prebattle/screen/ViewChanges.h"

#include "engine/Engine.h"
#include "features/prebattle/Tags.h"

namespace prebattle {
namespace {

namespace act = engine::act;
using namespace tag;

constexpr gui::Vec2 kLeft = widgets::Slider::kLeft;
constexpr gui::Vec2 kRight = widgets::Slider::kRight;
constexpr gui::Vec2 kDown = widgets::Slider::kDown;

constexpr float kStep = widgets::Slider::kStep;
// Two steps, as long as the two-part play of the kVs sign, so a show that brings the sign back
// ends together with it.
constexpr float kSlideTime = 2 * kStep;
// The hides that fold a title wait this long before `next`, because the show that follows may
// unfold the same title. hideChangeTeam folds none and waits for kSlideTime.
constexpr float kFoldTime = widgets::kFoldTime;
constexpr float kLabelFade = 0.6f;
constexpr float kSwollen = 1.1f;
constexpr float kShrunk = 0.1f;
/// How far the right panels run on past the edge before they come in.
constexpr float kRunUp = 75;
/// How far the back panel rises as it leaves the change-team view.
constexpr float kBackRise = 27;
/// How far the hero list steps back toward the middle before it leaves.
constexpr float kHeroListLead = 35;

} // namespace

ViewChanges::ViewChanges(gui::Widget& screen)
    : m_screen(screen),
      m_myTeam(screen, kMyTeam, kLeft),
      m_otherTeam(screen, kOtherTeam, kRight),
      m_myHeroCard(screen, kMyHeroCard, kRight),
      m_mySkillCard(screen, kMySkillCard, kLeft),
      m_mySkillTeam(screen, kMySkillTeam, kRight),
      m_attackBtnPanel(screen, kAttackBtnPanel, kDown),
      m_backBtnPanel(screen, kBackBtnPanel, kDown) {
    // The other three panels belong to the face-off, which is the first view, and stay where the
    // layout put them.
    for (const Slider* slider : {&m_myHeroCard, &m_mySkillCard, &m_mySkillTeam, &m_backBtnPanel}) slider->hide();
}

// The player's own team stays in place here. The left label only fades, and is unseen until
// showChangeTeam or showOtherTeam fades it in again.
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
    m_myHeroCard.slideOut(kHeroListLead);
    m_backBtnPanel.slideOut(kBackRise);
    play(kLeftLabel, act::fadeTo(kLabelFade, 0));
    m_screen.run(act::after(kSlideTime, std::move(next)));
}

void ViewChanges::showOtherTeam(Next next) {
    showOpposition();
    play(kLeftLabel, act::fadeIn(kLabelFade));
    m_screen.run(act::after(kSlideTime, std::move(next)));
}

// Unlike hideOtherTeam, this clears the left side too, so the left title folds along with its
// label.
void ViewChanges::hideFightTeam(Next next) {
    hideOpposition();
    m_myTeam.slideOut();
    fold(kLeftTitle, kLeftLabel);
    m_screen.run(act::after(kFoldTime, std::move(next)));
}

// The right title serves this view as well: hideOpposition folded it on the way out of the
// face-off, and hideChangeCard folds it again before showOpposition unfolds it.
void ViewChanges::showChangeCard(Next next) {
    for (const Slider* slider : {&m_mySkillCard, &m_backBtnPanel}) slider->slideIn();
    m_mySkillTeam.slideInFromBeyond(kRunUp);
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

// The sign swells to 1.1, then shrinks to 0.1 while it fades out.
void ViewChanges::hideOpposition() {
    m_otherTeam.slideOut();
    m_attackBtnPanel.slideOut();
    fold(kRightTitle, kRightLabel);
    play(kVs, act::sequence(act::scaleTo(kStep, kSwollen),
                            act::parallel(act::scaleTo(kStep, kShrunk), act::fadeTo(kStep, 0))));
}

// Starts from what hideOpposition left, a sign at scale 0.1 and unseen: it grows past its size to
// 1.1, then settles at 1.
void ViewChanges::showOpposition() {
    m_otherTeam.slideInFromBeyond(kRunUp);
    m_attackBtnPanel.slideIn();
    unfold(kRightTitle, kRightLabel);
    play(kVs, act::sequence(act::parallel(act::scaleTo(kStep, kSwollen), act::fadeIn(kStep)), act::scaleTo(kStep, 1)));
}

void ViewChanges::fold(gui::Tag title, gui::Tag label) {
    widgets::fold(*m_screen.get(title), *m_screen.get(label));
}

void ViewChanges::unfold(gui::Tag title, gui::Tag label) {
    widgets::unfold(*m_screen.get(title), *m_screen.get(label));
}

void ViewChanges::play(gui::Tag tag, const engine::Action& action) {
    widgets::play(*m_screen.get(tag), action);
}

} // namespace prebattle
