#include "support/HeroBooks.h"

#include "app/Game.h"
#include "features/heroes/Heroes.h"
#include "features/heroes/HeroesGuide.h"
#include "features/heroes/book/HeroPageView.h"
#include "features/heroes/detail/HeroInfoView.h"

namespace support {
namespace {

constexpr gui::Tag kHeroButton{3}, kToggle{994};

} // namespace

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
    heroes::guide::showHeroPage(heroes(), entry.id);
    m_driver.wait(0.3);
    m_driver.tapNode(heroes::guide::heroCard(heroes(), entry.id));
    m_driver.waitUntil([this] { return static_cast<bool>(heroes().detail()); });
    m_driver.wait(0.5);
}

} // namespace support
