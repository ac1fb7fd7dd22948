#include "devserver/StandInTest.h"
#include "devserver/account/Holdings.h"
#include "protocol/artifact.pb.h"
#include "protocol/award.pb.h"

namespace {

using namespace proto::artifact;
using namespace proto::error;
namespace code = proto::code;

class StandInWeaponsTest : public support::StandInTest {
protected:
    /// Bacchus's template has three weapons: two twins, then one of another skill.
    static constexpr int kTwinsHero = 600008;

    // Returns copies in the account's order, so ids taken from an earlier result stay readable
    // after the server has used up or changed a weapon.
    std::vector<MemberArtifact> ofTemplate(int templateId) {
        std::vector<MemberArtifact> found;
        for (const auto& weapon : session().account().weapons().artifacts())
            if (weapon.templateid() == templateId) found.push_back(weapon);
        return found;
    }
    // `consumed` is the weapon given up for the rise. The whole log is returned, so a caller can
    // look for a refusal, a reply or the absence of a frame.
    support::FrameLog upgradeSkill(std::int64_t weapon, std::int64_t consumed) {
        CTSSkillUpgrade message;
        message.set_artifactid(weapon);
        message.set_consumeid(consumed);
        return request(code::ARTIFACT_SKILL_UPGRADE, message);
    }
};

TEST_F(StandInWeaponsTest, AListGivesEachAccountItsWeaponsOnceWithTheirWashCosts) {
    logIn(30);
    const auto answer = request(code::ARTIFACT_GET_INFO, CTSArtifactInfo());
    const auto& reply = answer.last<STCArtifactInfo>(code::ARTIFACT_GET_INFO);
    EXPECT_EQ(reply.artifacts_size(), 6);
    EXPECT_EQ(reply.baptizepropertyconf_size(), 3);
    EXPECT_EQ(reply.baptizeskillconsume(0).value(), 50);
    // Asking again must still give six weapons; handing them out at each request would make
    // twelve.
    EXPECT_EQ(request(code::ARTIFACT_GET_INFO, CTSArtifactInfo())
                  .last<STCArtifactInfo>(code::ARTIFACT_GET_INFO)
                  .artifacts_size(),
              6);
}

TEST_F(StandInWeaponsTest, OnlyTheHerosOwnWeaponIsWornAndOnlyOnce) {
    auto& account = logIn(30);
    request(code::ARTIFACT_GET_INFO, CTSArtifactInfo());
    const auto* bacchus = devserver::findHeroOfTemplate(account, kTwinsHero);
    CTSArtifactEquip wear;
    wear.set_artifactid(ofTemplate(1).at(0).id());
    wear.set_generalid(bacchus->id());
    EXPECT_EQ(refusalIn(request(code::ARTIFACT_EQUIP, wear)), ARTIFACT_NOT_MATCHING);
    wear.set_artifactid(ofTemplate(2).at(0).id());
    request(code::ARTIFACT_EQUIP, wear).last<STCArtifactEquip>(code::ARTIFACT_EQUIP);
    // `bacchus` was looked up before the requests, so this also relies on the hero being changed
    // in place.
    EXPECT_EQ(bacchus->artifactid(), wear.artifactid());
    EXPECT_EQ(refusalIn(request(code::ARTIFACT_EQUIP, wear)), ARTIFACT_ALREADY_EQUIP);
}

TEST_F(StandInWeaponsTest, ASkillRisesOnlyOnAnUnwornTwin) {
    auto& account = logIn(30);
    request(code::ARTIFACT_GET_INFO, CTSArtifactInfo());
    const auto weapons = ofTemplate(2);
    // Index 2 has another skill, so it cannot feed index 0.
    EXPECT_EQ(refusalIn(upgradeSkill(weapons[0].id(), weapons[2].id())), ARTIFACT_NOTENOUGH_CONDITION);
    EXPECT_EQ(refusalIn(upgradeSkill(weapons[0].id(), weapons[0].id())), ARTIFACT_NOTENOUGH_CONDITION);
    // Sets the wearer directly, so that being worn is the one thing that disqualifies this twin;
    // the 0 below takes it off again.
    devserver::findHeroOfTemplate(account, kTwinsHero)->set_artifactid(weapons[1].id());
    EXPECT_EQ(refusalIn(upgradeSkill(weapons[0].id(), weapons[1].id())), ARTIFACT_NOTENOUGH_CONDITION);
    devserver::findHeroOfTemplate(account, kTwinsHero)->set_artifactid(0);

    const auto answers = upgradeSkill(weapons[0].id(), weapons[1].id());
    EXPECT_EQ(answers.last<STCSkillUpgrade>(code::ARTIFACT_SKILL_UPGRADE).level(), 2);
    EXPECT_EQ(answers.count(code::ARTIFACT_GET_OR_LOSE), 0);
    // Three weapons less the consumed twin. `weapons` still holds all three, being a copy from
    // before.
    EXPECT_EQ(ofTemplate(2).size(), 2u);
}

TEST_F(StandInWeaponsTest, WashesChargeByTheLocksAndNeverAllOfThem) {
    auto& account = logIn(30);
    request(code::ARTIFACT_GET_INFO, CTSArtifactInfo());
    const auto weapon = ofTemplate(2).at(0);
    // Gold and bonds are compared as a sum, so the check does not depend on which of them pays.
    const auto diamonds = account.member().gold() + account.member().bonds();
    CTSPropertyBaptize wash;
    wash.set_artifactid(weapon.id());
    // The ids sent are the locked properties. Locking each one leaves nothing to wash, hence the
    // refusal.
    for (const auto& property : weapon.properties()) wash.add_propertyid(property.id());
    EXPECT_EQ(refusalIn(request(code::ARTIFACT_PROPERTY_BAPTIZE, wash)), ARTIFACT_CANNOT_BINDALLPRO);
    // Dropping the last two ids frees those properties. Property 0 stays locked and gets no new
    // type, while property 1 gets one.
    wash.mutable_propertyid()->RemoveLast();
    wash.mutable_propertyid()->RemoveLast();
    const auto washed = request(code::ARTIFACT_PROPERTY_BAPTIZE, wash);
    EXPECT_EQ(account.member().gold() + account.member().bonds(), diamonds - 40);
    const auto reply = washed.last<STCPropertyBaptize>(code::ARTIFACT_PROPERTY_BAPTIZE);
    const auto& properties = reply.properties();
    EXPECT_EQ(properties.at(0).newtype(), 0);
    EXPECT_GT(properties.at(1).newtype(), 0);

    CTSSkillReplace replace;
    replace.set_artifactid(weapon.id());
    // The wash above changed properties only, so there is no washed skill waiting to be put in
    // place.
    EXPECT_EQ(refusalIn(request(code::ARTIFACT_SKILL_REPLACE, replace)), ARTIFACT_NEED_BAPTIZE);
}

} // namespace
