/*
 * Loads the packaged armature and particle files and holds them against the tables that name them
 * and against the timing of a battle. The fixture's lookups turn a name, a cue or a path into one
 * movement of an armature, and cueTime turns such a movement into the time of its event. The tests
 * then compare movement names, looping, lengths and event times, mostly as inequalities between an
 * animation and a delay. Many names come from tables and may be blank, so blank ones are dropped
 * or let pass before a path is built from them.
 */
#include <gmock/gmock.h>

#include "base/Package.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/particles/ParticleData.h"
#include "support/PackagedTables.h"
#include "tables/AnimatedFaces.h"
#include "tables/AnimationPaths.h"
#include "tables/Backdrop.h"
#include "tables/BuffVisual.h"
#include "tables/ExplorationEvent.h"
#include "tables/FigureFixes.h"
#include "tables/HeroTemplate.h"
#include "tables/HeroTrial.h"
#include "tables/OpeningBattle.h"
#include "tables/SkillCard.h"
#include "tables/SkillPresentation.h"
#include "tables/Stage.h"
#include "tables/StoryLine.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Movement = engine::ArmatureData::Movement;
using Presentation = tables::SkillPresentation;

constexpr auto kBoss = "BOSS-zanyong";
constexpr auto kSheep = "bianyang";
constexpr auto kPlainFigure = "xiaobing";
// Positions in a figure's list of movements. They hold only while each file keeps the order wait,
// act, mag, hurt, which the figures test checks by name.
constexpr int kWait = 0, kAct = 1, kMag = 2, kHurt = 3;
constexpr float kRevivalDelay = 0.4f;   // until a revived general has its hit points
constexpr float kStepPause = 0.3f;      // from a step's results to the next step
constexpr float kShortestFlight = 0.2f; // of a projectile

/// Anything that the engine reports, a missing picture included, fails the test.
class AnimationFilesTest : public testing::Test {
protected:
    // Throws instead of recording a failure, because there is no movement to return a reference
    // to. The reference points into the loaded data and is not a copy, so it must not be kept past
    // the engine.
    const Movement& movementOf(const std::string& path, int index = 0) {
        const auto data = m_engine.service<engine::ArmatureCache>().load(path);
        // With two movements in a file, index 1 is accepted and index 2 throws.
        if (!data || index >= std::ssize(data->movements)) {
            throw base::Failure(fmt::format("{} has no movement {}", path, index));
        }
        return data->movements[index];
    }

    const Movement& effect(std::string_view name, int index = 0) { return movementOf(tables::effectPath(name), index); }
    const Movement& effect(const tables::EffectCue& cue) { return effect(cue.name, cue.index); }
    const Movement& figure(std::string_view name, int index) { return movementOf(tables::rolePath(name), index); }
    // Only tells whether the file could be loaded; the caller has to expect the result.
    bool particlesLoad(std::string_view path) {
        return m_engine.service<engine::FileCache<engine::ParticleData>>().load(path) != nullptr;
    }

    /// The time of the only event of a one-shot movement.
    static float cueTime(const Movement& movement, std::string_view event) {
        // These expectations do not stop the test, so the function still needs something to return
        // when there is no event. It returns 0, which callers that expect a time above 0 reject as
        // well.
        EXPECT_FALSE(movement.loops) << event;
        // One matcher in ElementsAre demands exactly one element, so a second event fails just as
        // a wrong name does.
        EXPECT_THAT(movement.events, ElementsAre(testing::Field(&engine::ArmatureData::FrameEvent::name, event)));
        return movement.events.empty() ? 0 : movement.events.front().time;
    }

