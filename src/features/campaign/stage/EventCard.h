#pragma once

#include <functional>

#include "features/campaign/Progress.h"
#include "gui/Widget.h"

namespace engine {
class Armature;
}

namespace campaign {

/// A monster, chest or encounter on the stage screen, with the effects around it. Removing it ends them all.
class EventCard : public gui::Widget {
public:
    EventCard(engine::Engine& engine, core::Context& context, const PveCard& card);

    /// Brings the face to light, after which it takes taps.
    void showCardEff(std::function<void()> onRevealed, std::function<void()> onTap);
    /// A chest springs open first; for any other card `onOpened` runs at once.
    void open(std::function<void()> onOpened);

    const PveCard& card() const { return m_card; }

private:
    void buildMonster();
    void buildTreasure();
    void addStars();
    void addName();
    void addSecondEffect(bool isMonster);
    /// On the card's container, or in `holder`.
    gui::Ref<engine::Armature> addEffect(std::string_view name, float scale, bool removeWhenDone,
                                         engine::Node* holder = nullptr);

    core::Context& m_context;
    PveCard m_card;
    gui::Ref<gui::Widget> m_face;
    gui::Ref<engine::Armature> m_playEff;
};

} // namespace campaign
