/*
 * Pins the bytes and numbers that client and server exchange. Some tests compare with literal
 * bytes; others write one message type and read it as another, which works only while their field
 * numbers and types agree. A change in the protocol files may compile without complaint and still
 * fail here.
 */
#include <gmock/gmock.h>

#include "protocol/awardType.pb.h"
#include "protocol/chat.pb.h"
#include "protocol/chooseCard.pb.h"
#include "protocol/error.pb.h"
#include "protocol/lookAward.pb.h"
#include "protocol/transcode.pb.h"
#include "protocol/worldBoss.pb.h"

namespace proto {
namespace {

using namespace std::string_literals;

TEST(WireFormatTest, NumbersAgreedWithTheServerStay) {
    EXPECT_EQ(code::AWARD, 111);
    EXPECT_EQ(code::MEMBER_CLOSE_SERVER, 200006);
    EXPECT_EQ(code::WORLD_BOSS_INC_HARM, 6000001);
    EXPECT_EQ(error::LOGIN, 20001);
    EXPECT_EQ(error::WORLD_BOSS_NOT_FOUND, 300001);
    EXPECT_EQ(award::GUILD_SETUP, -22);
}

// A field's first byte is its number times 8 plus its wire type. So 0x10, 0x18 and 0x2A are fields
// 2, 3 and 5, the last one with a length, here 0.
TEST(WireFormatTest, IrregularFieldNumbersStay) {
    award::LookAwardEntryGPB preview;
    preview.set_awardid(7);
    preview.set_type(9);
    preview.add_awarditems();
    // The partial form skips the check for required fields, which the empty item might not pass.
    // The suffix s keeps the zero byte at the end.
    EXPECT_EQ(preview.SerializePartialAsString(), "\x10\x07\x18\x09\x2A\x00"s);

    worldBoss::STCGetBoss boss;
    // 0x50 is field 10 with 0x3C, or 60; 0x10 is field 2 with 5.
    ASSERT_TRUE(boss.ParseFromString("\x50\x3C\x10\x05"));
    EXPECT_EQ(boss.remainseconds(), 60);
    EXPECT_EQ(boss.grade(), 5);
}

TEST(WireFormatTest, UnknownAwardKindKeepsItsNumber) {
    award::LookAwardItemGPB item;
    // Field 1 carries 0x12, which is 18. A proto2 enum field would set an unknown number aside and
    // read as its default.
    ASSERT_TRUE(item.ParseFromString("\x08\x12\x10\x01\x18\x00"s));
    EXPECT_EQ(item.type(), 18);
}

TEST(WireFormatTest, EnumValueTravelsAsAnEnumWould) {
    chooseCard::CTSChoose draw;
    draw.set_type(chooseCard::gold_one);
    EXPECT_EQ(draw.SerializeAsString(), "\x08\x03");
}

TEST(WireFormatTest, FriendListReadsAsTheReplyToAnAdd) {
    chat::STCGetFriendList list;
    list.add_frineds()->set_friendname("后羿");
    list.set_friendcount(1);
    list.set_strencount(5);

    chat::STCAddFriend added;
    ASSERT_TRUE(added.ParseFromString(list.SerializeAsString()));
    EXPECT_EQ(added.frineds(0).friendname(), "后羿");
    EXPECT_EQ(added.friendcount(), 1);
    EXPECT_EQ(added.myfrineds_size(), 0);
}

TEST(WireFormatTest, FriendRowsReadTheListAndKeepEachFormationWhole) {
    chat::STCGetFriendList list;
    for (const int level : {12, 0}) {
        auto& record = *list.add_frineds();
        record.set_friendname("后羿" + std::to_string(level));
        record.set_fgrade(level);
        record.set_isonline(1);
        record.set_sendstren(true);
        record.set_rank(7);
        // The second friend stays without a formation, so that its absence is carried over too.
        if (level == 0) continue;
        auto& hero = *record.mutable_lineupgpb()->add_location()->mutable_battlegeneral();
        hero.set_generalid(1001);
        hero.set_star(3);
    }
    list.set_friendcount(2);
    list.set_strencount(4);

    chat::STCFriendRows rows;
    ASSERT_TRUE(rows.ParseFromString(list.SerializeAsString()));
    ASSERT_EQ(rows.frineds_size(), 2);
    EXPECT_EQ(rows.friendcount(), 2);
    EXPECT_EQ(rows.strencount(), 4);
    EXPECT_FALSE(rows.frineds(1).has_lineupgpb());
    // Written back, as the stand-in writes them, the rows are the list again.
    EXPECT_EQ(rows.SerializeAsString(), list.SerializeAsString());
    chat::FriendsGPB record;
    // The row goes back to bytes and is read as the full record, so the formation and rank must
    // have survived in it.
    ASSERT_TRUE(record.ParseFromString(rows.frineds(0).SerializeAsString()));
    EXPECT_EQ(record.lineupgpb().location(0).battlegeneral().star(), 3);
    EXPECT_EQ(record.rank(), 7);
}

} // namespace
} // namespace proto
