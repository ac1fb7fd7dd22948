#pragma once

#include <vector>

#include "base/Connection.h"
#include "engine/Ref.h"
#include "player/SkillCardBook.h"

namespace core {
struct Context;
}
namespace player {
class Player;
}
namespace proto::arming {
class STCCompound;
class STCUpGrade;
} // namespace proto::arming

namespace skillcards {

class SkillCardView;
class SkillCardCompoudLayer;
class SkillUpStairsView;
class SkillUpStarView;

/// The skill-card book, the popup of one card with its compose and copy, and the card's grade-up and star-up. Serves
/// `route::SkillCards`.
class SkillCards {
public:
    SkillCards(core::Context& context, player::Player& player);

    /// Each is empty unless it is on screen.
    engine::Ref<SkillCardView> book() const;
    engine::Ref<SkillCardCompoudLayer> popup() const;
    engine::Ref<SkillUpStairsView> gradeUp() const;
    engine::Ref<SkillUpStarView> starUp() const;

    /// The popup of a card record, or of a template of which the player holds none.
    void openPopup(player::Id id);
    void openGradeUp();
    void openStarUp();

    /// A first compose or a star-up of a card record.
    void sendCompose(player::Id cardId);
    /// A further card of the template, from its fragments.
    void sendCopy(int templateId);
    void sendUpGrade(player::Id cardId);
    /// From a grade-up request to its reply or refusal.
    bool isUpGradeSent() const { return m_isUpGradeSent; }
    /// Where the material is to be had; the screens close, and the book comes back when the player returns.
    void goToObtainViewer(int templateId, int awardKind);

    /// The book's order, rebuilt whenever the book opens or is refreshed.
    std::vector<player::SkillCardBookInfo> heroBookInfoList;
    /// The card that the last reply changed: its id after a compose or a star-up, minus its id after a grade-up.
    player::Id mianArmingId = 0;

    core::Context& context;
    player::Player& player;

private:
    void openBook();
    void revSTCCompound(const proto::arming::STCCompound& reply);
    void revSTCUpGrade(const proto::arming::STCUpGrade& reply);
    void updateRedSpot();

    /// Whether the outstanding compose request asked for a copy.
    bool m_isNewCard = false;
    bool m_isUpGradeSent = false;
    base::Connection m_onRefusal;
    engine::Ref<SkillCardView> m_book;
    engine::Ref<SkillCardCompoudLayer> m_popup;
    engine::Ref<SkillUpStairsView> m_gradeUp;
    engine::Ref<SkillUpStarView> m_starUp;
    base::Connection m_onBadges;
};

} // namespace skillcards
