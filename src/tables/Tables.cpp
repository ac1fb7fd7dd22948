/*
 * Loads the game's JSON tables when a Tables is constructed and hands them out by const reference.
 * Data has one member per table, and the member's initializer reads the file through the shared
 * source, so the order of declaration is the order of loading. Tables that are checked against
 * others receive them as extra arguments. An error that leaves an initializer ends the
 * construction, so no half-loaded Tables is ever seen. The accessors return references into Data,
 * and the lookups by key build on those accessors.
 */
#include "tables/Tables.h"

#include "tables/Achievements.h"
#include "tables/Activity.h"
#include "tables/ActivityInstances.h"
#include "tables/AnimatedFaces.h"
#include "tables/ArenaSettings.h"
#include "tables/Avatars.h"
#include "tables/Backdrop.h"
#include "tables/BattleDialogue.h"
#include "tables/BattleTalk.h"
#include "tables/BuffVisual.h"
#include "tables/Chapters.h"
#include "tables/CommonSettings.h"
#include "tables/DialogueTriggers.h"
#include "tables/Emoticons.h"
#include "tables/EquipGrow.h"
#include "tables/Equipment.h"
#include "tables/ExchangePrices.h"
#include "tables/ExclusiveWeapon.h"
#include "tables/ExpLadder.h"
#include "tables/ExplorationEvent.h"
#include "tables/FeatureNotice.h"
#include "tables/FigureFixes.h"
#include "tables/Gifts.h"
#include "tables/Guide.h"
#include "tables/HeroClass.h"
#include "tables/HeroTemplate.h"
#include "tables/HeroTrial.h"
#include "tables/Item.h"
#include "tables/MusicConfig.h"
#include "tables/ObtainNotes.h"
#include "tables/OpeningBattle.h"
#include "tables/RandomNames.h"
#include "tables/SideButton.h"
#include "tables/SignInMonth.h"
#include "tables/SkillCard.h"
#include "tables/SkillPresentation.h"
#include "tables/Stage.h"
#include "tables/StageDrops.h"
#include "tables/StarUp.h"
#include "tables/StoryLine.h"
#include "tables/SystemConfig.h"
#include "tables/Table.h"
#include "tables/TableSource.h"
#include "tables/Talks.h"
#include "tables/TextPool.h"
#include "tables/TextTable.h"
#include "tables/TierTable.h"
#include "tables/VipLadder.h"

namespace tables {

/// The members are read in their order, so a table may be checked against, or expanded from, those above it.
struct Tables::Data {
    // Must stay the first member, because every initializer below calls it and C++ initializes
    // members in declaration order. A table type added here must be default constructible and
    // assignable, since loadWith creates an empty one and assigns the result of the read to it.
    TableSource source;

    // Heroes, equipment, items, skill cards and battle effects.
    Table<HeroClass> soldierTypeDataInfo = source.load<Table<HeroClass>>("soldierType.json");
    // Has to stand above generalDataInfo, which passes it to readHeroes. Moved below, it would be
    // used before its own initialization, and the compiler need not reject that.
    TierTable generalUpQuarityDataInfo = source.load<TierTable>("generalUpQuarity.json");
    Table<HeroTemplate> generalDataInfo = source.loadWith("general.json", readHeroes, generalUpQuarityDataInfo);
    Table<StarGate> upStarConditon = source.load<Table<StarGate>>("upStarConditon.json");
    // Needs the finished hero table: readStarUps walks the heroes and copies the steps of each
    // open hero's class. A hero that is not open gets no record, so looking up its id here gives
    // null.
    Table<StarUpSteps> generalUpStarInfo = source.loadWith("generalUpStar.json", readStarUps, generalDataInfo);
    // This ladder and the next have the same type, so exchanging them would still compile.
    // getGeneralExpByKey reads this one.
    ExpLadder expDataInfo = source.load<ExpLadder>("exp.json");
    ExpLadder experienceDataInfo = source.load<ExpLadder>("experience.json");
    FigureFixes figureFixes = source.load<FigureFixes>("figures.json");
    Table<Equipment> equipDataInfo = source.loadWith("equipInfo.json", readEquipment);
    EquipGrow equipGrow = source.load<EquipGrow>("equipGrow.json");
    // The equipment table is an argument of readItems, so equipDataInfo must be loaded earlier.
    Table<Item> itemDataInfo = source.loadWith("itemConf.json", readItems, equipDataInfo);
    ObtainNotes indexInfoConfig = source.load<ObtainNotes>("indexInfoConfig.json");
    Table<SkillCard> skillCardDataInfo = source.loadWith("skillCard.json", readSkillCards);
    // Besides hero template ids and card ids, the keys include the fixed numbers in the
    // presentation namespace, such as 22 for kBossSkill. Renumbering a record in the file means
    // changing the constant too.
    Table<SkillPresentation> battleEffectDataInfo = source.load<Table<SkillPresentation>>("battleEffect.json");
    Table<BuffVisual> buffDataInfo = source.load<Table<BuffVisual>>("buff.json");
    AnimatedFaces cardEffect = source.load<AnimatedFaces>("cardEffect.json");
    Table<ExclusiveWeapon> shenqiConfig = source.load<Table<ExclusiveWeapon>>("shenqiConfig.json");

