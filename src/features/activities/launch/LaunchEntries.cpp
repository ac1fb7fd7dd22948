/*
 * Turns the server's terms for the launch activities into reward rows, holds them by kind and
 * builds list entries from them, next to the welfare's day entries. The rows of a kind must be
 * rewritten before its entry is created, because the entry takes a copy of what is held at that
 * moment and does not follow later changes. The conditions of such rows are measured here too,
 * against the heroes and skill cards that the player owns.
 */
#include "features/activities/launch/LaunchEntries.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "player/Player.h"
#include "protocol/awardType.pb.h"
#include "protocol/openServiceActivities.pb.h"
#include "tables/Activity.h"
#include "tables/Table.h"
#include "tables/Tables.h"

namespace activities::launch {
namespace {

using proto::openServiceActivities::ActivityAwardItem;
using proto::openServiceActivities::ActivityConf;
namespace award = proto::award;

constexpr std::array kDayNames{"第一天", "第二天", "第三天", "第四天", "第五天", "第六天", "第七天"};
constexpr int kHeroes = 1, kSkillCards = 2;

// Item codes come in two numberings: with translated set they pass through awardKindOf, otherwise
// the code already is the award kind and is cast as it stands, unknown values included.
std::vector<tables::Award> awardsOf(const google::protobuf::RepeatedPtrField<ActivityAwardItem>& items,
                                    bool translated) {
    std::vector<tables::Award> awards;
    for (const ActivityAwardItem& item : items) {
        std::optional<tables::AwardType> kind = static_cast<tables::AwardType>(item.itemtype());
        if (translated) kind = awardKindOf(item.itemtype());
        // A battle-power item of an unknown code is left out of the row.
        if (!kind) continue;
        awards.push_back({*kind, item.itemid(), item.itemnum()});
    }
    return awards;
}

} // namespace

std::optional<tables::AwardType> awardKindOf(int launchCode) {
    switch (launchCode) {
        case 1: return award::GOLD;
        case 2: return award::SILVER;
        case 3: return award::GENERAL;
        case 4: return award::SKILLCARD;
        case 5: return award::ITEM;
        case 6: return award::ARMING;
        case 7: return award::INTEGRAL;
        case 8: return award::SPAR;
        default: return std::nullopt;
    }
}

void LaunchRows::rewriteOpen7DayConfig(int kind, const google::protobuf::RepeatedPtrField<ActivityConf>& confs) {
    std::vector<Reward> rows;
    switch (kind) {
        case Entry::kLevelRanking:
        case Entry::kArenaRanking: {
            // The server gives only the last rank of each row, so the first follows from the row
            // before: last ranks 1, 3 and 10 make the rows 1 to 1, 2 to 3 and 4 to 10. This relies
            // on the confs coming in rising order.
            int firstRank = 1;
            for (const ActivityConf& conf : confs) {
                Reward& row = rows.emplace_back();
                row.startRank = firstRank;
                row.endRank = conf.firstcond();
                row.awards = awardsOf(conf.awarditem(), false);
                // An open-ended last rank may be the largest int, and adding 1 to it would
                // overflow.
                firstRank = row.endRank < std::numeric_limits<int>::max() ? row.endRank + 1 : row.endRank;
            }
            break;
        }
        case Entry::kLaunchRecharge:
            for (const ActivityConf& conf : confs) {
                Reward& row = rows.emplace_back();
                row.needPay = conf.firstcond();
                row.awards = awardsOf(conf.awarditem(), false);
            }
            break;
        case Entry::kBattlePower:
            for (const ActivityConf& conf : confs) {
                // Each second condition becomes a row of its own with exactly one condition: two
                // confs with three second conditions each give six rows.
                for (const auto& second : conf.secondcond()) {
                    Reward& row = rows.emplace_back();
                    row.getID = second.id();
                    row.conditions.push_back({conf.firstcond(), second.paramone(), second.paramtwo()});
                    row.awards = awardsOf(second.awarditem(), true);
                }
            }
            break;
        // Returns instead of breaking, so that a kind without rows here does not get an empty list
        // stored under its number.
        default: return;
    }
    m_rows[kind] = std::move(rows);
}

// The result is a reference, hence the static empty list for a kind that was never described. A
// held reference to stored rows ends with clear().
const std::vector<Reward>& LaunchRows::rowsOf(int kind) const {
    static const std::vector<Reward> none;
    const auto found = m_rows.find(kind);
    return found == m_rows.end() ? none : found->second;
}

std::vector<Entry> create7DayBaseData(int days) {
    std::vector<Entry> entries;
    for (int day = 1; day <= days; ++day) {
        Entry& entry = entries.emplace_back();
        entry.kind = Entry::kSevenDay;
        entry.day = day;
        // Day 3 takes the third name of the table; day 8 is past its end and becomes "第8天".
        entry.name = day <= static_cast<int>(kDayNames.size()) ? kDayNames[day - 1] : "第" + std::to_string(day) + "天";
    }
    return entries;
}

bool listsWelfareDays(const tables::Tables& tables) {
    return tables.huodongConfig().find(Entry::kSevenDay) != nullptr;
}

std::optional<Entry> createLaunchEntry(const tables::Tables& tables, const LaunchRows& rows, int kind) {
    if (kind < Entry::kLevelRanking || kind > Entry::kBattlePower) {
        // A daily kind that the server lists among them is built as the daily list builds it.
        std::vector<Entry> daily = createHuodongBaseData(tables, kind);
        if (daily.empty()) return std::nullopt;
        return std::move(daily.front());
    }
    const tables::Activity* settings = tables.huodongConfig().find(kind);
    if (!settings) return std::nullopt;
    Entry entry;
    entry.kind = kind;
    entry.name = settings->name;
    entry.rows = rows.rowsOf(kind);
    return entry;
}

bool sortByType(const Entry& first, const Entry& second) {
    return first.kind < second.kind;
}

bool sortByDay(const Entry& first, const Entry& second) {
    return first.day < second.day;
}

// Every condition must hold, so an empty list passes. A condition of an unknown type counts
// nothing and fails as soon as it asks for at least one.
bool checkBpEnough(const player::Player& player, const std::vector<Reward::Condition>& conditions) {
    const auto heroes = player.cards.heroes().all();
    const auto cards = player.cards.skillCards().all();
    for (const Reward::Condition& condition : conditions) {
        long count = 0;
        if (condition.type == kHeroes) {
            // Hero tiers start one below the qualities: a hero of soldiersGrade 3 meets quality 4,
            // while a skill card needs grade 4 itself.
            count = std::ranges::count_if(heroes, [&](const auto& hero) {
                // A tier from the server may be any number: counted wide, the one above the top stays above it.
                return hero->isOwned() && std::int64_t{hero->soldiersGrade} + 1 >= condition.quality;
            });
        } else if (condition.type == kSkillCards) {
            count = std::ranges::count_if(
                cards, [&](const auto& card) { return card->isOwned() && card->grade >= condition.quality; });
        }
        if (count < condition.count) return false;
    }
    return true;
}

} // namespace activities::launch
