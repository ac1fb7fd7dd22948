#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "player/Records.h"

namespace proto::ah {
class AuctionItem;
}
namespace tables {
class Tables;
}

namespace auction {

/// One listing as the auction house holds it. Prices are whole diamonds; -1 stands for none.
struct AuctionGoods {
    enum class Kind { Skill, General };

    std::int64_t objectID = 0;
    std::string seller;
    /// The player's name once the player's bid from the detail has gone through.
    std::string buyer;
    /// Remaining seconds, counted down every frame and never below 0.
    double time = 0;
    std::int64_t floor_price = -1;
    std::int64_t cur_price = 0;
    std::int64_t one_price = -1;
    Kind _type = Kind::Skill;
    struct Card {
        player::Id id = 0;
        int templateId = 0;
        int star = 0;
        int grade = 0;
    } data;
    bool isTimeEnd = false;

    bool takesBids() const { return floor_price != -1; }
    /// The price a bid has to beat: the current one, never below the floor.
    std::int64_t bidPrice() const { return cur_price > floor_price ? cur_price : floor_price; }
};

/// `serverTime` in seconds.
AuctionGoods createGoodsByData(const proto::ah::AuctionItem& item, double serverTime);

/// "白卡" to "红卡" for grades 1 to 7, else empty.
std::string gradeText(int grade);
/// Hours without a leading zero, then minutes and seconds: 3725.9 reads 1:02:05.
std::string secondToString(double seconds);
/// The template's name, empty for a template that no table holds; `withStar` adds "+" and star - 1 above star 1.
std::string goodsName(const tables::Tables& tables, const AuctionGoods& goods, bool withStar);
bool hasTemplate(const tables::Tables& tables, const AuctionGoods& goods);

/// An amount typed by the player, read without overflow however long it is.
struct TypedAmount {
    static constexpr std::int64_t kCeiling = 1'000'000'000'000'000; ///< Larger amounts read as this.

    bool isNumber = false;
    bool isWhole = false;
    bool isPositive = false;
    /// The whole part, at most kCeiling; 0 for negative numbers.
    std::int64_t whole = 0;

    /// An amount that a price field of the wire can carry.
    bool fitsWire() const;
};
TypedAmount readAmount(std::string_view text);
/// Whether `amount` reaches `price` with the 5 percent raise that a bid needs.
bool raisesEnough(const TypedAmount& amount, std::int64_t price);
/// The lowest bid that raises `price` enough.
std::int64_t lowestRaise(std::int64_t price);

} // namespace auction
