/*
 * Translates award lines and source codes into the labels of the analytics service.
 * reportToAnalytics() takes the reason from the shared context, not from its arguments, so the
 * reason has to be set before an award's lines are booked.
 */
#include "player/AwardAnalytics.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "core/Context.h"
#include "platform/Analytics.h"
#include "player/Awards.h"
#include "player/Member.h"
#include "protocol/awardType.pb.h"

namespace player {
namespace {

namespace award = proto::award;

/// Empty for a kind that is not reported.
std::string coinOf(const AwardLine& line) {
    // The labels follow the balances, not the names of the kinds: GOLD is booked as diamonds and
    // SILVER as gold. BOND has a balance of its own but shares the diamond label.
    switch (line.type) {
        case award::GOLD:
        case award::BOND: return "diamond";
        case award::SILVER: return "gold";
        case award::SPAR: return "spar";
        case award::INTEGRAL: return "integral";
        case award::GENERAL:
        case award::ARMING:
        case award::ITEM: return fmt::format("{}_{}", award::AwardType_Name(line.type), line.templateId);
        default: return {};
    }
}

} // namespace

std::string reasonOf(int awardSource) {
    // The sources from the auction house's purchase (-2) down to guild founding (-22), in that order.
    static constexpr std::array<std::string_view, 21> kReasons{
        "拍卖行购买", "拍卖行出售",   "拍卖行手续费", "邮件附件", "升级技能",     "开服活动奖励", "探索奖励",
        "抽卡奖励",   "探索扣体力",   "卖装备",       "日常任务", "英雄升星",     "世界BOSS",     "世界BOSS击杀",
        "手牌升星",   "商店刷新消耗", "从商店购买",   "宝箱",     "好友赠送体力", "捡宝箱",       "创建公会"};
    constexpr int kBoxOpened = 1;
    if (awardSource == kBoxOpened) return "宝箱开启";
    // Wide enough that a source near either end of int leaves no overflow.
    const std::int64_t index = std::int64_t{award::AHBUY} - awardSource;
    // The index rises as the codes fall: -2 gives 0, the first label, and -22 gives 20, the last.
    // A source of 5 gives -7 and ends as "unknow".
    if (index >= 0 && index < std::ssize(kReasons)) return std::string(kReasons[static_cast<std::size_t>(index)]);
    return "unknow";
}

void reportToAnalytics(core::Context& context, const Member& member, const AwardLine& line) {
    // A line of 0 was not applied, so it has nothing to report.
    if (!context.analytics.useAnalytics || line.value == 0) return;
    platform::Analytics& service = context.platform.analytics;
    const std::string& reason = context.analytics.reason;
    if (const auto coin = coinOf(line); !coin.empty()) {
        service.coinsChanged(line.value, coin, reason.empty() ? "unknow" : reason);
    }
    // The line has been applied by now, so member holds the new grade.
    if (line.leveledUp) service.setLevel(member.grade);
    if (line.vipChanged) service.setVipLevel(member.vipGrad);
}

} // namespace player
