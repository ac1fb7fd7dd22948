#pragma once

#include "player/Records.h"
#include "widgets/Popup.h"

namespace skillcards {

class SkillCards;
class SkillUpStarView;

/// The popup of one skill card, over the book: its effect and bonds, the compose of a card held as fragments, further
/// copies of a composed one, and the way to its grade-up and star-up.
class SkillCardCompoudLayer : public widgets::Popup {
public:
    /// `id` is a card's, or a template's when the player holds no card of it.
    SkillCardCompoudLayer(engine::Engine& engine, SkillCards& cards, player::Id id);

    player::Id id() const { return m_id; }
    /// After the record has taken a first compose or a star-up: the effects, then the redraw.
    void composed(engine::Ref<SkillUpStarView> starUp);
    /// After a copy has been stored.
    void copyMade();
    /// Redraws it from the record.
    void flushAll();
    void updateRedSpot();
    /// Closes it; the book is rebuilt when the card has changed.
    void removeRoot();

    /// The grade-up and star-up screens hide its controls while they lie over it.
    void hideControls();
    void showControls();

    bool isOverAction() const { return m_isOverAction; }
    bool isOverEffect() const { return m_isOverEffect; }
    void setEffectRunning() { m_isOverEffect = m_isSend = false; }

protected:
    void entered() override;

private:
    void fill();
    void fillBonds(const player::PlayerSkillCard& card);
    void setUpCompose(const player::PlayerSkillCard& card);
    void showCount(const std::string& text);
    /// The card that has just been composed gets its base.
    void showUnderCard();
    void starRaised(const engine::Ref<SkillUpStarView>& starUp);
    void confirmCopy(int templateId);
    player::PlayerSkillCard shown() const;

    SkillCards& m_cards;
    player::Id m_id;
    bool m_isGuided = false;
    bool m_isSend = false;
    bool m_isOverAction = false;
    bool m_isOverEffect = false;
};

} // namespace skillcards
