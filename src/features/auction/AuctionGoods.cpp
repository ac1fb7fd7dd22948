/*
 * Turns auction records from the server into AuctionGoods and holds the rules for showing and
 * pricing them. createGoodsByData converts the times and prices, and the text helpers look names
 * up in the tables by kind and template. readAmount parses what the player typed into flags and a
 * whole number, which raisesEnough and fitsWire then judge. lowestRaise follows the same five
 * percent rule, so what it suggests for a positive price also passes the check.
 */
#include "features/auction/AuctionGoods.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>

#include "protocol/ah.pb.h"
#include "tables/HeroTemplate.h"
#include "tables/SkillCard.h"
#include "tables/Table.h"
#include "tables/Tables.h"

namespace auction {
namespace {

constexpr double kMillisecond = 1000;
constexpr int kRaisePercent = 105;
constexpr int kHundred = 100;
constexpr int kHour = 3600;
constexpr int kMinute = 60;
constexpr int kDecimal = 10;

} // namespace

// serverTime is in seconds while the record's times are in milliseconds. A start of 10000 and a
// limit of 5000 end at 15, so at server time 12 three seconds are left; a past end gives 0.
AuctionGoods createGoodsByData(const proto::ah::AuctionItem& item, double serverTime) {
    AuctionGoods goods;
    goods.objectID = item.id();
    goods.seller = item.sellermembername();
    // Added as doubles: an outside pair of times can pass the integers' range.
    const double end = (static_cast<double>(item.shelvestime()) + static_cast<double>(item.timelimit())) / kMillisecond;
    goods.time = std::max(0.0, end - serverTime);
    goods.floor_price = item.floorprice();
    goods.cur_price = item.currentprice();
    // A listing that takes bids starts from its floor: a current price of 0 with a floor of 50
    // becomes 50.
    if (goods.takesBids() && goods.cur_price < goods.floor_price) goods.cur_price = goods.floor_price;
    goods.one_price = item.theprice();
    // Whatever isn't a hand card is treated as a general.
    goods._type = item.type() == proto::ah::AH_HANDKARD ? AuctionGoods::Kind::Skill : AuctionGoods::Kind::General;
    goods.data = {.id = item.handcard().id(),
                  .templateId = item.handcard().armingid(),
                  .star = item.handcard().star(),
                  .grade = item.handcard().grade()};
    return goods;
}

std::string gradeText(int grade) {
    static constexpr std::array<const char*, 7> kNames{"白卡", "绿卡", "蓝卡", "紫卡", "橙卡", "金卡", "红卡"};
    // Grades count from 1; one outside the seven names gives an empty text.
    if (grade < 1 || grade > static_cast<int>(kNames.size())) return {};
    return kNames[static_cast<std::size_t>(grade - 1)];
}

std::string secondToString(double seconds) {
    // Negative times count as 0 and part seconds are dropped: 3725.9 gives "1:02:05". Hours aren't
    // wrapped into days.
    const auto whole = static_cast<std::int64_t>(std::floor(std::max(0.0, seconds)));
    return fmt::format("{}:{:02}:{:02}", whole / kHour, whole % kHour / kMinute, whole % kMinute);
}

bool hasTemplate(const tables::Tables& tables, const AuctionGoods& goods) {
    if (goods._type == AuctionGoods::Kind::General) return tables.generalDataInfo().find(goods.data.templateId);
    return tables.skillCardDataInfo().find(goods.data.templateId);
}

std::string goodsName(const tables::Tables& tables, const AuctionGoods& goods, bool withStar) {
    std::string name;
    if (goods._type == AuctionGoods::Kind::General) {
        if (const auto* hero = tables.generalDataInfo().find(goods.data.templateId)) name = hero->name;
    } else if (const auto* card = tables.skillCardDataInfo().find(goods.data.templateId)) {
        name = card->name;
    }
    // The suffix is one less than the star, so star 3 reads "+2" and star 1 has none. A missing
    // template gives an empty name, without a suffix.
    if (name.empty() || !withStar || goods.data.star <= 1) return name;
    return fmt::format("{}+{}", name, goods.data.star - 1);
}

bool TypedAmount::fitsWire() const {
    // The largest accepted price is that of a signed 32-bit integer.
    return isNumber && isWhole && whole <= std::numeric_limits<std::int32_t>::max();
}

/// Digits with an optional sign and fraction, spaces around them allowed.
TypedAmount readAmount(std::string_view text) {
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    TypedAmount amount;
    bool digits = false;
    bool fraction = false;
    bool nonZero = false;
    std::size_t index = 0;
    for (; index < text.size() && std::isdigit(static_cast<unsigned char>(text[index])); ++index) {
        digits = true;
        const int digit = text[index] - '0';
        nonZero = nonZero || digit != 0;
        // Tested before multiplying, so a long row of digits stops at kCeiling instead of
        // overflowing.
        amount.whole = amount.whole > (TypedAmount::kCeiling - digit) / kDecimal ? TypedAmount::kCeiling
                                                                                 : amount.whole * kDecimal + digit;
    }
    if (index < text.size() && text[index] == '.') {
        for (++index; index < text.size() && std::isdigit(static_cast<unsigned char>(text[index])); ++index) {
            digits = true;
            // Zeros after the point don't make a fraction: "5.0" is whole, "5.50" isn't.
            if (text[index] != '0') fraction = nonZero = true;
        }
    }
    // Refuses text without digits, such as "-" or ".", and text with something left over, such as
    // "12a".
    if (!digits || index != text.size()) return {};
    amount.isNumber = true;
    amount.isWhole = !fraction;
    // "0.5" is positive although its whole part is 0; "-0" and "0" aren't.
    amount.isPositive = !negative && nonZero;
    if (negative) amount.whole = 0;
    return amount;
}

bool raisesEnough(const TypedAmount& amount, std::int64_t price) {
    if (!amount.isPositive) return false;
    // In hundredths, exactly; a fraction only rounds the amount up, which the whole-number check refuses anyway.
    return amount.whole * kHundred + (amount.isWhole ? 0 : 1) >= price * kRaisePercent;
}

std::int64_t lowestRaise(std::int64_t price) {
    // Adding 99 before dividing rounds up: 101 gives 10605 + 99 = 10704, so 107, while 200 gives
    // exactly 210.
    return (price * kRaisePercent + kHundred - 1) / kHundred;
}

} // namespace auction
