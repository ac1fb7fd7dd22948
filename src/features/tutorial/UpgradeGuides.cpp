/*
 * Decides when four guides are due and holds the scripts of two of them, the hero's level-up and
 * the skill card's grade-up. The checks pick a hero or a card and keep it in a member that the
 * steps then work on. Open values keep a verdict between checks, so that most questions are
 * settled once. Steps may run several times before they succeed, so one-shot flags, often read and
 * changed with std::exchange, tell a first run from the next. Logout clears all of this.
 */
#include "features/tutorial/UpgradeGuides.h"

#include <algorithm>

#include "core/Context.h"
#include "core/routes/City.h"
#include "engine/Actions.h"
#include "features/activities/ActivitiesGuide.h"
#include "features/carddraw/CardDrawGuide.h"
#include "features/city/CityGuide.h"
#include "features/equipment/EquipmentGuide.h"
#include "features/heroes/HeroesGuide.h"
#include "features/inventory/InventoryGuide.h"
#include "features/skillcards/SkillCardsGuide.h"
#include "features/tutorial/HubButtons.h"
#include "player/Player.h"
#include "tables/Tables.h"

namespace tutorial {
namespace {

using core::Guide;
using player::PlayerGeneralCard;

constexpr int kJiousheng = 600008;
constexpr int kShouPai = 500029;
constexpr int kFirstStageOfHeroGuide = 8;
constexpr int kGradeUpGuideLevel = 10;
constexpr int kHeroesButton = 3;
constexpr int kSkillCardsButton = 4;
constexpr int kSlots = 6;
/// How long the guide's slide of the hero detail takes.
constexpr float kSlideTime = 0.3f;

template <class Ptr>
bool isStillOwned(const Ptr& record, const auto& map) {
    // The record may date from an earlier check, so the map is asked again by id. A null record,
    // an id that is gone and an entry that is no longer owned all give false.
    if (!record) return false;
    const auto found = map.find(record->id);
    return found && found->isOwned();
}

} // namespace

UpgradeGuides::UpgradeGuides(core::Context& context, GuideManager& manager, const Screens& screens)
    : m_context(context), m_manager(manager), m_screens(screens) {
    manager.addGuide(Guide::kHeroLevelUp, guideJiousheng());
    manager.addGuide(Guide::kSkillCardGradeUp, guideShouPaiJingjie());
    manager.addCheck(Guide::kHeroLevelUp, [this] { return isHeroLevelUpDue(); });
    manager.addCheck(Guide::kSkillCardGradeUp, [this] { return isGradeUpDue(); });
    // For this guide and the next only the checks are registered here, not a script.
    manager.addCheck(Guide::kFirstTierAdvance, [this] { return isTierAdvanceDue(); });
    manager.addCheck(Guide::kFirstSkillUp, [this] { return isSkillUpgradeDue(); });
    m_onTierAdvance = equipment::guide::firstTierAdvanceStarted(screens.equipment).connect([this] { toMainScene(); });
    m_onTriggers = screens.player.dueGuides.triggersDue.connect([this](bool& isBusy) { askTriggers(isBusy); });
    m_onNotice = city::guide::offerSkillCardGuide(
        screens.city, [this] { return isGradeUpDue(); },
        [this] {
            // Set before the guide starts: cardHub uses the flag up on its next run and sits that
            // run out, while toGuideView is changing the screen.
            m_isReplace = true;
            m_context.guide.starGuide(Guide::kSkillCardGradeUp);
            toGuideView();
        });
    // A new login is a new player, perhaps.
    m_onLogout = context.session.loggedOut.connect([this] {
        m_heroOpen = m_cardOpen = m_tierOpen = m_skillOpen = Open::No;
        m_curGen = m_tierHero = m_skillHero = nullptr;
        m_curSkill = nullptr;
        m_isReplace = m_isHeroPage = m_isCardPage = m_isEff = m_isGradeAwaited = false;
        m_strStep = 0;
    });
}

void UpgradeGuides::askTriggers(bool& isBusy) {
    Guide& guide = m_context.guide;
    // The order of the list is the order of precedence, and at most one guide starts per call.
    // isBusy is only ever set to true here, so what another listener has put in it stays.
    for (const int id : {Guide::kFirstTierAdvance, Guide::kFirstSkillUp, Guide::kHeroLevelUp}) {
        if (!guide.startIfDue(id)) continue;
        // The first skill-up follows the first tier advance, on the same hero.
        if (id == Guide::kFirstTierAdvance) guide.nextGuide = Guide::kFirstSkillUp;
        isBusy = true;
        return;
    }
    // The level is tested first, because startIfDue would start the guide: at level 9 it is not
    // even called.
    if (m_screens.player.member.grade >= kGradeUpGuideLevel && guide.startIfDue(Guide::kSkillCardGradeUp))
        isBusy = true;
}

// The checks.

bool UpgradeGuides::isHeroLevelUpDue() {
    // Only Never is remembered for this guide. A positive answer is worked out on each call, which
    // also refreshes m_curGen.
    if (m_screens.player.pveInfo.maxPveId < kFirstStageOfHeroGuide || m_heroOpen == Open::Never) return false;
    for (const player::HeroPtr& hero : m_screens.player.cards.ownedHeroes()) {
        if (hero->templateId != kJiousheng) continue;
        // One missing half is enough: grade 5 with the main skill at 1 is due, and so is grade 1
        // with the skill at 3. Grade 2 with the skill at 2 is not.
        if (hero->grade <= 1 || hero->skillLevel(PlayerGeneralCard::kMainSkill) <= 1) {
            m_curGen = hero;
            return true;
        }
    }
    return false;
}

bool UpgradeGuides::isGradeUpDue() {
    // No stands for undecided, not for a refusal. Yes and Never answer at once, without looking at
    // the cards again.
    if (m_cardOpen != Open::No) return m_cardOpen == Open::Yes;
    const auto cards = m_screens.player.cards.ownedSkillCards();
    std::vector<player::ArmingPtr> ofTemplate;
    std::ranges::copy_if(cards, std::back_inserter(ofTemplate),
                         [](const auto& card) { return card->templateId == kShouPai; });
    // A card already above grade 1 gives false but leaves the question open. Owning none of this
    // template settles it below as Never, so a card gained later in the same session does not
    // bring the guide up.
    if (std::ranges::any_of(ofTemplate, [](const auto& card) { return card->grade > 1; })) return false;
    if (ofTemplate.empty()) {
        m_cardOpen = Open::Never;
        return false;
    }
    m_curSkill = ofTemplate.front();
    m_cardOpen = Open::Yes;
    return true;
}

bool UpgradeGuides::isTierAdvanceDue() {
    if (m_tierOpen != Open::No) return m_tierOpen == Open::Yes;
    const auto heroes = m_screens.player.cards.ownedHeroes();
    const tables::Tables& tables = m_context.tables;
    // A colour id other than 0 marks a hero who has already advanced. One such hero is enough to
    // drop the guide until logout.
    if (std::ranges::any_of(heroes, [&](const auto& hero) {
            return tables.getGeneralUpQuarityDataInfoColorId(hero->soldiersGrade) != 0;
        })) {
        m_tierOpen = Open::Never;
        return false;
    }
    const auto dressed = std::ranges::find_if(heroes, [](const auto& hero) {
        // The range ends before kSlots + 1, so slots 1 to 6 are tested. A slot counts as filled
        // only with an entry other than 0, and five filled slots are not enough.
        return std::ranges::all_of(std::views::iota(1, kSlots + 1), [&](int slot) {
            const auto piece = hero->armings.find(slot);
            return piece != hero->armings.end() && piece->second != 0;
        });
    });
    // Nobody is fully equipped yet, so the verdict stays open and the next check looks again.
    if (dressed == heroes.end()) {
        m_tierHero = nullptr;
        return false;
    }
    m_tierHero = *dressed;
    m_tierOpen = Open::Yes;
    // Its lesson would go on to the passive skills, on the same hero.
    m_skillHero = m_tierHero;
    // Settles isSkillUpgradeDue ahead of time. As no hero has advanced at this point, its own test
    // would answer Never, or may have done so already, and this overrides it.
    m_skillOpen = Open::Yes;
    return true;
}

bool UpgradeGuides::isSkillUpgradeDue() {
    if (m_skillOpen != Open::No) return m_skillOpen == Open::Yes;
    const auto heroes = m_screens.player.cards.ownedHeroes();
    const bool hasRaisedSkill = std::ranges::any_of(heroes, [](const auto& hero) {
        return std::ranges::any_of(hero->skills, [](const auto& skill) {
            // The main skill does not count, since the level-up guide raises it. Any other skill
            // at level 2 or more shows that the player knows how.
            return skill.first != PlayerGeneralCard::kMainSkill && skill.second > 1;
        });
    });
    const auto advanced = std::ranges::find_if(heroes, [&](const auto& hero) {
        return hero->grade > 1 && m_context.tables.getGeneralUpQuarityDataInfoColorId(hero->soldiersGrade) > 0;
    });
    // Both outcomes are final here: without a suitable hero the answer is Never and not undecided,
    // and only a tier advance that falls due or a logout changes it.
    if (hasRaisedSkill || advanced == heroes.end()) {
        m_skillOpen = Open::Never;
        return false;
    }
    m_skillHero = *advanced;
    m_skillOpen = Open::Yes;
    return true;
}

// The hero's level-up and main skill.

Script UpgradeGuides::guideJiousheng() {
    // Step 5 only leads on to 6. Step 6 starts a slide and returns false, and step 7 holds back
    // until that slide is over.
    return {{1, [this] { return heroHub(); }},
            {2, [this] { return heroBook(); }},
            {3, [this] { return heroLevelUp(); }},
            {4, [this] { return m_manager.createGuide(heroes::guide::firstPotion(m_screens.heroes)); }},
            {5, [this] { return m_manager.handOverAndWait(6); }},
            {6, [this] { return backToInfo(); }},
            {7,
             [this] {
                 if (heroes::guide::effAction(m_screens.heroes)) return false;
                 return m_manager.createGuide(heroes::guide::skillsTab(m_screens.heroes));
             }},
            {8, [this] { return m_manager.createGuide(heroes::guide::mainSkillIcon(m_screens.heroes)); }},
            {9, [this] { return heroSkillButton(); }}};
}

bool UpgradeGuides::heroHub() {
    // A start by the server's list or push has made no choice, or one that has gone since.
    if (!isStillOwned(m_curGen, m_screens.player.cards.heroes()) && !isHeroLevelUpDue()) {
        m_context.guide.releaseAll();
        return true;
    }
    // The exact opposite of the test in isHeroLevelUpDue, so a hero that was just picked there
    // passes. It catches one picked earlier who has reached both goals since.
    if (m_curGen->grade > 1 && m_curGen->skillLevel(PlayerGeneralCard::kMainSkill) > 1) {
        m_heroOpen = Open::Never;
        m_context.guide.releaseAll();
        return false;
    }
    return tapHubButton(m_manager, m_screens.city, kHeroesButton);
}

bool UpgradeGuides::heroBook() {
    // The close button stands for the open book. Without it m_curGen's page cannot be turned to.
    if (!heroes::guide::bookCloseButton(m_screens.heroes)) return false;
    // Takes two runs: the first turns to the hero's page and hands over to this same step, and the
    // second looks for the card. While the card is missing the flag stays set, so the page is not
    // turned again; finding it clears the flag for the next visit.
    if (!std::exchange(m_isHeroPage, true)) {
        heroes::guide::showHeroPage(m_screens.heroes, m_curGen->id);
        return m_manager.handOverAndWait(2);
    }
    const auto card = heroes::guide::heroCard(m_screens.heroes, m_curGen->id);
    if (!card) return false;
    m_isHeroPage = false;
    return m_manager.createGuide(card);
}

bool UpgradeGuides::heroLevelUp() {
    const auto tab = heroes::guide::levelUpTab(m_screens.heroes);
    if (!tab) return false;
    // A hero may be due for the main skill alone. With grade 4 and the skill at 1 the potion steps
    // are passed over and the script goes on at 6.
    if (m_curGen->grade > 1) return m_manager.handOverAndWait(6);
    return m_manager.createGuide(tab);
}

/// The guide slides the detail back itself: the panel shown drops away while the back button sinks, then the
/// information panel and its tabs spring up; the guide goes on when the tabs have come to rest.
bool UpgradeGuides::backToInfo() {
    using namespace engine;
    heroes::Heroes& heroes = m_screens.heroes;
    const auto shown = heroes::guide::shownPanel(heroes);
    const auto info = heroes::guide::infoPanel(heroes);
    // There is nothing to slide when no panel is shown or the information is already in front.
    // During a slide the hand-over does no harm either, as step 7 waits for its end.
    if (!shown || shown == info || heroes::guide::effAction(heroes)) return m_manager.handOver(7);

    heroes::guide::setEffAction(heroes, true);
    const auto rise = [](gui::Widget& panel, std::function<void()> done) {
        // Actions left from an earlier slide would pull the panel to another place while this one
        // moves it.
        panel.stopAllActions();
        panel.run(act::sequence(
            {act::eased(act::moveTo(kSlideTime, {0, 0}), ease::backOut()), act::call([done] { base::notify(done); })}));
    };
    shown->stopAllActions();
    shown->run(act::sequence({act::eased(act::moveTo(kSlideTime, {0, heroes::guide::kPanelOutOfView}), ease::backIn()),
                              act::call([this, rise, info, tabs = heroes::guide::normalButtons(heroes)] {
                                  rise(*tabs, [this] {
                                      // Must be cleared before the guide goes on, or step 7 would
                                      // still see the slide running and return false, with nothing
                                      // here to wake it again.
                                      heroes::guide::setEffAction(m_screens.heroes, false);
                                      m_context.guide.continueGuide();
                                  });
                                  rise(*info, {});
                              })}));
    // Recorded when the slide starts, not when it ends, so that a further run in between takes the
    // early way out above and starts no second slide.
    heroes::guide::setShownPanel(heroes, info);
    const auto back = heroes::guide::backButtons(heroes);
    back->stopAllActions();
    back->run(act::eased(act::moveTo(kSlideTime, {0, heroes::guide::kGroupOutOfView}), ease::backIn()));
    // The guide waits here; the tabs' callback above continues it.
    return false;
}

bool UpgradeGuides::heroSkillButton() {
    const auto button = heroes::guide::skillLevelUpButton(m_screens.heroes);
    // The guide counts as done once its last button can be pointed at, not when the skill has gone
    // up.
    if (button) m_heroOpen = Open::Never;
    return m_manager.createGuide(button);
}

// The skill card's grade-up.

Script UpgradeGuides::guideShouPaiJingjie() {
    return {{1, [this] { return cardHub(); }},
            {2, [this] { return cardBook(); }},
            {3,
             [this] {
                 const auto button = skillcards::guide::gradeUpButton(m_screens.skillCards);
                 m_isEff = static_cast<bool>(button);
                 return m_manager.createGuide(button);
             }},
            {4, [this] { return gradeUpConfirm(); }},
            {5, [this] { return closeGradeUp(); }},
            {6, [this] {
                 m_context.guide.releaseAll();
                 return true;
             }}};
}

bool UpgradeGuides::cardHub() {
    // Skips the one run that comes with a start from the city's notice; later runs go on as usual.
    if (std::exchange(m_isReplace, false)) return false;
    if (!isStillOwned(m_curSkill, m_screens.player.cards.skillCards())) {
        // Back to undecided, or isGradeUpDue would answer Yes from memory and leave the lost card
        // in m_curSkill. A Never stays as it is.
        if (m_cardOpen == Open::Yes) m_cardOpen = Open::No;
        if (!isGradeUpDue()) {
            m_context.guide.releaseAll();
            return true;
        }
    }
    // The button shows that the city's overlay is there. It is tested before m_strStep is read, so
    // that the jump is not used up too early.
    if (!city::guide::overlayButton(m_screens.city, kSkillCardsButton)) return false;
    // toGuideView leaves 2 here when it opens the card book itself, so the hub's button is passed
    // over and cardBook comes next. The value is cleared as it is read and works once.
    if (m_strStep != 0) return m_manager.handOverAndWait(std::exchange(m_strStep, 0));
    return tapHubButton(m_manager, m_screens.city, kSkillCardsButton);
}

bool UpgradeGuides::cardBook() {
    skillcards::SkillCards& cards = m_screens.skillCards;
    if (!skillcards::guide::isBookOpen(cards)) return false;
    // As in heroBook, the first run turns the page and comes back to step 2, and the next one
    // looks for the card.
    if (!std::exchange(m_isCardPage, true)) {
        skillcards::guide::showCardPage(cards, m_curSkill->id);
        return m_manager.handOverAndWait(2);
    }
    const auto card = skillcards::guide::bookCard(cards, m_curSkill->id);
    if (!card) return false;
    m_isCardPage = false;
    return m_manager.createGuide(card);
}

bool UpgradeGuides::gradeUpConfirm() {
    const auto button = skillcards::guide::upGradeButton(m_screens.skillCards);
    // The run right after the tap that opens the grade-up waits for the end of its slide.
    if (!button || std::exchange(m_isEff, false)) return false;
    // Forgets any earlier try, so that closeGradeUp judges only the tap that follows.
    m_isGradeAwaited = false;
    return m_manager.createGuide(button);
}

bool UpgradeGuides::closeGradeUp() {
    skillcards::SkillCards& cards = m_screens.skillCards;
    // Runs more than once for one grade-up. While the request is out it notes that and waits; once
    // nothing is out any more, the note tells an answered request from a tap that sent none.
    if (skillcards::guide::isUpGradeSent(cards)) {
        m_isGradeAwaited = true;
        return false;
    }
    if (!m_isGradeAwaited) {
        // The tap sent nothing: too low a level, or the materials are to be found elsewhere. The guide stays due.
        m_context.guide.releaseAll();
        return true;
    }
    // The effect must have played out before the grade-up is closed, and the note stays set until
    // then, so waiting runs come back to this line.
    if (!skillcards::guide::isBookOpen(cards) || !skillcards::guide::isOverEffect(cards)) return false;
    skillcards::guide::closeGradeUp(cards);
    skillcards::guide::removeRoot(cards);
    m_cardOpen = Open::Never;
    m_isGradeAwaited = false;
    return m_manager.handOver(6);
}

void UpgradeGuides::toGuideView() {
    if (city::guide::isShown(m_screens.city)) {
        // The step is stored before the navigation, so it is in place whenever cardHub next runs.
        // From any other screen it stays unset, and the guide begins in the city with the hub's
        // button.
        m_strStep = 2;
        m_context.navigator.go(core::route::City{core::route::CityEntry::SkillCards});
    } else {
        m_context.navigator.go(core::route::City{});
    }
}

// The first tier advance.

void UpgradeGuides::toMainScene() {
    // Windows that may lie over the city are closed before the hero book opens. The daily tasks
    // are closed by firing their own button, if there is one. From another screen only the
    // navigation is needed.
    if (city::guide::isShown(m_screens.city)) {
        if (const auto close = activities::guide::dailyTasksClose(m_screens.rewards)) close->fire();
        carddraw::guide::closeAltar(m_screens.cardDraw);
        inventory::guide::closeBag(m_screens.inventory);
        inventory::guide::closeStore(m_screens.inventory);
    }
    m_context.navigator.go(core::route::City{core::route::CityEntry::HeroBookAfterBattle});
}

} // namespace tutorial
