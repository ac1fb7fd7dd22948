#include "features/login/newcomer/PreludeView.h"

#include "engine/Actions.h"
#include "engine/armature/Armature.h"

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
constexpr float kStoryTime = 400 / 60.f;

} // namespace

std::vector<std::string> PreludeView::storyFiles() {
    return {kMask, kCast, kBackdrop};
}

PreludeView::PreludeView(engine::Engine& engine)
    : Scene(engine), m_root(add<gui::Root>("newSource/juqingbofang.json")) {}

void PreludeView::playStory(std::function<void()> onEnd) {
    m_root->get(kLine)->setVisible(false);
    m_root->get(kOpening)->run(act::sequence(act::delay(kHoldTime), act::fadeOut(kFadeTime), act::hide(),
                                             act::call([this, onEnd] { showCGMove(onEnd); })));
}

void PreludeView::playLines(const std::vector<std::string>& lines, std::function<void()> onEnd) {
    m_root->get(kOpening)->setVisible(false);
    if (!lines.empty()) m_root->setTextOf(kLine, lines.front());
    std::vector<engine::Action> steps;
    for (const std::string& line : lines) {
        if (!steps.empty())
            steps.push_back(
                act::sequence(act::call([this, line] { m_root->setTextOf(kLine, line); }), act::fadeIn(kFadeTime)));
        steps.push_back(act::sequence(act::delay(kHoldTime), act::fadeOut(kFadeTime)));
    }
    steps.push_back(act::call(std::move(onEnd)));
    m_root->get(kLine)->run(act::sequence(std::move(steps)));
}

void PreludeView::showCGMove(std::function<void()> onEnd) {
    const auto stage = m_root->get("stage");
    const auto backdrop = stage->add<engine::Armature>(kBackdrop);
    const auto cast = stage->add<engine::Armature>(kCast);
    const auto mask = stage->add<engine::Armature>(kMask);
    cast->onMovementEnd([backdrop, cast, onEnd](auto, auto) {
        backdrop->stop();
        cast->stop();
        onEnd();
    });
    mask->onMovementEnd([mask](auto, auto) { mask->removeFromParent(); });
    backdrop->play(0, kStoryTime);
    cast->play(0, kStoryTime);
    mask->play();
}

} // namespace login
