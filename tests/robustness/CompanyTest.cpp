#include "devserver/Context.h"
#include "devserver/Features.h"
#include "devserver/Server.h"
#include "features/auction/AuctionHouse.h"
#include "protocol/ah.pb.h"
#include "protocol/chat.pb.h"
#include "protocol/error.pb.h"
#include "protocol/pvp.pb.h"
#include "protocol/transcode.pb.h"
#include "robustness/RandomPlayTest.h"

namespace robustness {
namespace {

namespace code = proto::code;

constexpr const char* kPartner = "赫拉";

/// A second player in the same world chats with, befriends, bids for and duels the one the monkey plays, whatever
/// screen it is on.
class CompanyTest : public RandomPlayTest {
protected:
    enum Deed { kChat, kBefriend, kBid, kBuy, kDuel };

    /// The monkey's player puts two cards up: one to bid for, one to buy out.
    void listTwoCards() {
        for (const std::int64_t id : {kFirstCard, kFirstCard + 1}) {
            auto& card = *account().add_armings();
            card.set_id(id);
            card.set_armingid(502);
            card.set_type(proto::arming::SKILL_CARD);
            card.set_grade(5);
            card.set_star(2);
        }
        auto& house = game().feature<auction::AuctionHouse>();
        house.sellGoods(-1, 500, 1, kFirstCard);
        frames(2);
        house.sellGoods(800, -1, 1, kFirstCard + 1);
        frames(2);
    }

    /// The listing of the monkey's player with a floor price, or one with a price to buy it out.
    std::optional<std::int64_t> listing(bool toBuy) {
        for (const auto& kept : server().features().auctionHouse.house().listings()) {
            const bool buyable = kept.item().theprice() != -1;
            if (kept.sellerid() == targetId && buyable == toBuy) return kept.item().id();
        }
        return std::nullopt;
    }

    /// Connected, and known to the server as logged in: the monkey may have left either.
    bool isThere() { return socket().connected() && server().context().sessions.isOnline(targetId); }

    /// Does it, where the monkey has left it something to do, and expects the server to agree.
    void perform(Deed deed) {
        // The monkey may have renamed the player meanwhile.
        const std::string name = server().context().database.findAccount(targetId)->member().name();
        const bool there = isThere();
        const int heard = socket().received().count(code::CHAT_CHAT_MESSAGE);
        const int refusals = partner.socket().received().count(code::EXCEPTION_MSG);
        switch (deed) {
            case kChat: {
                if (!there) return;
                proto::chat::CTSChatMessage line;
                line.set_channel(proto::chat::PRIVATE_CHAT);
                line.set_msg("来切磋一下？");
                line.set_target(name);
                partner.context().socket.send(code::CHAT_CHAT_MESSAGE, line);
                break;
            }
            case kBefriend: {
                proto::chat::CTSAddFriend request;
                request.set_friendname(name);
                partner.context().socket.send(code::FRIENDS_ADD_MESSAGE, request);
                break;
            }
            case kBid:
            case kBuy: {
                const auto id = listing(deed == kBuy);
                if (!id) return;
                if (deed == kBid) {
                    proto::ah::CTSAuction bid;
                    bid.set_id(*id);
                    bid.set_auctionprice(5000);
                    partner.context().socket.send(code::AH_AUCTION, bid);
                } else {
                    proto::ah::CTSBuy buy;
                    buy.set_id(*id);
                    partner.context().socket.send(code::AH_Buy, buy);
                }
                break;
            }
            case kDuel: {
                proto::pvp::CTSFriendAttack duel;
                duel.set_friendname(name);
                partner.context().socket.send(code::PVP_FRIEND_FIGHTSTAR, duel);
                break;
            }
        }
        frames(2);
        EXPECT_EQ(partner.socket().received().count(code::EXCEPTION_MSG), refusals) << "deed " << deed;
        if (deed == kChat && isThere()) {
            EXPECT_EQ(socket().received().count(code::CHAT_CHAT_MESSAGE), heard + 1) << name;
        }
    }

    /// Who the monkey plays in this round, also while it is logged out.
    std::int64_t targetId = 0;
    static constexpr std::int64_t kFirstCard = 77001;
    support::Driver partner{*this, [](std::string_view line) { ADD_FAILURE() << "the partner's client: " << line; }};
};

TEST_P(CompanyTest, AnotherPlayerChatsBefriendsBidsAndDuelsOnWhateverScreenIsOpen) {
    constexpr int kWalk = 300;
    for (auto left = setting("ZARNO_INPUTS", 1500); left > 0 && !HasFailure(); left -= kWalk) {
        SCOPED_TRACE(fmt::format("{} inputs before the end", left));
        setOut();
        partner.logIn({.level = GetParam(), .edit = [](devserver::state::Account& account) {
                           account.mutable_member()->set_name(kPartner);
                           account.mutable_member()->set_gold(100'000);
                       }});
        targetId = account().id();
        listTwoCards();
        ASSERT_TRUE(listing(false) && listing(true));

        std::vector<Deed> deeds{kChat, kBefriend, kBid, kBuy, kDuel, kChat, kDuel};
        random.shuffle(deeds);
        for (int step = 0; step < kWalk; ++step) {
            if (step % (kWalk / static_cast<int>(deeds.size() + 1)) == 0 && !deeds.empty()) {
                perform(deeds.back());
                deeds.pop_back();
            }
            monkey.act();
        }
        findWayHome();
    }
}

INSTANTIATE_TEST_SUITE_P(Level, CompanyTest, testing::Values(30, 80), testing::PrintToStringParamName());

} // namespace
} // namespace robustness
