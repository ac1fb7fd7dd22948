#pragma once

#include <cstdint>
#include <memory>

namespace base {
class Log;
class SearchPath;
} // namespace base

namespace tables {

template <typename Record>
class Table;

class EquipGrow;
class ExpLadder;
class FigureFixes;
class ObtainNotes;
class TierTable;
struct AnimatedFaces;
struct BuffVisual;
struct Equipment;
struct ExclusiveWeapon;
struct HeroClass;
struct HeroTemplate;
struct Item;
struct SkillCard;
struct SkillPresentation;
struct StarGate;
struct StarUpSteps;

// Texts, scripts and settings.
struct Achievement;
class Achievements;
struct Activity;
struct ActivityInstances;
struct ActivityRewardLevel;
struct ArenaSettings;
class Avatars;
struct Backdrop;
struct BattleDialogue;
struct BattleTalk;
class Chapters;
struct CommonSettings;
class DialogueConditions;
struct Emoticons;
struct EventCard;
struct ExchangePrices;
struct ExplorationEvent;
struct FeatureNotice;
struct FirstTopUpGift;
struct Guide;
struct HeroTrial;
struct MusicConfig;
struct OpeningBattle;
struct OpeningTrigger;
struct RandomNames;
struct SideButton;
struct SignInMonth;
struct Stage;
class StageDrops;
struct StaminaGift;
struct StoryLine;
struct SystemConfig;
class Talks;
struct TextPool;
class TextTable;
struct VipLadder;

/// All static data of the game. Include the header of each record that you use.
///
/// Assigning a newly read instance (after an update) ends the life of every record of the old one.
class Tables {
public:
    /// Reads every table from the config roots. Throws a TableError when a packaged file is missing or malformed.
    Tables(const base::SearchPath& roots, const base::Log& log);
    Tables(Tables&&) noexcept;
    Tables& operator=(Tables&&) noexcept;
    ~Tables();

    // Heroes, equipment, items, skill cards and battle effects.
    const Table<HeroClass>& soldierTypeDataInfo() const;
    const TierTable& generalUpQuarityDataInfo() const;
    const Table<HeroTemplate>& generalDataInfo() const;
    const Table<StarGate>& upStarConditon() const;
    const Table<StarUpSteps>& generalUpStarInfo() const;
    const ExpLadder& expDataInfo() const;        ///< Of heroes.
    const ExpLadder& experienceDataInfo() const; ///< Of the player.
    const FigureFixes& figureFixes() const;
    const Table<Equipment>& equipDataInfo() const;
    const EquipGrow& equipGrow() const;
    const Table<Item>& itemDataInfo() const;
    const ObtainNotes& indexInfoConfig() const;
    const Table<SkillCard>& skillCardDataInfo() const;
    const Table<SkillPresentation>& battleEffectDataInfo() const;
    const Table<BuffVisual>& buffDataInfo() const;
    const AnimatedFaces& cardEffect() const;
    const Table<ExclusiveWeapon>& shenqiConfig() const;

    // Lookups in those; each gives null for an id without a record.
    const HeroClass* getSoldierTypeDataByKey(int id) const;
    const HeroTemplate* getGeneralDataByKey(int id) const;
    const Equipment* getArmingDataByKey(int id) const;
    const Item* getItemDataByKey(int id) const;
    const SkillCard* getSkillCardDataByKey(int id) const;
    const SkillPresentation* getbattleEffectDataByKey(int id) const;
    const BuffVisual* getBuffDataByKey(int id) const;

    /// What a hero needs to leave a level, which must have a row.
    std::int64_t getGeneralExpByKey(int grade) const;
    /// The colour id of a tier, 0 to 6.
    int getGeneralUpQuarityDataInfoColorId(int tier) const;

    // Texts, scripts and settings.
    const TextTable& languageDataInfo() const;  ///< The user texts, by text id.
    const TextTable& exceptionDataInfo() const; ///< The texts of the server's errors, by error type.
    const SystemConfig& systemConfig() const;
    const MusicConfig& musicEffecConfig() const;
    const TextPool& loadingConfig() const; ///< The loading tips.
    const RandomNames& randomNameDataInfo() const;
    const TextTable& levelOpen() const;                  ///< What a closed building says, by hint id.
    const Table<FeatureNotice>& leveUpHint() const;      ///< By player level.
    const Table<FeatureNotice>& funOpenDataInfo() const; ///< By function id.
    const Table<SideButton>& rightBtnDataInfo() const;
    const TextTable& pushMsgConfig() const; ///< The texts of local notifications.
    const Avatars& headportraitCofig() const;
    const Emoticons& phizDataInfo() const;
    const VipLadder& vipPrivilege() const;
    const ExchangePrices& exchangeData() const;
    const CommonSettings& commonalityConfig() const;
    const Table<Backdrop>& pointsMap() const;
    const Table<Stage>& pveLevelInfo() const; ///< By total stage id.
    const Chapters& pveMap() const;
    const StageDrops& pveDrop() const;
    const Table<EventCard>& pveEventInfo() const;
    const Table<ExplorationEvent>& pveEventConf() const;
    const Talks& talkConfig() const;
    const Table<Guide>& newHelpDataInfo() const;
    const Table<StoryLine>& dialogueDataInfo() const;
    const Table<BattleDialogue>& fightDialogueDataInfo() const;
    const Table<OpeningTrigger>& pveDialogueConfDataInfo() const;
    const DialogueConditions& fightDialogueConditionsConfig() const;
    const Table<BattleTalk>& battleTalk() const;
    const OpeningBattle& beginFightConfig() const;
    const ArenaSettings& arenaConfig() const;
    const ActivityInstances& activeConfig() const;
    const Table<HeroTrial>& heroTrialConfig() const;
    const Table<SignInMonth>& registrationConfig() const;
    const Table<Activity>& huodongConfig() const; ///< By activity type.
    const Table<ActivityRewardLevel>& activeLevelReward() const;
    const StaminaGift& taskCofig() const;
    const TextTable& giftBoxNoteConf() const; ///< The titles of reward boxes, by box type.
    const FirstTopUpGift& shouchongGiftCof() const;
    const Achievements& achievementConfig() const;

    // Lookups in those; each gives null for an id without a record.
    const Stage* getLevelDataByLevel(int totalStageId) const;
    const SignInMonth* getRegistrationDataByTime(int yearAndMonth) const;
    const Achievement* getachievementConfig(int taskId, int type) const;

private:
    struct Data;

    std::unique_ptr<const Data> m_data;
};

} // namespace tables
