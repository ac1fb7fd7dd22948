#pragma once

#include <vector>

#include "gui/Root.h"
#include "protocol/chat.pb.h"
#include "widgets/LineupIcons.h"

namespace friends {

class Friends;

/// A friend's card beside the friends panel: who, how strong, the formation and its skill cards, and the buttons
/// that challenge or delete the friend. It takes no touches outside its frame, so the panel's heads still answer.
class ChallengeFriendsView : public gui::Root {
public:
    ChallengeFriendsView(engine::Engine& engine, Friends& friends, const proto::chat::FriendsGPB& record);

    /// In the order of the lineup; empty where a template is unknown.
    const std::vector<gui::Ref<gui::Widget>>& heroIcons() const { return m_icons.heroes; }
    const std::vector<gui::Ref<gui::Widget>>& cardIcons() const { return m_icons.cards; }

    static constexpr float kHeroesY = -6;
    static constexpr float kCardsY = -125;
    /// Left of the window's centre, clear of the panel.
    static constexpr float kBesidePanel = -210;

protected:
    void screenResized(gui::Size before) override;

private:
    void place();

    Friends& m_friends;
    widgets::FormationIcons m_icons;
};

} // namespace friends
