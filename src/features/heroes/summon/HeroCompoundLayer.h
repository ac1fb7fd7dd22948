#pragma once

#include "player/Records.h"
#include "widgets/Popup.h"

namespace heroes {

class Heroes;

/// The popup on which a hero that is not summoned yet is summoned from its fragments, or, short of them, looked for.
class HeroCompoundLayer : public widgets::Popup {
public:
    /// `id` is the hero's, or the template's for a hero of which the player has no record.
    HeroCompoundLayer(engine::Engine& engine, Heroes& heroes, player::Id id);

    /// After the record has taken the summon's star and fragments: the effect, then the summoned card.
    void summoned(player::Id heroId);
    /// Whether it takes a summon and a close: not while an effect plays.
    bool isSend() const { return m_isSend; }
    void removeRoot();

protected:
    void entered() override;

private:
    void initData();
    void compoundLayer();
    void lookForFragments();
    void showCount(const std::string& text);
    void unfold();
    void reveal();
    void flushAll();

    Heroes& m_heroes;
    player::Id m_id;
    int m_templateId = 0;
    bool m_isSend = false;
    bool m_isGuided = false;
    player::Id generalId = 0;
};

} // namespace heroes