    // The figures that tables can put into a battle or a dialogue, reduced to their base names.
    // The set folds the many rows that share one figure.
    std::set<std::string> namedFigures() const {
        std::set<std::string> names{kBoss, kPlainFigure, "shiguai"};
        const auto add = [&](std::string_view name) { names.insert(tables::FigureFixes::baseName(name)); };
        for (const auto& hero : m_tables.generalDataInfo()) add(hero.headPic);
        for (const auto& trial : m_tables.heroTrialConfig()) add(trial.pic);
        for (const auto& line : m_tables.dialogueDataInfo()) add(line.general);
        const auto& opening = m_tables.beginFightConfig().record;
        // Pointers let one loop walk both sides without copying the messages.
        for (const auto* side : {&opening.one(), &opening.two()}) {
            for (const auto& placement : side->location()) add(placement.battlegeneral().pic());
        }
        // Rows without a picture leave an empty name behind, which would otherwise be looked up as
        // a figure.
        names.erase("");
        return names;
    }

    /// From the start of the attacker's movement to the step's results, by the record's chain of frame events.
    float resultsTime(const Presentation& record, float figureCue) {
        const bool melee = record.moveType == Presentation::Move::Melee;
        const bool direct = record.skillType == Presentation::Kind::Direct;
        // A direct skill that is not melee starts at once, and the others wait for the figure's
        // own event. With a figure cue of 0.5, a projectile and a hurt event at 0.1, the results
        // come at 0.5 + 0.2 + 0.1 = 0.8.
        float time = direct && !melee ? 0 : figureCue;
        if (!record.beginEffect.name.empty()) {
            const float beginCue = cueTime(effect(record.beginEffect), "createArrow");
            EXPECT_LT(beginCue, figureCue);
            // Away from melee the begin effect's event takes the place of the start instead of
            // adding to it. A begin cue of 0.3 turns the 0.8 above into 0.6. In melee the figure's
            // cue stays the start.
            if (!melee) time = beginCue;
        }
        if (record.skillType == Presentation::Kind::Projectile) {
            // A projectile must carry no event of its own, since its flight supplies the time
            // here. The shortest flight gives the earliest results, which is the hardest case for
            // the comparison with the attacker's movement.
            EXPECT_THAT(effect(record.arrowEffect).events, IsEmpty());
            time += kShortestFlight;
        } else {
            // Exactly one effect carries this event for the record: the attack effect of a direct
            // skill, or the arrow effect of the kinds that are left.
            time += cueTime(direct ? effect(record.atkEffect) : effect(record.arrowEffect), "createHurtEffect");
        }
        return time + cueTime(effect(record.hurtEffect), "hurtEvent");
    }

    // Members are built in the order they are declared, and the engine takes the assets and the
    // log, so both must stay above it.
    const tables::Tables& m_tables = support::packagedTables();
    base::SearchPath m_assets = base::package::assets();
    base::Log m_log{[](base::Log::Level, std::string_view line) { ADD_FAILURE() << line; }};
    engine::Engine m_engine{m_assets, m_log};
};

TEST_F(AnimationFilesTest, EveryFileLoadsWithItsPictures) {
    int count = 0;
    for (const std::string& path : m_assets.list("newSource")) {
        if (path.ends_with(".ExportJson")) {
            // Asks for movement 0, so an armature file without movements throws and ends the test
            // there. A particle file that does not load is recorded and the loop goes on.
            movementOf(path);
            ++count;
        } else if (path.ends_with(".plist")) {
            EXPECT_TRUE(particlesLoad(path)) << path;
        }
    }
    // An empty listing would otherwise pass without a single file having been looked at.
    EXPECT_GT(count, 0);
}

