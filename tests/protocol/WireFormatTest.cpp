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

TEST(WireFormatTest, IrregularFieldNumbersStay) {
    award::LookAwardEntryGPB preview;
    preview.set_awardid(7);
    preview.set_type(9);
    preview.add_awarditems();
    EXPECT_EQ(preview.SerializePartialAsString(), "\x10\x07\x18\x09\x2A\x00"s);

    worldBoss::STCGetBoss boss;
    ASSERT_TRUE(boss.ParseFromString("\x50\x3C\x10\x05"));
    EXPECT_EQ(boss.remainseconds(), 60);
    EXPECT_EQ(boss.grade(), 5);
}

TEST(WireFormatTest, UnknownAwardKindKeepsItsNumber) {
    award::LookAwardItemGPB item;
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

} // namespace
} // namespace proto
