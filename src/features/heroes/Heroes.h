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
} // namespace proto::general

namespace heroes {

class HeroPageView;
class HeroInfoView;
class HeroCompoundLayer;

/// The hero book and the hero detail, and the growth that the detail offers. Serves `route::Heroes` and
/// `route::HeroDetail`.
class Heroes {
public:
    Heroes(core::Context& context, player::Player& player);

    /// Each is empty unless it is on screen.
    engine::Ref<HeroPageView> book() const;
    engine::Ref<HeroInfoView> detail() const;
    engine::Ref<HeroCompoundLayer> summon() const;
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
    void generalUpgradeCallback(const proto::general::STCGeneralUPGrade& reply);
    void revSTCUpSkillLev(const proto::general::STCUpSkillLev& reply);
    void revSTCGeneralBlend(const proto::general::STCGeneralBlend& reply);
    /// Refreshes the book's entries in place and redraws it when it is open.
    void updataData();

    engine::Ref<HeroPageView> m_book;
    engine::Ref<HeroInfoView> m_detail;
    engine::Ref<HeroCompoundLayer> m_summon;
    base::Connection m_onBadges;
    base::Connection m_onAwardLine;

    friend class HeroPageView;
};

} // namespace heroes
