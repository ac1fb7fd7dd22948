#include "features/heroes/HeroesGuide.h"

#include "features/heroes/Heroes.h"
#include "features/heroes/book/HeroPageView.h"
#include "features/heroes/detail/HeroInfoTags.h"
#include "features/heroes/detail/HeroInfoView.h"

namespace heroes::guide {
namespace {

namespace tag = detail::tag;

Target inDetail(const Heroes& heroes, bool onInfoPanel, gui::Tag key) {
    const auto detail = heroes.detail();
    if (!detail) return nullptr;
    const auto resting = detail->restingPanel();
    const auto wanted = onInfoPanel ? detail->infoPanel() : detail->levelUpPanel();
    if (!resting || resting != wanted) return nullptr;
    return onInfoPanel ? detail->find(key) : resting->find(key);
}

} // namespace

Target heroCard(const Heroes& heroes, std::int64_t id) {
    const auto book = heroes.book();
    return book ? book->card(id) : nullptr;
}

Target bookCloseButton(const Heroes& heroes) {
    const auto book = heroes.book();
    return book ? book->find(widgets::MyPanel::kClose) : nullptr;
}

void showHeroPage(Heroes& heroes, std::int64_t id) {
    if (const auto book = heroes.book()) book->getHeroIdPage(id);
}

Target levelUpTab(const Heroes& heroes) {
    return inDetail(heroes, true, tag::kLevelUpTab);
}

Target skillsTab(const Heroes& heroes) {
    return inDetail(heroes, true, tag::kSkillsTab);
}

Target firstPotion(const Heroes& heroes) {
    return inDetail(heroes, false, tag::kPotions[0]);
}

Target detailCloseButton(const Heroes& heroes) {
    const auto detail = heroes.detail();
    return detail ? detail->find(widgets::MyPanel::kClose) : nullptr;
}

} // namespace heroes::guide