    // Texts, scripts and settings.
    TextTable languageDataInfo = source.load<TextTable>("language.json");
    // Shares its type with languageDataInfo; only the file name and the member name keep the two
    // sets of texts apart.
    TextTable exceptionDataInfo = source.load<TextTable>("exception.json");
    SystemConfig systemConfig = source.load<SystemConfig>("systemConfig.json");
    MusicConfig musicEffecConfig = source.load<MusicConfig>("musicEffecConfig.json");
    TextPool loadingConfig = source.load<TextPool>("loadingConfig.json");
    RandomNames randomNameDataInfo = source.load<RandomNames>("randomName.json");
    TextTable levelOpen = source.load<TextTable>("levelOpen.json");
    // This table and the next are both lists of FeatureNotice from different files, so a swapped
    // file name would not be caught by the compiler.
    Table<FeatureNotice> leveUpHint = source.load<Table<FeatureNotice>>("leveUpHint.json");
    Table<FeatureNotice> funOpenDataInfo = source.load<Table<FeatureNotice>>("funOpen.json");
    Table<SideButton> rightBtnDataInfo = source.load<Table<SideButton>>("rightBtn.json");
    TextTable pushMsgConfig = source.load<TextTable>("pushMsgConfig.json");
    // The file name starts with a capital, unlike the member. On a case-sensitive file system the
    // spelling must match the file exactly, as it must for TalkConfig.json, ArenaConfig.json and
    // RegistrationConfig.json.
    Avatars headportraitCofig = source.load<Avatars>("HeadportraitCofig.json");
    Emoticons phizDataInfo = source.load<Emoticons>("phiz.json");
    VipLadder vipPrivilege = source.load<VipLadder>("vipExplanation.json");
    ExchangePrices exchangeData = source.load<ExchangePrices>("exchangeData.json");
    CommonSettings commonalityConfig = source.load<CommonSettings>("commonalityConfig.json");
    // Starts a chain of three: Stage::read requires each stage's bg to be an id in this table, and
    // the chapters then receive the stages. The three lines must keep this order.
    Table<Backdrop> pointsMap = source.load<Table<Backdrop>>("pointsMap.json");
    Table<Stage> pveLevelInfo = source.load<Table<Stage>>("pveLevel.json", pointsMap);
    Chapters pveMap = source.load<Chapters>("pveMap.json", pveLevelInfo);
    // Keyed by chapter and stage, not by the total stage id that pveLevelInfo uses, so an id from
    // one cannot be used directly in the other.
    StageDrops pveDrop = source.load<StageDrops>("pveDrop.json");
    // Read ahead of pveEventConf, whose records receive these cards as their shared table.
    Table<EventCard> pveEventInfo = source.load<Table<EventCard>>("pveEventInfo.json");
    Table<ExplorationEvent> pveEventConf = source.load<Table<ExplorationEvent>>("pveEvent.json", pveEventInfo);
    Talks talkConfig = source.load<Talks>("TalkConfig.json");
    Table<Guide> newHelpDataInfo = source.load<Table<Guide>>("newHelp.json");
    // The lines form chains through nextId, and the chain for the first naming begins at id 1,
    // StoryLine::kOpening. That id must be kept when lines are renumbered.
    Table<StoryLine> dialogueDataInfo = source.load<Table<StoryLine>>("dialogue.json");
    // Also an argument of beginFightConfig below, so it cannot move under that line.
    Table<BattleDialogue> fightDialogueDataInfo = source.load<Table<BattleDialogue>>("fightDialogue.json");
    Table<OpeningTrigger> pveDialogueConfDataInfo = source.load<Table<OpeningTrigger>>("pveDialogueConf.json");
    DialogueConditions fightDialogueConditionsConfig =
        source.load<DialogueConditions>("fightDialogueConditionsConfig.json");
    Table<BattleTalk> battleTalk = source.load<Table<BattleTalk>>("battleTalk.json");
    OpeningBattle beginFightConfig = source.load<OpeningBattle>("beginFightConfig.json", fightDialogueDataInfo);
    ArenaSettings arenaConfig = source.load<ArenaSettings>("ArenaConfig.json");
    ActivityInstances activeConfig = source.load<ActivityInstances>("activeConfig.json");
    Table<HeroTrial> heroTrialConfig = source.load<Table<HeroTrial>>("heroTrialConfig.json");
    Table<SignInMonth> registrationConfig = source.load<Table<SignInMonth>>("RegistrationConfig.json");
    // The member and its file have unrelated names here, so a search for one does not find the
    // other. The same holds for vipPrivilege, which comes from vipExplanation.json.
    Table<Activity> huodongConfig = source.load<Table<Activity>>("open7DayConfig.json");
    Table<ActivityRewardLevel> activeLevelReward = source.load<Table<ActivityRewardLevel>>("activeLevelReward.json");
    StaminaGift taskCofig = source.load<StaminaGift>("taskCofig.json");
    TextTable giftBoxNoteConf = source.load<TextTable>("giftBoxNoteConf.json");
    FirstTopUpGift shouchongGiftCof = source.load<FirstTopUpGift>("shouchongGiftCof.json");
    Achievements achievementConfig = source.load<Achievements>("achievementConfig.json");
};

// The braces initialize only source, from its own copies of the roots and the log; the default
// initializers then read the table files one after another. Construction therefore does all the
// file access, and a TableError from the last copy of a file, or from a file found nowhere, is
// thrown from here.
Tables::Tables(const base::SearchPath& roots, const base::Log& log) : m_data(new Data{TableSource(roots, log)}) {}
// The moves and the destructor are defaulted below Data because its owner needs the complete type
// to destroy it. Moving passes on m_data without reading a file again; do not call the accessors
// of a moved-from object, since they go through m_data.
Tables::Tables(Tables&&) noexcept = default;
Tables& Tables::operator=(Tables&&) noexcept = default;
Tables::~Tables() = default;

// Like the other plain accessors, this returns a reference into Data without copying. The
// reference is valid only while that Data exists, so it must not be kept beyond the Tables that
// owns it.
const Table<HeroClass>& Tables::soldierTypeDataInfo() const {
    return m_data->soldierTypeDataInfo;
}

const TierTable& Tables::generalUpQuarityDataInfo() const {
    return m_data->generalUpQuarityDataInfo;
}

const Table<HeroTemplate>& Tables::generalDataInfo() const {
    return m_data->generalDataInfo;
}

const Table<StarGate>& Tables::upStarConditon() const {
    return m_data->upStarConditon;
}

const Table<StarUpSteps>& Tables::generalUpStarInfo() const {
    return m_data->generalUpStarInfo;
}

const ExpLadder& Tables::expDataInfo() const {
    return m_data->expDataInfo;
}

const ExpLadder& Tables::experienceDataInfo() const {
    return m_data->experienceDataInfo;
}

const FigureFixes& Tables::figureFixes() const {
    return m_data->figureFixes;
}

const Table<Equipment>& Tables::equipDataInfo() const {
    return m_data->equipDataInfo;
}

const EquipGrow& Tables::equipGrow() const {
    return m_data->equipGrow;
}

const Table<Item>& Tables::itemDataInfo() const {
    return m_data->itemDataInfo;
}

const ObtainNotes& Tables::indexInfoConfig() const {
    return m_data->indexInfoConfig;
}

const Table<SkillCard>& Tables::skillCardDataInfo() const {
    return m_data->skillCardDataInfo;
}

const Table<SkillPresentation>& Tables::battleEffectDataInfo() const {
    return m_data->battleEffectDataInfo;
}

const Table<BuffVisual>& Tables::buffDataInfo() const {
    return m_data->buffDataInfo;
}

const AnimatedFaces& Tables::cardEffect() const {
    return m_data->cardEffect;
}

const Table<ExclusiveWeapon>& Tables::shenqiConfig() const {
    return m_data->shenqiConfig;
}

// Table::find is a binary search over the ids, and an unknown id gives null, so the caller has to
// check. Where a missing record is an error, at() on the table throws base::Failure instead. The
// single-id lookups below behave the same way.
const HeroClass* Tables::getSoldierTypeDataByKey(int id) const {
    return soldierTypeDataInfo().find(id);
}

const HeroTemplate* Tables::getGeneralDataByKey(int id) const {
    return generalDataInfo().find(id);
}

// Searches the equipment table, despite the name. Drops of the award kind ARMING are skill cards,
// and their ids belong in getSkillCardDataByKey.
const Equipment* Tables::getArmingDataByKey(int id) const {
    return equipDataInfo().find(id);
}

const Item* Tables::getItemDataByKey(int id) const {
    return itemDataInfo().find(id);
}

const SkillCard* Tables::getSkillCardDataByKey(int id) const {
    return skillCardDataInfo().find(id);
}

// The key is the skillImg of a battle step. A live hero's main skill uses the hero's template id,
// so no separate mapping is needed.
const SkillPresentation* Tables::getbattleEffectDataByKey(int id) const {
    return battleEffectDataInfo().find(id);
}

const BuffVisual* Tables::getBuffDataByKey(int id) const {
    return buffDataInfo().find(id);
}

// The grade must have an entry in expDataInfo, because value() unwraps the result with no
// fallback. Unlike the pointer lookups above, this leaves the caller no null to test.
std::int64_t Tables::getGeneralExpByKey(int grade) const {
    return expDataInfo().exp(grade).value();
}

// Translates a tier into its colour id. Passive skills unlock by colour, skill n from colour n, so
// a tier has to pass through this before it is compared with StarSkill::star.
int Tables::getGeneralUpQuarityDataInfoColorId(int tier) const {
    return generalUpQuarityDataInfo().row(tier).curColorId;
}

// Texts, scripts and settings.

const TextTable& Tables::languageDataInfo() const {
    return m_data->languageDataInfo;
}

const TextTable& Tables::exceptionDataInfo() const {
    return m_data->exceptionDataInfo;
}

// The entry named by cur was checked against servers during loading, so server() on this object
// finds its environment.
const SystemConfig& Tables::systemConfig() const {
    return m_data->systemConfig;
}

const MusicConfig& Tables::musicEffecConfig() const {
    return m_data->musicEffecConfig;
}

const TextPool& Tables::loadingConfig() const {
    return m_data->loadingConfig;
}

const RandomNames& Tables::randomNameDataInfo() const {
    return m_data->randomNameDataInfo;
}

const TextTable& Tables::levelOpen() const {
    return m_data->levelOpen;
}

const Table<FeatureNotice>& Tables::leveUpHint() const {
    return m_data->leveUpHint;
}

const Table<FeatureNotice>& Tables::funOpenDataInfo() const {
    return m_data->funOpenDataInfo;
}

const Table<SideButton>& Tables::rightBtnDataInfo() const {
    return m_data->rightBtnDataInfo;
}

const TextTable& Tables::pushMsgConfig() const {
    return m_data->pushMsgConfig;
}

const Avatars& Tables::headportraitCofig() const {
    return m_data->headportraitCofig;
}

const Emoticons& Tables::phizDataInfo() const {
    return m_data->phizDataInfo;
}

const VipLadder& Tables::vipPrivilege() const {
    return m_data->vipPrivilege;
}

const ExchangePrices& Tables::exchangeData() const {
    return m_data->exchangeData;
}

const CommonSettings& Tables::commonalityConfig() const {
    return m_data->commonalityConfig;
}

const Table<Backdrop>& Tables::pointsMap() const {
    return m_data->pointsMap;
}

const Table<Stage>& Tables::pveLevelInfo() const {
    return m_data->pveLevelInfo;
}

const Chapters& Tables::pveMap() const {
    return m_data->pveMap;
}

// Ask it with a StageAddress. A stage without a list gives an empty span, which needs no special
// handling in a loop.
const StageDrops& Tables::pveDrop() const {
    return m_data->pveDrop;
}

const Table<EventCard>& Tables::pveEventInfo() const {
    return m_data->pveEventInfo;
}

const Table<ExplorationEvent>& Tables::pveEventConf() const {
    return m_data->pveEventConf;
}

const Talks& Tables::talkConfig() const {
    return m_data->talkConfig;
}

const Table<Guide>& Tables::newHelpDataInfo() const {
    return m_data->newHelpDataInfo;
}

const Table<StoryLine>& Tables::dialogueDataInfo() const {
    return m_data->dialogueDataInfo;
}

const Table<BattleDialogue>& Tables::fightDialogueDataInfo() const {
    return m_data->fightDialogueDataInfo;
}

const Table<OpeningTrigger>& Tables::pveDialogueConfDataInfo() const {
    return m_data->pveDialogueConfDataInfo;
}

const DialogueConditions& Tables::fightDialogueConditionsConfig() const {
    return m_data->fightDialogueConditionsConfig;
}

const Table<BattleTalk>& Tables::battleTalk() const {
    return m_data->battleTalk;
}

const OpeningBattle& Tables::beginFightConfig() const {
    return m_data->beginFightConfig;
}

const ArenaSettings& Tables::arenaConfig() const {
    return m_data->arenaConfig;
}

const ActivityInstances& Tables::activeConfig() const {
    return m_data->activeConfig;
}

const Table<HeroTrial>& Tables::heroTrialConfig() const {
    return m_data->heroTrialConfig;
}

const Table<SignInMonth>& Tables::registrationConfig() const {
    return m_data->registrationConfig;
}

const Table<Activity>& Tables::huodongConfig() const {
    return m_data->huodongConfig;
}

const Table<ActivityRewardLevel>& Tables::activeLevelReward() const {
    return m_data->activeLevelReward;
}

const StaminaGift& Tables::taskCofig() const {
    return m_data->taskCofig;
}

const TextTable& Tables::giftBoxNoteConf() const {
    return m_data->giftBoxNoteConf;
}

const FirstTopUpGift& Tables::shouchongGiftCof() const {
    return m_data->shouchongGiftCof;
}

const Achievements& Tables::achievementConfig() const {
    return m_data->achievementConfig;
}

// Takes the total stage id, the key of the record in pveLevel.json, rather than a stage number
// within its chapter.
const Stage* Tables::getLevelDataByLevel(int totalStageId) const {
    return pveLevelInfo().find(totalStageId);
}

// The year and month form a single number that must equal the number in the record's key, as
// "key_7" stands for 7. A month without a record gives null.
const SignInMonth* Tables::getRegistrationDataByTime(int yearAndMonth) const {
    return registrationConfig().find(yearAndMonth);
}

// Unlike the lookups above, this one needs two values, the task id and the type, and passes both
// to Achievements::find instead of searching a Table.
const Achievement* Tables::getachievementConfig(int taskId, int type) const {
    return achievementConfig().find(taskId, type);
}

} // namespace tables
