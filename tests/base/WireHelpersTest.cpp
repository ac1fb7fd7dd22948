/*
 * Pins the formats that leave or enter the program as raw bytes or text: message frames,
 * percent-encoded queries, web addresses and digests. Frames are tested in both directions, with
 * the encoder's output cut at arbitrary places and fed to the reader.
 */
#include <gmock/gmock.h>

#include "base/Digest.h"
#include "base/Frame.h"
#include "base/Url.h"

namespace base {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::Pair;

TEST(FrameTest, IsLengthThenCodeThenPayload) {
    // Both numbers are four bytes, highest first: the length 2 counts the payload alone, and
    // 200000 is 0x00030D40. The s suffix keeps the zero bytes that would end a C string.
    EXPECT_EQ(encodeFrame(200000, "hi"), "\0\0\0\x02\0\x03\x0D\x40hi"s);
}

TEST(FrameTest, SurvivesEverySplitOfTheStream) {
    // Covers an empty payload, a zero byte inside one, a negative code and a length that needs two
    // bytes.
    const std::vector<Frame> sent{{100, ""}, {6000001, "a\0b"s}, {-1, std::string(300, '\xFF')}, {102, ""}};
    std::string stream;
    for (const Frame& frame : sent) stream += encodeFrame(frame.code, frame.payload);

    for (std::size_t readSize = 1; readSize <= stream.size(); ++readSize) {
        FrameReader reader;
        std::vector<Frame> received;
        for (std::size_t start = 0; start < stream.size(); start += readSize) {
            reader.feed(stream.substr(start, readSize));
            while (auto frame = reader.next()) received.push_back(*frame);
        }
        ASSERT_EQ(received, sent) << readSize;
    }
}

TEST(FrameTest, AbsurdLengthBreaksTheStreamAfterTheGoodFrames) {
    FrameReader reader;
    // The length reads 0x01000001, or 16777217, and is refused before a code or payload follows.
    reader.feed(encodeFrame(1, "ok") + "\x01\0\0\x01"s);
    EXPECT_TRUE(reader.next());
    EXPECT_FALSE(reader.next());
    EXPECT_TRUE(reader.broken());
}

TEST(UrlTest, EncodesEverythingThatCouldChangeAQuery) {
    EXPECT_EQ(percentEncode("a-Z_9.~ +=&%/神"), "a-Z_9.~%20%2B%3D%26%25%2F%E7%A5%9E");
    EXPECT_EQ(percentDecode("%e7%A5%9E+%zz%-1%4"), "神+%zz%-1%4");
    // Pairs are split before decoding, so %26 stays inside its value. The first b wins, and c is
    // cut at its first equals sign.
    EXPECT_THAT(parseQuery("http://h/?b=1%262&a&b=3&c=x=y"),
                ElementsAre(Pair("a", ""), Pair("b", "1&2"), Pair("c", "x=y")));
}

TEST(UrlTest, OnlyWellFormedWebAddressesPass) {
    for (const char* good : {"http://example.com", "https://example.com:8/a?b=c#d", "http://[::1]/"}) {
        EXPECT_TRUE(isWebAddress(good)) << good;
    }
    for (const char* bad : {"", "http://", "http:///etc", "file:///etc/passwd", "see http://example.com",
                            "http://example.com/a b", "http://example.com\n", "http://a/\"><b>", "--help"}) {
        EXPECT_FALSE(isWebAddress(bad)) << bad;
    }
}

TEST(DigestTest, MatchesThePublishedVectors) {
    EXPECT_EQ(md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(sha256(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

} // namespace
} // namespace base
