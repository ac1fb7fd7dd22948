/*
 * Shows either the animated story or a run of text lines, and calls back at the end. The story
 * goes from a fading title to showCGMove, which starts three armatures, and on to storyEnded,
 * which empties the cache and gives up the callback. The lines need none of that: they are one
 * long action sequence on a single label.
 */
#include "features/login/newcomer/PreludeView.h"

#include "engine/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"

namespace login {
namespace {

namespace act = engine::act;

constexpr gui::Tag kOpening{3241};
constexpr gui::Tag kLine{3245};
constexpr auto kBackdrop = "newSource/cgEffect/CGcc2/CGcc2.ExportJson";
constexpr auto kCast = "newSource/cgEffect/CGcc1/CGcc1.ExportJson";
constexpr auto kMask = "newSource/cgEffect/cgBgMask/cgBgMask.ExportJson";
constexpr float kHoldTime = 2;
constexpr float kFadeTime = 1;
// About 6.67 seconds. The float suffix matters, as whole-number division would give 6.
constexpr float kStoryTime = 400 / 60.f;

} // namespace

std::vector<std::string> PreludeView::storyFiles() {
    return {kMask, kCast, kBackdrop};
}

PreludeView::PreludeView(engine::Engine& engine)
    : Scene(engine), m_root(add<gui::Root>("newSource/juqingbofang.json")) {}

void PreludeView::playStory(std::function<void()> onEnd) {
    // Stays false until the armatures exist, so that an end reported in between does not run the
    // callback.
    m_isFightOk = false;
    m_callback = std::move(onEnd);
    // The story is read again from its files, whatever the loader has just put into the cache.
    auto& cache = engine().service<engine::ArmatureCache>();
    cache.clear();
    for (const std::string& file : storyFiles()) cache.load(file);
    const auto stage = m_root->get("stage");
    m_cgcc2 = stage->add<engine::Armature>(kBackdrop);
    m_cgcc1 = stage->add<engine::Armature>(kCast);
    m_cgBgMask = stage->add<engine::Armature>(kMask);
    // Hidden while the title shows; showCGMove brings them up.
    for (const auto& armature : {m_cgcc2, m_cgcc1, m_cgBgMask}) armature->setVisible(false);
    m_isFightOk = true;

    m_root->get(kLine)->setVisible(false);
    m_root->get(kOpening)->run(act::sequence(act::delay(kHoldTime), act::fadeOut(kFadeTime), act::hide(),
                                             act::call([this] { showCGMove(); })));
}

// Every line is held for 2 seconds and fades out in 1, and each after the first also takes 1 to
// fade in: three lines last 3 + 4 + 4 = 11 seconds. An empty list goes straight to `onEnd`.
void PreludeView::playLines(const std::vector<std::string>& lines, std::function<void()> onEnd) {
    m_root->get(kOpening)->setVisible(false);
    if (!lines.empty()) m_root->setTextOf(kLine, lines.front());
    std::vector<engine::Action> steps;
    for (const std::string& line : lines) {
        // True from the second line on. The text is swapped while the label is faded out; the
        // first line is already set and visible.
        if (!steps.empty())
            steps.push_back(
                act::sequence(act::call([this, line] { m_root->setTextOf(kLine, line); }), act::fadeIn(kFadeTime)));
        steps.push_back(act::sequence(act::delay(kHoldTime), act::fadeOut(kFadeTime)));
    }
    steps.push_back(act::call(std::move(onEnd)));
    m_root->get(kLine)->run(act::sequence(std::move(steps)));
}

void PreludeView::revArmatureFileInfoAsyncByScript(float progress) {
    if (progress < 1) return;
    storyEnded();
}

void PreludeView::showCGMove() {
    m_root->get(kLine)->setVisible(false);
    for (const auto& armature : {m_cgcc2, m_cgcc1, m_cgBgMask}) armature->setVisible(true);
    // The end of the cast's movement ends the story. Both armatures stop before storyEnded clears
    // the cache.
    m_cgcc1->onMovementEnd([this](auto, auto) {
        m_cgcc2->stop();
        m_cgcc1->stop();
        storyEnded();
    });
    // The mask runs for its own length and then leaves; its end does not end the story.
    m_cgBgMask->onMovementEnd([mask = m_cgBgMask](auto, auto) { mask->removeFromParent(); });
    m_cgcc2->play(0, kStoryTime);
    m_cgcc1->play(0, kStoryTime);
    m_cgBgMask->play();
}

void PreludeView::storyEnded() {
    if (m_isFightOk && m_callback) {
        // Cleared before the callback, so that nothing the callback loads is thrown away.
        engine().service<engine::ArmatureCache>().clear();
        // The member is emptied before the call, so a second end finds no callback, and the
        // callback itself may set a new one.
        std::exchange(m_callback, nullptr)();
    }
    m_isFightOk = true;
}

} // namespace login