TEST_F(AnimationFilesTest, FiguresHaveTheMovementsThatABattleWaitsFor) {
    float longestHitInterval = 0;
    for (const auto& record : m_tables.battleEffectDataInfo()) {
        // A record without an interval counts as 0. Intervals of 0.1, none and 0.25 give 0.25, and
        // a hurt movement of exactly 0.25 would fail, as the comparison below is strict.
        longestHitInterval = std::max(longestHitInterval, record.hurtDt.value_or(0));
    }
    std::set<std::string> names = namedFigures();
    for (const std::string& path : m_assets.list("newSource/role")) {
        // Files that no table names are checked too, while a name without a file throws in
        // movementOf. The stem turns "newSource/role/xiaobing.ExportJson" into "xiaobing", the
        // form in which the tables' names are held.
        if (path.ends_with(".ExportJson")) names.insert(std::filesystem::path(path).stem());
    }
    // These two follow other rules. The sheep is checked at the end of this test, and bossArise
    // with the battle's own effects.
    names.erase(kSheep);
    names.erase("bossArise");

    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_THAT((std::array{figure(name, kWait).name, figure(name, kAct).name, figure(name, kMag).name,
                                figure(name, kHurt).name}),
                    ElementsAre("wait", "act", "mag", "hurt"));
        EXPECT_TRUE(figure(name, kWait).loops);
        EXPECT_GT(figure(name, kWait).length, kRevivalDelay);
        EXPECT_FALSE(figure(name, kHurt).loops);
        EXPECT_GT(figure(name, kHurt).length, longestHitInterval);
        for (const int attack : {kAct, kMag}) EXPECT_GT(cueTime(figure(name, attack), "createArrow"), 0);
    }
    // The boss's file must reach index 5, or the lookup throws.
    for (const int spare : {4, 5}) EXPECT_NE(figure(kBoss, spare).name, "hurt");
    // The sheep needs the four positions of a figure but must raise no event from any of them.
    for (const int index : {0, 1, 2, 3}) EXPECT_THAT(figure(kSheep, index).events, IsEmpty());
}

TEST_F(AnimationFilesTest, EveryPresentationReachesItsResultsWhileTheAttackerCanStillFinish) {
    const std::set<std::string> attackers = namedFigures();
    for (const Presentation& record : m_tables.battleEffectDataInfo()) {
        SCOPED_TRACE(record.id);
        // These kinds have no chain of attack, arrow and hurt events, so only the event that shows
        // the card is checked.
        if (record.skillType == Presentation::Kind::Summon || record.skillType == Presentation::Kind::Revive) {
            EXPECT_GT(cueTime(effect(record.hurtEffect), "showCard"), 0);
            continue;
        }
        for (const std::string& attacker : attackers) {
            for (const int index : {kAct, kMag}) {
                const Movement& attack = figure(attacker, index);
                const float cue = cueTime(attack, "createArrow");
                // The results plus the pause of 0.3 must reach the end of the attack. For an
                // attack of 1.0, results at 0.8 give 1.1 and pass, while results at 0.6 give 0.9
                // and fail. For the boss, results earlier than its cue count as coming at the cue.
                const float results = resultsTime(record, cue);
                // The boss does not act before its own event.
                ASSERT_GE((attacker == kBoss ? std::max(results, cue) : results) + kStepPause, attack.length)
                    << attacker;
            }
        }
    }
}

TEST_F(AnimationFilesTest, TheBattlesOwnEffectsEndOrLastAsItExpects) {
    EXPECT_GT(cueTime(effect("cardDisappear"), "cardOut"), 0);
    // The same name exists both as an effect and as a figure, and both files must raise the event.
    for (const auto& path : {tables::effectPath("bossArise"), tables::rolePath("bossArise")})
        EXPECT_GT(cueTime(movementOf(path), "showBoss"), 0);
    // The effects in this list must end by themselves, and those in the next must go on until they
    // are taken away.
    for (const auto name : {"chuchangyan", "grave", "shenlika-bianhuirenxing", "hurt-gedang", "suppereffect-ring"}) {
        EXPECT_FALSE(effect(name).loops) << name;
    }
    for (const auto name : {"rageLV3", "CardGlow", "UI_tanchutishi"}) EXPECT_TRUE(effect(name).loops) << name;
    for (const auto name : {"cardeffect", "ef_E1", "ef_E2"}) {
        EXPECT_TRUE(particlesLoad(tables::particlePath(name)));
    }
}

TEST_F(AnimationFilesTest, BuffsAndCardFacesLast) {
    for (const tables::BuffVisual& buff : m_tables.buffDataInfo()) {
        // The empty name is tested first, so no path is built or loaded for a buff without that
        // visual.
        EXPECT_TRUE(buff.res.empty() || movementOf(buff.armaturePath()).loops) << buff.id;
        EXPECT_TRUE(buff.Proarticle.empty() || particlesLoad(buff.particlePath())) << buff.id;
    }
    for (const tables::SkillCard& card : m_tables.skillCardDataInfo()) {
        // Only pictures listed in cardEffect have an animated face.
        if (!m_tables.cardEffect().contains(card.pic)) continue;
        EXPECT_TRUE(movementOf(tables::cardEffectPath(card.pic)).loops) << card.pic;
    }
}

