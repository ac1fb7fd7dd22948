#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/Ref.h"

namespace gui {
class Root;
}

namespace core {

struct Context;

/// Toasts: one line that rises in the middle of the screen for a second. Those in flight stand one below the other.
class SysFlyWord {
public:
    explicit SysFlyWord(Context& context) : m_context(context) {}

    /// Shows nothing during a battle.
    void create(std::string message);
    /// The same, with the characters that `message` ends in drawn in a colour.
    void createAward(std::string message, engine::Color color, std::string ending);
    /// Shows also during a battle.
    void showfightScenelab(std::string message);

private:
    engine::Ref<gui::Root> launch(std::string message);

    Context& m_context;
    int m_flyNum = 0;
};

} // namespace core
