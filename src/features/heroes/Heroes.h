#pragma once

#include <vector>

#include "base/Connection.h"
#include "engine/Ref.h"
#include "player/HeroBook.h"

namespace core {
struct Context;
}
namespace player {
class Player;
}
namespace proto::general {
class STCGeneralUPGrade;
class STCUpSkillLev;
class STCGeneralBlend;
class STCgeneralUpQuarity;
} // namespace proto::general

namespace heroes {

class HeroPageView;
class HeroInfoView;
class HeroCompoundLayer;
class HeroUpStairsView;
class AddArmingView;

/// The hero book and the hero detail, and the growth that the detail offers. Serves `route::Heroes`,
/// `route::HeroDetail`, `route::HeroSummon` and `route::HeroTierUp`.
class Heroes {
public:
    Heroes(core::Context& context, player::Player& player);

    /// Each is empty unless it is on screen.
    engine::Ref<HeroPageView> book() const;
    engine::Ref<HeroInfoView> detail() const;
    engine::Ref<HeroCompoundLayer> summon() const;
    engine::Ref<HeroUpStairsView> tierUp() const;
    engine::Ref<AddArmingView> materialPopup() const;
    /// The popup of a tier-up material over the tier-up screen; nothing for a hero without a next tier.
    void openMaterial(player::Id heroId, int slot);
    /// A tier material has been worn into its advance slot at the popup's or the worn equipment's request (not the
    /// quick-equip popup's): the popup closes, with the viewer beside it, and the tier-up screen and the detail redraw.
    void equipCallBack(player::Id heroId);
    /// The material popup has no piece of its slot: the viewer shows beside it where one is found. Coming back from a
    /// stage reopens the book, the detail, the tier-up screen and this popup with the viewer.
    void lookForTierMaterial(AddArmingView& popup);
    /// After the popup has gone: the first tier-advance guide may be due.
    void materialPopupClosed();
    /// A summon popup that summoned its hero has closed: the detail and the book show it.
    void heroSummoned();

    /// The book's order, rebuilt whenever the book opens and kept after it closes. The detail pages through its
    /// summoned heroes.
    std::vector<player::HeroBookInfo> heroBookInfoList;

    core::Context& context;
    player::Player& player;

private:
    void openBook();
    void openDetail(player::Id heroId);
    void openSummon(player::Id id);
    void openTierUp(player::Id heroId);
    void revUpGeneral(const proto::general::STCgeneralUpQuarity& reply);
    void generalUpgradeCallback(const proto::general::STCGeneralUPGrade& reply);
    void revSTCUpSkillLev(const proto::general::STCUpSkillLev& reply);
    void revSTCGeneralBlend(const proto::general::STCGeneralBlend& reply);
    /// Refreshes the book's entries in place and redraws it when it is open.
    void updataData();

    engine::Ref<HeroPageView> m_book;
    engine::Ref<HeroInfoView> m_detail;
    engine::Ref<HeroCompoundLayer> m_summon;
    engine::Ref<HeroUpStairsView> m_tierUp;
    engine::Ref<AddArmingView> m_material;
    base::Connection m_onBadges;
    base::Connection m_onAwardLine;

    friend class HeroPageView;
};

} // namespace heroes