TEST_F(AnimationFilesTest, TheCampaignHasItsAnimations) {
    for (const tables::Backdrop& backdrop : m_tables.pointsMap()) {
        for (const std::string& path : backdrop.plists) EXPECT_TRUE(particlesLoad(path));
        for (const tables::AmbientEffect& ambient : backdrop.continuousEffs) {
            // An empty armature name marks the file as particles; otherwise the same field names
            // an armature file, whose first movement must loop.
            EXPECT_TRUE(ambient.armature.empty() ? particlesLoad(ambient.file) : movementOf(ambient.file).loops);
        }
    }
    for (const tables::Stage& stage : m_tables.pveLevelInfo()) {
        if (stage.animation.empty()) continue;
        // Both movements must exist and end, so a stage's file needs at least three movements.
        // Movement 0 is not judged here.
        for (const int reachedOrNot : {1, 2}) EXPECT_FALSE(movementOf(stage.path(), reachedOrNot).loops);
    }
    for (const tables::EventCard& card : m_tables.pveEventInfo()) {
        // The chest's effect plays once and raises an event, whereas the effect of any other card
        // loops or is left blank.
        if (card.id == tables::EventCard::kChest) {
            EXPECT_GT(cueTime(effect(card.npcEff), "show"), 0);
        } else {
            EXPECT_TRUE(card.npcEff.empty() || effect(card.npcEff).loops) << card.id;
        }
    }
    EXPECT_FALSE(effect("ef_baoxiang").loops);
}

TEST_F(AnimationFilesTest, TheResultsBandNeverShowsWithoutItsWords) {
    // How much of a part can be seen: its opacity times its drawn share of its own width.
    const auto shown = [](const engine::ArmatureData& data, std::span<const engine::ArmatureData::BonePose> poses,
                          std::string_view picture) {
        for (const auto& part : data.parts) {
            if (!part.texture || !part.texture->path().ends_with(picture)) continue;
            // Poses are stored by bone, so the part's bone is the index and not the part's own
            // position.
            const auto& pose = poses[part.bone];
            if (pose.color.a == 0) return 0.f;
            // An opacity of 128 and a drawn width of 50 out of 100 give about 0.5 * 0.5 = 0.25.
            // The division is by the part's own width, so pictures of different sizes can be
            // compared.
            return pose.color.a / 255.f * pose.transform.apply(part.rect).width / part.rect.width;
        }
        ADD_FAILURE() << picture;
        return 0.f;
    };
    for (const auto* folder : {"win/zhandoushengli", "lose/lose"}) {
        const auto path = fmt::format("newSource/newSource/figthingResult/{}.ExportJson", folder);
        const auto data = m_engine.service<engine::ArmatureCache>().load(path);
        ASSERT_TRUE(data) << path;
        // With several movements the second is the entrance; a file with a single movement has
        // only that one to offer.
        const Movement& entrance = movementOf(path, data->movements.size() > 1 ? 1 : 0);
        std::vector<engine::ArmatureData::BonePose> poses(data->bones.size());
        int seen = 0;
        // Samples 60 times a second, so an entrance of half a second is looked at about 30 times.
        for (float time = 0; time <= entrance.length; time += 1.f / 60) {
            data->pose(entrance, time, poses);
            const float band = shown(*data, poses, "/ribbon.png");
            // Below a twentieth the band counts as unseen and its words are not compared.
            if (band < 0.05f) continue;
            ++seen;
            // The words may lag by a fifth at most: a band at 0.5 needs words at 0.4 or more.
            EXPECT_GE(shown(*data, poses, "/words.png"), 0.8f * band) << path << " at " << time;
        }
        // A band that never came into sight would otherwise pass with nothing compared.
        EXPECT_GT(seen, 0) << path;
    }
}

} // namespace
