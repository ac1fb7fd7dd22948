#include "player/AwardAnalytics.h"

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
    if (awardSource == 1) return "开启宝箱";
    if (awardSource == award::BUYFROMSTORE) return "从商店购买";
    const bool hasLabel = awardSource <= award::AHBUY && awardSource >= award::GUILD_SETUP;
    return hasLabel ? award::AWARDSOURCE_Name(awardSource) : "其他";
}

void reportToAnalytics(core::Context& context, const Member& member, const AwardLine& line) {
    if (!context.analytics.useAnalytics || line.value == 0) return;
    platform::Analytics& service = context.platform.analytics;
    const std::string& reason = context.analytics.reason;
    if (const auto coin = coinOf(line); !coin.empty()) {
        service.coinsChanged(line.value, coin, reason.empty() ? "unknow" : reason);
    }
    if (line.leveledUp) service.setLevel(member.grade);
    if (line.vipChanged) service.setVipLevel(member.vipGrad);
}

} // namespace player
