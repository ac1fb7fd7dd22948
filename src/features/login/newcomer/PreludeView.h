#pragma once

#include "engine/Scene.h"
#include "gui/Root.h"

namespace engine {
class Armature;
}

namespace login {

/// The story scene before and after the opening battle. It takes no touches and cannot be skipped.
class PreludeView : public engine::Scene {
public:
    /// The three armatures of the story, mask first.
    static std::vector<std::string> storyFiles();

    explicit PreludeView(engine::Engine& engine);

    /// A title, and then the animated story, read afresh from its files; the armature cache is emptied before
    /// `onEnd`, which runs once.
    void playStory(std::function<void()> onEnd);
    void playLines(const std::vector<std::string>& lines, std::function<void()> onEnd);
    /// For a load of the story's files in the background, which nothing starts: from a `progress` of 1 on, the end
    /// of the story runs if the scene has been built.
    void revArmatureFileInfoAsyncByScript(float progress);

private:
    void showCGMove();
    void storyEnded();

    engine::Ref<gui::Root> m_root;
    std::function<void()> m_callback;
    bool m_isFightOk = false; ///< The scene has been built.
    engine::Ref<engine::Armature> m_cgBgMask, m_cgcc1, m_cgcc2;
};

} // namespace login
