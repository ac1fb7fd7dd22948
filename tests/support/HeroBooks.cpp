/*
 * Drives the hero screens by touch for tests and strips an account of its growth materials. Each
 * open method goes through openBook first, taps a hero's card and polls the feature until the
 * wanted view exists. The short waits that follow give the view time before a test touches it.
 * book() and detail() dereference those views, so they are to be called only after the matching
 * open method.
 */
#include "support/HeroBooks.h"

#include <algorithm>

#include "app/Game.h"
#include "devserver/state.pb.h"
#include "features/heroes/Heroes.h"
#include "features/heroes/HeroesGuide.h"
#include "features/heroes/book/HeroPageView.h"
#include "features/heroes/detail/HeroInfoView.h"
#include "features/heroes/summon/HeroCompoundLayer.h"
#include "tables/Item.h"

namespace support {
namespace {

constexpr gui::Tag kHeroButton{3}, kToggle{994};

} // namespace

void withoutGrowthMaterials(devserver::state::Account& account) {
    for (const int item : {2, 3, tables::item::kSkillStone, tables::item::kStarStone, tables::item::kTierStone})
        account.mutable_items()->erase(item);
    // Filters a repeated field in place; the records that stay keep their order.
    const auto drop = [](auto& records, auto unwanted) {
        records.erase(std::remove_if(records.begin(), records.end(), unwanted), records.end());
    };
    drop(*account.mutable_heroes(), [](const auto& hero) { return hero.star() == 0; });
    // Fragments are records with star 0. Pieces of type ARMING_CARD go whatever their star is.
    drop(*account.mutable_armings(),
         [](const auto& arming) { return arming.star() == 0 || arming.type() == proto::arming::ARMING_CARD; });
}

heroes::Heroes& HeroBooks::heroes() {
    return m_driver.game().feature<heroes::Heroes>();
}

heroes::HeroPageView& HeroBooks::book() {
    return *heroes().book();
}

heroes::HeroInfoView& HeroBooks::detail() {
    return *heroes().detail();
}

void HeroBooks::logIn(int level, const std::function<void(devserver::state::Account&)>& edit) {
    m_driver.logIn({.level = level, .edit = edit});
}

void HeroBooks::openBook() {
    // The hero button may be out of reach at first; the toggle is then tapped and given a second
    // to bring it out.
    if (!m_driver.offers(kHeroButton)) {
        m_driver.tap(kToggle);
        m_driver.wait(1);
    }
    m_driver.tap(kHeroButton);
    m_driver.waitUntil([this] { return static_cast<bool>(heroes().book()); });
    m_driver.wait(0.5);
}

void HeroBooks::openDetail(int position) {
    openBook();
    const auto& entry = heroes().heroBookInfoList.at(position);
    // The card can be tapped only on the page that holds it, so the book turns there first.
    heroes::guide::showHeroPage(heroes(), entry.id);
    m_driver.wait(0.3);
    m_driver.tapNode(heroes::guide::heroCard(heroes(), entry.id));
    m_driver.waitUntil([this] { return static_cast<bool>(heroes().detail()); });
    m_driver.wait(0.5);
}

void HeroBooks::openSummon(bool withoutFragments) {
    openBook();
    const auto& list = heroes().heroBookInfoList;
    // Without the flag the list must hold an unsummoned hero, since the search result is
    // dereferenced at once.
    const auto& entry =
        withoutFragments ? list.back() : *std::ranges::find_if(list, [](const auto& e) { return !e.isSummoned(); });
    heroes::guide::showHeroPage(heroes(), entry.id);
    m_driver.wait(0.3);
    m_driver.tapNode(heroes::guide::heroCard(heroes(), entry.id));
    m_driver.waitUntil([this] { return static_cast<bool>(heroes().summon()); });
    m_driver.wait(1);
}

} // namespace support
