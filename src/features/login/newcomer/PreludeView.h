#pragma once

#include "engine/Scene.h"
#include "gui/Root.h"

namespace login {

/// The story scene before and after the opening battle. It takes no touches and cannot be skipped.
class PreludeView : public engine::Scene {
public:
    static std::vector<std::string> storyFiles();

    explicit PreludeView(engine::Engine& engine);

    /// A title, and then the animated story.
    void playStory(std::function<void()> onEnd);
    void playLines(const std::vector<std::string>& lines, std::function<void()> onEnd);

private:
    void showCGMove(std::function<void()> onEnd);

    engine::Ref<gui::Root> m_root;
};

} // namespace login
