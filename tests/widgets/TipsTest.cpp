#include "gui/Label.h"
#include "support/GameTest.h"
#include "tables/Equipment.h"
#include "tables/HeroTemplate.h"
#include "tables/Item.h"
#include "tables/SkillCard.h"
#include "widgets/AwardTipsTags.h"
#include "widgets/CardTips.h"

namespace widgets {
namespace {

namespace award = proto::award;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kHero = 600001;
constexpr int kSkillCard = 501;
constexpr int kUnknown = 987654;

class TipsTest : public support::GameTest {
protected:
    TipsTest() { launchOnEmptyScene(); }

    std::vector<std::string> textsOf(int kind, int id) {
        auto tips = createNewTips(context(), kind, id);
        auto texts = visibleTexts();
        tips.remove();
        return texts;
    }
};

TEST_F(TipsTest, OneWindowStandsUntilATapOrASceneChange) {
    const auto icon = scene()->add<gui::Widget>();
    icon->setSize(80, 80);
    icon->setPosition(100, 100);
    showTemplateIdTips(context(), *icon, award::SILVER);
    tapNode(icon);
    EXPECT_TRUE(sees("金币"));
    EXPECT_FALSE(createNewTips(context(), award::GOLD));
    EXPECT_FALSE(createByGeneralTemplateId(context(), kHero));

    tapAt(centreOf(icon));
    EXPECT_THAT(visibleTexts(), IsEmpty());

    tapNode(icon);
    engine().replaceScene(engine().make<engine::Scene>());
    frames();
    EXPECT_TRUE(createNewTips(context(), award::GOLD));
}

TEST_F(TipsTest, EachKindIsDescribedFromItsTable) {
    const auto& item = *tables().getItemDataByKey(tables::item::kTierStone);
    EXPECT_THAT(textsOf(award::ITEM, item.id), ElementsAre(item.name, item.note));

    const auto& hero = *tables().getGeneralDataByKey(kHero);
    EXPECT_THAT(textsOf(award::GENERAL, kHero),
                ElementsAre(hero.name, testing::HasSubstr(std::to_string(hero.patch)), "特点：", hero.featureDesc));

    const auto& card = *tables().getSkillCardDataByKey(kSkillCard);
    for (const int kind : {award::ARMING, award::SKILLCARD})
        EXPECT_THAT(textsOf(kind, kSkillCard),
                    ElementsAre(card.name, card.Stairs[0].note, "属性：", card.Stairs[1].note));

    const auto& gear = *tables().getArmingDataByKey(tables::tierMaterialId(1, 4, 1));
    EXPECT_THAT(textsOf(award::ARMING, gear.id).back(),
                testing::StartsWith("需求等级：" + std::to_string(gear.openGrade) + "\n" + gear.primarys[0].text));
}

TEST_F(TipsTest, UnknownTemplatesGiveAnEmptyWindowOrNoCard) {
    for (const int kind : {award::ITEM, award::GENERAL, award::ARMING, award::SKILLCARD, award::HONOR})
        EXPECT_THAT(textsOf(kind, kUnknown), IsEmpty()) << kind;
    for (const auto open : {createByGeneralTemplateId, createByArmingTemplateId, createBySkillTemplateId})
        EXPECT_FALSE(open(context(), kUnknown));
    EXPECT_FALSE(TipsPanel::hasPanel(engine()));
}

TEST_F(TipsTest, WindowGrowsToHoldEveryTemplatesTexts) {
    const auto check = [this](int kind, const auto& table) {
        for (const auto& record : table) {
            gui::Ref<TipsPanel> tips = createNewTips(context(), kind, record.id);
            const gui::Rect window = tips->get(tag::awardTips::kBackground)->worldBounds();
            EXPECT_GE(window.y, 0) << record.id;
            for (const gui::Tag text : {tag::awardTips::kBody, tag::awardTips::kValue}) {
                const auto label = tips->get<gui::Label>(text);
                EXPECT_TRUE(!label->isShown() || label->worldBounds().y > window.y) << record.id;
            }
            tips.remove();
        }
    };
    check(award::ITEM, tables().itemDataInfo());
    check(award::ARMING, tables().equipDataInfo());
    check(award::ARMING, tables().skillCardDataInfo());
}

TEST_F(TipsTest, CardWindowShowsItsFactsAfterTheEntrance) {
    const auto& hero = *tables().getGeneralDataByKey(kHero);
    createByGeneralTemplateId(context(), kHero);
    EXPECT_FALSE(sees(hero.uniqueSkill));
    wait(1);
    EXPECT_TRUE(sees(hero.uniqueSkillTip.text(1)));
    tapAt(centreOf(widget(gui::Tag{-1})));
    EXPECT_FALSE(TipsPanel::hasPanel(engine()));
}

} // namespace
} // namespace widgets
