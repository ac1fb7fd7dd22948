/*
 * Checks that the letter with the auction house's parcel appears in a new mailbox only once the
 * account's level allows it, by fetching the first page of system mail at several levels.
 */
#include "StandInTest.h"
#include "protocol/email.pb.h"
#include "protocol/transcode.pb.h"

namespace {

namespace code = proto::code;
using testing::Contains;
using testing::Not;

using MailboxStandInTest = support::StandInTest;

TEST_F(MailboxStandInTest, ANewMailboxHoldsOnlyLettersThatFitTheAccount) {
    const auto titles = [&] {
        proto::email::CTSGetEmails fetch;
        fetch.set_type(proto::email::SYSTEM);
        fetch.set_page(1);
        const auto reply =
            request(code::EMAIL_GET_EMAILS, fetch).last<proto::email::STCGetEmails>(code::EMAIL_GET_EMAILS);
        std::vector<std::string> titles;
        for (const auto& mail : reply.emails()) titles.push_back(mail.tite());
        return titles;
    };
    constexpr auto kAuctionParcel = "拍卖行的包裹";
    // 39 is the last level without the letter and 40, below, the first with it.
    for (const int level : {0, 39}) {
        SCOPED_TRACE(level);
        logIn(level);
        EXPECT_THAT(titles(), Not(Contains(kAuctionParcel))) << "the auction house is not open yet";
    }
    logIn(40);
    // Finding the title here also shows that its absence above was not due to a wrong spelling.
    EXPECT_THAT(titles(), Contains(kAuctionParcel));
}

} // namespace
