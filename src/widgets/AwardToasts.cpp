/*
 * Turns applied award lines into coloured floating texts. The constructor listens to the player's
 * awards, and its handler asks wordingOf for a head, an ending and a colour. wordingOf looks at
 * the line's flags first and then at its type, passing heroes, gear and items to their own methods
 * and finding the rest in a table of text ids. An empty result anywhere on that path means that no
 * text is shown. The one state that changes between lines is the sale mark, which a loss of an
 * item uses up.
 */
#include "widgets/AwardToasts.h"

#include "core/Context.h"
#include "player/Player.h"
#include "tables/Equipment.h"
#include "tables/HeroTemplate.h"
#include "tables/Item.h"
#include "tables/SkillCard.h"
#include "widgets/Colors.h"

namespace widgets {
namespace {

using namespace proto::award;

constexpr engine::Color kLoss{255, 35, 35};
constexpr engine::Color kSkillCardGain{0, 234, 255};
constexpr engine::Color kItemGain{18, 255, 0};
constexpr engine::Color kPotionGain{255, 246, 0};
constexpr engine::Color kVipGain{250, 192, 15};

constexpr int kLevelUpText = 4000410;
constexpr int kWholeHeroText = 6003067;
constexpr int kWholeSkillCardText = 6003189;
constexpr int kHeroFragmentsText = 1000068;
constexpr int kEquipmentText = 1000069;
constexpr int kCardFragmentsText = 1000119;
constexpr int kItemGainedText = 6003012;
constexpr int kItemUsedText = 6003013;
constexpr int kItemSoldText = 6003176;
constexpr auto kSpent = "消耗";

struct ResourceTexts {
    int kind;
    int gain;
    int loss;
};

// The sign of the value picks the column. A type that has no row here and no method of its own is
// passed over in silence.
constexpr ResourceTexts kResources[]{
    {GOLD, 1000065, 1000070},
    {BOND, 1000065, 1000070},
    {SILVER, 1000066, 1000071},
    {MERIT, 1000067, 1000072},
    {ATTACK_TOKEN, 1000073, 1000074},
    {EXP, 6000010, 6000011},
    {ACTIVE_DRAW_CARD, 1000077, 1000078},
    {SKILL_CARD_COLUMN, 6000012, 6000013},
    {STORAGE_COLUMN, 6000014, 6000015},
    {GEN_COLUMN, 6000016, 6000017},
    {DRAW_AWARD, 4000666, 4000667},
    {SPAR, 4000671, 4000672},
    {INTEGRAL, 6003094, 6003095},
};

// Drops the sign, since the head and the colour already tell a gain from a loss: a value of -3
// gives "name*3".
std::string counted(const std::string& name, std::int64_t value) {
    return fmt::format("{}*{}", name, std::abs(value));
}

} // namespace

// The handler captures this, so the connection must not outlive the object. It is held in
// m_onLine, which as the last member is destroyed first.
AwardToasts::AwardToasts(core::Context& context, player::Player& player) : m_context(context), m_player(player) {
    m_onLine = player.awards.lineApplied.connect([this](const player::AwardLine& line) {
        // The wording is made before isShowFly is tested, because wordingOfItem also clears the
        // sale mark. If hidden lines were skipped earlier, a hidden sale would leave the mark set
        // for a later, ordinary loss.
        const auto wording = wordingOf(line);
        if (wording && line.isShowFly)
            m_context.toasts.createAward(wording->head + wording->ending, wording->color, wording->ending);
    });
}

// The order of the tests matters: a level-up or a VIP change wins over whatever type and value the
// line carries.
std::optional<AwardToasts::Wording> AwardToasts::wordingOf(const player::AwardLine& line) {
    if (line.leveledUp) return Wording{text(kLevelUpText)};
    if (line.vipChanged) return Wording{"恭喜您成为", fmt::format("VIP{}", m_player.member.vipGrad), kVipGain};
    if (line.type == GENERAL) return wordingOfHero(line);
    if (line.type == ARMING) return wordingOfArming(line);
    // Has to stay below the hero and gear cases, where a value of 0 stands for a whole card and
    // not for "no change".
    if (line.value == 0) return std::nullopt;
    if (line.type == ITEM) return wordingOfItem(line);

    const auto* resource = std::ranges::find(kResources, line.type, &ResourceTexts::kind);
    if (resource == std::end(kResources)) return std::nullopt;
    // The text id carries the direction, so the number is written without its sign: SILVER at -50
    // gives text 1000071 followed by "50".
    return Wording{text(line.value > 0 ? resource->gain : resource->loss) + std::to_string(std::abs(line.value))};
}

std::optional<AwardToasts::Wording> AwardToasts::wordingOfHero(const player::AwardLine& line) const {
    const auto* hero = m_context.tables.getGeneralDataByKey(line.templateId);
    if (!hero) {
        // A whole hero of an unknown template goes by without a word.
        if (line.value != 0) m_context.log.warning("not found general");
        return std::nullopt;
    }
    // Zero is a whole hero; other values count fragments, negative when spent and positive when
    // gained.
    if (line.value == 0) return Wording{text(kWholeHeroText) + hero->name};
    if (line.value < 0) return Wording{kSpent, counted(hero->name + "碎片", line.value), kLoss};
    return Wording{text(kHeroFragmentsText), counted(hero->name, line.value), engine::kWhite};
}

std::optional<AwardToasts::Wording> AwardToasts::wordingOfArming(const player::AwardLine& line) const {
    // One template id is looked up in both tables. Where both know it, the gear gives the name and
    // the colour, except at value 0, where just the skill card is considered.
    const auto* gear = m_context.tables.getArmingDataByKey(line.templateId);
    const auto* card = m_context.tables.getSkillCardDataByKey(line.templateId);
    if (line.value == 0) return card ? std::optional(Wording{text(kWholeSkillCardText) + card->name}) : std::nullopt;
    if (!gear && !card) return std::nullopt;

    const std::string ending = counted(gear ? gear->name : card->name, line.value);
    if (line.value < 0) return Wording{kSpent, ending, kLoss};
    if (gear) return Wording{text(kEquipmentText), ending, getColorForStar(gear->character)};
    return Wording{text(kCardFragmentsText), ending, kSkillCardGain};
}

std::optional<AwardToasts::Wording> AwardToasts::wordingOfItem(const player::AwardLine& line) {
    // The && keeps a gain from touching the mark, so it waits for the next loss. It is taken
    // before the item is looked up, so a loss of an unknown item uses it up as well.
    const bool isSale = line.value < 0 && std::exchange(isSellItem, false);
    const auto* item = m_context.tables.getItemDataByKey(line.templateId);
    if (!item) return std::nullopt;
    const std::string ending = counted(item->name, line.value);
    if (line.value < 0) return Wording{text(isSale ? kItemSoldText : kItemUsedText), ending, kLoss};
    return Wording{text(kItemGainedText), ending,
                   std::ranges::count(tables::item::kExpPotions, item->id) ? kPotionGain : kItemGain};
}

std::string AwardToasts::text(int id) const {
    return m_context.texts.getbyKey(id);
}

} // namespace widgets
