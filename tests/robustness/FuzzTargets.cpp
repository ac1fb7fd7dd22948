/*
 * Takes arbitrary bytes through the code that reads outside input: network frames, stored text,
 * update manifests, account replies and the texts that players type. Each target checks rules that
 * must hold for every input, and a broken one throws through expect(). Input that a parser turns
 * down is a normal end, not a failure. The text targets share one engine and one way of choosing a
 * label's style from the first byte.
 */
#include "robustness/FuzzTargets.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <vector>

#include "base/Frame.h"
#include "base/Log.h"
#include "base/Package.h"
#include "base/SearchPath.h"
#include "base/Text.h"
#include "base/Url.h"
#include "base/Utf8.h"
#include "core/StorageText.h"
#include "engine/Engine.h"
#include "engine/TextBlock.h"
#include "features/auction/AuctionGoods.h"
#include "features/chat/ChatRows.h"
#include "features/login/account/Query.h"
#include "features/login/account/Replies.h"
#include "platform/UpdateManifest.h"
#include "tables/Emoticons.h"

namespace fuzz {
namespace {

// An exception rather than a test assertion, so the targets need no test framework around them.
void expect(bool holds, const char* rule) {
    if (!holds) throw std::logic_error(rule);
}

/// The frames of a stream that arrives in reads of that size, encoded again.
std::string reencoded(std::string_view stream, std::size_t readSize) {
    base::FrameReader reader;
    std::string result;
    // An empty stream comes with a read size of 0 but never enters the loop, which would not
    // advance. The last read may be shorter, and a broken reader is fed no more.
    for (std::size_t offset = 0; offset < stream.size() && !reader.broken(); offset += readSize) {
        reader.feed(stream.substr(offset, readSize));
        while (const auto frame = reader.next()) result += base::encodeFrame(frame->code, frame->payload);
    }
    return result;
}

/// Only its fonts serve: no window opens.
engine::Engine& textEngine() {
    // Built at the first call and shared by all later ones. The log and the search path are static
    // as well and come first, so they are destroyed after the engine.
    static base::Log log([](base::Log::Level, std::string_view) {});
    static const base::SearchPath nowhere(std::vector<std::filesystem::path>{});
    static engine::Engine engine(nowhere, log);
    return engine;
}

const tables::Emoticons& emoticons() {
#ifdef ZARNO_FUZZ_ROOT
    const base::SearchPath config({std::filesystem::path(ZARNO_FUZZ_ROOT) / "config"});
#else
    const base::SearchPath config = base::package::config();
#endif
    // The table is read once, although the search path is made at each call.
    static const tables::Emoticons table =
        tables::Emoticons::read(tables::Json::parse(config.read("phiz.json").value(), "phiz.json"));
    return table;
}

/// The text's first byte picks one of the ways a label of these screens lays text out.
struct Styled {
    engine::TextStyle style;
    std::string_view text;
};

// For example, with the widths 0, 1, 332 and 600 the byte 0x41 gives 65 % 4 = 1, hence width 1;
// bit 0x80 is clear, so size 24; bit 0x40 is set, so left-aligned. That byte is then cut off and
// is not part of the text.
Styled styled(std::string_view input, std::initializer_list<float> wrapWidths) {
    engine::TextStyle style;
    // There is no byte to choose by, so the default style serves.
    if (input.empty()) return {style, input};
    const auto choice = static_cast<unsigned char>(input[0]);
    style.wrapWidth = std::data(wrapWidths)[choice % wrapWidths.size()];
    style.size = choice & 0x80 ? 20 : 24;
    style.align = choice & 0x40 ? engine::Align::Left : engine::Align::Center;
    return {style, input.substr(1)};
}

// Only the plain space counts. Any other space is treated as ink, and may not vanish at a wrap.
bool isBlank(char32_t character) {
    return character == U' ';
}

/// What holds for any text that a label shows: it keeps the text as it came, its lines take every character once and
/// in order (the blanks at a wrap and the line feeds aside), and each fits its width unless one character alone is
/// wider.
void expectShownAsText(const engine::TextBlock& block, std::string_view text) {
    expect(block.text() == text, "a label keeps its text as it came");
    // Lines are given as positions in the decoded characters, not in bytes.
    const std::u32string characters = base::utf8::decode(text);
    const auto& lines = block.lines();
    // Line feeds alone give one line more than there are characters: two of them make three lines.
    expect(!lines.empty() && lines.size() <= characters.size() + 1, "one line at least, and no more than characters");
    // The first character that no line has accounted for yet. With "ab cd" wrapped into 0 to 2 and
    // 3 to 5, it stands at 2 after the first line and passes the blank there before the second.
    std::size_t at = 0;
    for (const auto& line : lines) {
        expect(line.begin <= line.end && line.end <= characters.size(), "a line lies within the text");
        for (; at < line.begin; ++at) {
            expect(characters[at] == U'\n' || isBlank(characters[at]),
                   "only line feeds and wrapped blanks are left out");
        }
        at = line.end;
        // Blanks at the end of a line may hang over the edge, so the width is measured without
        // them.
        std::size_t inked = line.end;
        while (inked > line.begin && isBlank(characters[inked - 1])) --inked;
        const float wrap = block.style().wrapWidth;
        // A wrap width of 0 or less means no wrapping, and a single character cannot be broken any
        // further.
        if (wrap <= 0 || inked - line.begin < 2) continue;
        float width = 0;
        for (std::size_t i = line.begin; i < inked; ++i) width += block.advances()[i];
        // The small allowance takes up rounding in the sum of the advances.
        expect(width <= wrap + 0.1f, "a wrapped line fits its width");
    }
    // Nothing may be dropped after the last line, not even blanks.
    expect(at == characters.size(), "the last line ends the text");
    expect(block.size().height > 0 || block.style().size <= 0, "a text takes room");
}

void expectLabelShows(std::string_view input, std::initializer_list<float> wrapWidths) {
    const auto [style, text] = styled(input, wrapWidths);
    expectShownAsText(engine::TextBlock(textEngine(), std::string(text), style), text);
}

} // namespace

void frames(std::string_view input) {
    const std::string whole = reencoded(input, input.size());
    // Only a prefix is asked for, because a cut-off or broken tail yields no frame and is missing
    // from the result.
    expect(input.starts_with(whole), "frames are what was sent");
    // Reads of 1 and 7 bytes split the frames at many different places, inside their headers too.
    for (const std::size_t readSize : {1, 7}) {
        expect(reencoded(input, readSize) == whole, "how the reads are split does not matter");
    }
}

void storageText(std::string_view input) {
    const core::StoredValue text{std::string(input)};
    // The input is first taken as a plain value, so writing and reading must give back exactly
    // these bytes.
    expect(core::S2T(core::T2S(text)) == text, "any text can be stored");

    // Now the same input is taken as stored text, which may well be malformed.
    const auto value = core::S2T(input);
    if (!value) return;
    const std::string written = core::T2S(*value);
    const auto reread = core::S2T(written);
    // The written forms are compared, not the input, since one value may be spelt in several ways.
    // After one writing the spelling must be settled.
    expect(reread && core::T2S(*reread) == written, "what was read can be stored again");
}

void updateManifest(std::string_view input) {
    const auto files = platform::parseUpdateManifest(input);
    if (!files) return;
    for (const platform::UpdateFile& file : *files) {
        // As the system will read it: up to the first zero byte.
        const std::string target = (std::filesystem::path("/root") / file.path.c_str()).lexically_normal();
        // Normalising resolves the dots first: assets/../x ends as /root/x and fails. An absolute
        // path replaces /root altogether and fails too. The slash at the end of each prefix rules
        // out neighbours such as /root/assets2.
        expect(target.starts_with("/root/assets/") || target.starts_with("/root/config/"),
               "an update writes only resources and tables");
    }
}

void accountReplies(std::string_view input) {
    const auto object = login::readObject(input);
    const auto array = login::readArray(input);
    expect(!object || !array, "a reply has one shape");
    // The results here are dropped; the calls only have to come back without throwing, whatever
    // type the value has.
    if (object) object->number("loginState");
    if (array) login::lastServerOf(*array);
    login::readStoreServerList(input);

    const auto servers = login::readServerList(input).servers;
    // Equal ids may stand side by side, as neither is greater than the other.
    expect(std::is_sorted(servers.begin(), servers.end(), [](const auto& a, const auto& b) { return a.id > b.id; }),
           "the newest server comes first");
    expect(base::percentDecode(base::percentEncode(input)) == input, "escaping loses nothing");
    // The raw input may hold incomplete or malformed escapes, which percentEncode() would never
    // produce.
    base::percentDecode(input);
}

void chatLines(std::string_view input) {
    const tables::Emoticons& table = emoticons();
    std::size_t from = 0;
    std::size_t found = 0;
    while (const auto code = chat::findCode(table, input, from)) {
        expect(code->at >= from && code->at + code->length <= input.size(),
               "a code lies within the text after the last");
        const std::string text(input.substr(code->at, code->length));
        // The find has to be an entry of the table itself, with its picture, and not merely
        // something that looks like a code.
        expect(table.find(text) == code->picture && code->picture, "only the table's codes become pictures");
        for (const auto& [other, picture] : table.pictures) {
            // The stretch searched ends where the found code begins, so a code that lies wholly
            // before it counts as passed over, while one that overlaps it does not.
            const auto earlier = input.substr(from, code->at - from).find(other);
            expect(earlier == std::string_view::npos, "no code is passed over");
        }
        // Going on behind the code keeps finds from overlapping, on which the limit below relies:
        // ten bytes hold three codes at most.
        from = code->at + code->length;
        ++found;
    }
    for (const auto& [other, picture] : table.pictures) {
        expect(input.find(other, from) == std::string_view::npos, "no code is passed over after the last");
    }
    expect(found <= input.size() / 3, "a code takes three bytes at least");
    const auto [style, text] = styled(input, {0});
    expect(engine::TextBlock(textEngine(), std::string(text), style).size().width >= 0, "a line has a width");
    expectLabelShows(input, {0, 310});
}

void mailText(std::string_view input) {
    // The title's one line, and the body wrapped within the detail's scroll view.
    expectLabelShows(input, {0, 1, 332, 600});
}

void guildNotice(std::string_view input) {
    expectLabelShows(input, {0, 300, 420});
}

void playerNames(std::string_view input) {
    const std::string name(input);
    expectLabelShows(input, {0, 160});
    // The name may itself contain %s or #$1, and must come out unchanged.
    expect(base::fillText("[%s]", name) == "[" + name + "]", "a name fills its place and is never read as a pattern");
    // With a single value, #$1 takes the name, %%s becomes a plain %s, and #$2 stays as it is for
    // want of a second value.
    expect(base::fillText("#$1 %%s #$2", name) == name + " %s #$2", "a name fills its place once");
    expect(base::fillText("%s: %s", name, name) == name + ": " + name, "each place takes its own value");
}

void giftCode(std::string_view input) {
    // One input feeds both sides: what precedes the first zero byte is the typed code, the rest is
    // the server's reply. Without a zero byte all of it is code and the reply is empty.
    const auto split = input.find('\0');
    const std::string_view code = input.substr(0, split);
    const std::string_view reply = split == std::string_view::npos ? std::string_view() : input.substr(split + 1);

    login::Query query("http://account.test/api.php?cmd=1007");
    query.add("uuid", "u1").add("cdKey", code).add("serverID", 3);
    const auto keys = base::parseQuery(query.address());
    // One key comes from the address and three are added. An unescaped code such as a&uuid=u2
    // would bring in a key of its own.
    expect(keys.size() == 4 && keys.at("cmd") == "1007" && keys.at("uuid") == "u1" && keys.at("serverID") == "3",
           "a code adds no key and changes none");
    expect(keys.at("cdKey") == code, "the code is sent as it was typed");
    expect(base::withoutQuery(query.address()) == "http://account.test/api.php", "a code stays in the query");

    const auto object = login::readObject(reply);
    if (object) object->number("result");
}

void auctionSearch(std::string_view input) {
    // A name is sent as it was typed, and the field lays it out as any label.
    expectLabelShows(input, {0});

    const auto amount = auction::readAmount(input);
    expect(amount.isNumber || (!amount.isWhole && !amount.isPositive && amount.whole == 0), "no number, no amount");
    expect(amount.whole >= 0 && amount.whole <= auction::TypedAmount::kCeiling, "an amount never overflows");
    expect(!amount.isPositive || amount.whole > 0 || !amount.isWhole, "a positive whole amount is above 0");
    expect(!amount.fitsWire() || amount.whole <= std::numeric_limits<std::int32_t>::max(), "the wire carries it");
    // At most 15 digits, so the number fits easily into 64 bits and can be compared exactly.
    if (amount.isNumber && amount.isWhole && input.find_first_not_of("0123456789") == std::string_view::npos &&
        input.size() < 16) {
        expect(amount.whole == base::parseInteger(input).value(), "digits read as their number");
    }
    // Against any price the wire can carry, the lowest raise is enough and one less is not.
    const std::int64_t price = amount.whole % (std::int64_t{1} << 31);
    // The price lies between 0 and 2147483647, as the remainder wraps larger amounts round:
    // 2147483648 becomes 0.
    const std::int64_t lowest = auction::lowestRaise(price);
    // A lowest raise of 0 or less is no positive amount, so the rule does not apply to it.
    expect(
        auction::raisesEnough({.isNumber = true, .isWhole = true, .isPositive = lowest > 0, .whole = lowest}, price) ||
            lowest <= 0,
        "the lowest raise is enough");
    // With a lowest raise of 1, one less would be 0, which cannot be passed off as a positive
    // amount; such cases are excused.
    expect(
        !auction::raisesEnough({.isNumber = true, .isWhole = true, .isPositive = true, .whole = lowest - 1}, price) ||
            lowest <= 1,
        "one less is not");
}

} // namespace fuzz
