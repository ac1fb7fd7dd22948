/*
 * Checks that the pictures, effects and sounds named by the catalogue tables are present among the
 * packaged assets, without loading them. The tests hand paths to need, which gathers the ones that
 * are not found, and expect the gathered set to be empty at the end. One failing run therefore
 * lists all the gaps of its tables together.
 */
#include "support/PackagedTables.h"
#include "tables/AnimatedFaces.h"
#include "tables/AnimationPaths.h"
#include "tables/BuffVisual.h"
#include "tables/Equipment.h"
#include "tables/ExclusiveWeapon.h"
#include "tables/HeroClass.h"
#include "tables/HeroTemplate.h"
#include "tables/Item.h"
#include "tables/SkillCard.h"
#include "tables/SkillPresentation.h"

#include <gmock/gmock.h>

#include <set>

namespace tables {
namespace {

class CatalogueAssetsTest : public testing::Test {
protected:
    // Blank paths are skipped, so optional columns can be passed on as they stand. The set reports
    // a path shared by many rows once.
    void need(std::initializer_list<std::string> paths) {
        for (const std::string& path : paths) {
            if (!path.empty() && !m_assets.find(path)) m_missing.insert(path);
        }
    }

    const Tables& m_tables = support::packagedTables();
    base::SearchPath m_assets = base::package::assets();
    std::set<std::string> m_missing;
};

TEST_F(CatalogueAssetsTest, EveryHeroHasItsPictures) {
    for (const HeroTemplate& hero : m_tables.generalDataInfo()) {
        need({hero.picturePath(), hero.iconPath(), HeroTemplate::skillIconPath(hero.uniqueSkillIcon)});
        for (const StarSkill& skill : hero.stars) need({HeroTemplate::skillIconPath(skill.starIcon)});
    }
    for (const HeroClass& heroClass : m_tables.soldierTypeDataInfo()) need({heroClass.badgePath()});
    EXPECT_THAT(m_missing, testing::IsEmpty());
}

TEST_F(CatalogueAssetsTest, EveryPieceItemAndCardHasItsPictures) {
    for (const Equipment& piece : m_tables.equipDataInfo()) need({piece.picturePath(), piece.iconPath()});
    for (const ExclusiveWeapon& weapon : m_tables.shenqiConfig()) need({weapon.picturePath(), weapon.iconPath()});
    for (const Item& item : m_tables.itemDataInfo()) {
        need({item.iconPath()});
        // Only treasure boxes are asked for the pair of box pictures.
        if (item.isTreasureBox()) need({item.closedBoxPath(), item.openBoxPath()});
    }
    for (const SkillCard& card : m_tables.skillCardDataInfo()) {
        need({card.facePath(), card.iconPath(), card.captionPath()});
        // The same membership test decides here as for the looping of card faces: a picture
        // outside cardEffect has no animation to look for.
        if (m_tables.cardEffect().contains(card.pic)) need({cardEffectPath(card.pic)});
    }
    EXPECT_THAT(m_missing, testing::IsEmpty());
}

TEST_F(CatalogueAssetsTest, EverySkillAndBuffHasItsEffectsAndSounds) {
    for (const SkillPresentation& look : m_tables.battleEffectDataInfo()) {
        for (const std::string& name : look.effectNames()) need({effectPath(name)});
        // Sounds are given as paths in the table itself, while the effect names above first have
        // to be turned into paths.
        need({look.beginEffect.music, look.atkEffect.music, look.arrwoMusic, look.hurtEffect.music});
    }
    for (const BuffVisual& visual : m_tables.buffDataInfo()) {
        // The name is tested here because a path built around an empty name need not be empty, and
        // need could not tell that it was blank.
        if (!visual.res.empty()) need({visual.armaturePath()});
        if (!visual.Proarticle.empty()) need({visual.particlePath()});
        if (!visual.icon.empty()) need({visual.iconPath()});
    }
    EXPECT_THAT(m_missing, testing::IsEmpty());
}

} // namespace
} // namespace tables
