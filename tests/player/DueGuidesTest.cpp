/*
 * Pushes lists of guides and checks which guide starts, which one waits and whether the sign-in
 * opens instead. The login's own request for the list stays unanswered, so the first list pushed
 * by a test is the first of that login.
 */
#include "PlayerTest.h"
#include "core/routes/Activities.h"
#include "protocol/help.pb.h"
#include "support/RecordingGuides.h"

using namespace testing;
namespace code = proto::code;

namespace {

/// Logged in with the sign-in due, and before the login's first list of guides.
class DueGuidesTest : public PlayerTest {
protected:
    DueGuidesTest() {
        // Has to come before the login, which asks for this list.
        socket().ignore(code::HELP_GET_ALL_HELP);
        logIn({.level = 5, .signInDue = true});
        context().navigator.standIn<core::route::Activities>([this] { ++signIns; });
        guides.emplace(context().guide);
    }
    void pushList(std::initializer_list<std::pair<int, int>> idsAndTypes) {
        proto::help::STCGetAllHelp list;
        for (const auto& [id, type] : idsAndTypes) {
            auto& help = *list.add_date()->mutable_help();
            help.set_helpid(id);
            help.set_type(type);
        }
        push(code::HELP_GET_ALL_HELP, list);
    }

    std::optional<support::RecordingGuides> guides;
    int signIns = 0;
};

TEST_F(DueGuidesTest, FirstGuideStartsAndTheLastOtherWaits) {
    // Type 2 is passed over and 10003 starts. 10001 waits until 10004 takes its place, and the
    // second 10003 is already running and changes nothing.
    pushList({{7, 2}, {10003, 1}, {10001, 1}, {10004, 1}, {10003, 1}});
    EXPECT_THAT(guides->started, ElementsAre(10003));
    EXPECT_EQ(context().guide.nextGuide, 10004);
    EXPECT_EQ(signIns, 0);
}

TEST_F(DueGuidesTest, WithoutAGuideTheSignInOpensOnceALogin) {
    pushList({{7, 2}});
    // The sign-in already opened for the first list, so another one without a guide leaves the
    // count at 1.
    pushList({});
    EXPECT_THAT(guides->started, IsEmpty());
    EXPECT_EQ(signIns, 1);
}

} // namespace
