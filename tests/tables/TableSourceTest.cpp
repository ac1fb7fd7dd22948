/*
 * Pins down how JSON text becomes a typed table and which copy of a table file wins. The first
 * tests parse text in memory and look at order, duplicate keys and messages; the later ones write
 * files to a temporary folder and load them through Tables or TableSource. A malformed download is
 * logged and the packaged table stands, while a packaged file that fails to load throws
 * TableError.
 */
#include "support/PackagedTables.h"
#include "support/TemporaryFolder.h"
#include "tables/ExclusiveWeapon.h"
#include "tables/Table.h"
#include "tables/TableSource.h"

#include <gmock/gmock.h>

namespace tables {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

using Weapons = Table<ExclusiveWeapon>;

// No file is read: the name only labels the errors, which is why the messages expected below begin
// with it.
Weapons readWeapons(std::string_view text) {
    return Json::parse(text, "weapons.json").as<Weapons>();
}

TEST(Table, OrdersByNumberAndKeepsTheLaterOfTwoKeys) {
    // Sorted as text, key_10 would come before key_9; the ids must come out as 9, 10.
    const Weapons weapons = readWeapons(R"({"key_10": {"name": "old", "quality": 1},
        "key_9": {"name": "nine", "quality": 1}, "key_10": {"name": "new", "quality": 1}})");
    EXPECT_THAT(weapons, ElementsAre(Field(&ExclusiveWeapon::id, 9), Field(&ExclusiveWeapon::id, 10)));
    EXPECT_EQ(weapons.at(10).name, "new");
    // One number before the first row and one after the last, so a search that lands on a
    // neighbour or on the end is caught.
    for (const int missing : {8, 11}) EXPECT_EQ(weapons.find(missing), nullptr);
    EXPECT_THROW(weapons.at(8), base::Failure);
}

TEST(Json, AnErrorNamesFileKeyAndField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"key_1": {"name": 5, "quality": 1}})", "weapons.json: key_1.name: expected a text"},
        {R"({"key_1": {"name": "a", "quality": 1.5}})", "weapons.json: key_1.quality: expected a whole number"},
        {R"({"key_1": {"name": "a", "quality": 8}})", "key_1.quality: expected a number from 1 to 7"},
        {R"({"key_1": {"quality": 1}})", "weapons.json: key_1: the field \"name\" is missing"},
        {R"({"key_x": {}})", "key_x: the key must end in a number"},
        {"[]", "weapons.json: expected an object"},
        {R"({"key_1": )", "weapons.json: "}};
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([text = text] { readWeapons(text); }, ThrowsMessage<TableError>(HasSubstr(message))) << text;
    }
    // 3000000000 is above 2147483647, the largest 32-bit int, and must be refused rather than
    // wrapped. The index in the message counts from zero.
    EXPECT_THAT([] { Json::parse(R"({"a": [1, 3000000000]})", "f").get<std::vector<int>>("a"); },
                ThrowsMessage<TableError>(HasSubstr("f: a[1]: expected a number from")));
}

class DownloadedTableTest : public testing::Test {
protected:
    Tables readWith(std::string_view downloaded) {
        m_downloads.write("shenqiConfig.json", downloaded);
        base::SearchPath roots = base::package::config();
        roots.prepend(m_downloads.path());
        return {roots, m_log};
    }

    support::TemporaryFolder m_downloads;
    std::vector<std::string> m_lines;
    base::Log m_log{[this](base::Log::Level, std::string_view line) { m_lines.emplace_back(line); }};
};

TEST_F(DownloadedTableTest, ASoundOneShadowsThePackagedOne) {
    Tables tables(base::package::config(), m_log);
    tables = readWith(R"({"key_1": {"name": "new", "quality": 2}})");
    // A single row is left: the download replaces the whole table and is not merged with it key by
    // key.
    EXPECT_THAT(tables.shenqiConfig(), ElementsAre(Field(&ExclusiveWeapon::name, "new")));
    EXPECT_THAT(m_lines, IsEmpty());
}

TEST_F(DownloadedTableTest, AMalformedOneIsLoggedAndWhollyIgnored) {
    // key_1 is complete, yet the fault in key_2 discards it too, so the packaged name comes back.
    const Tables tables = readWith(R"({"key_1": {"name": "new", "quality": 2}, "key_2": {"name": "half"}})");
    EXPECT_EQ(tables.shenqiConfig().at(1).name, "苍穹之盾");
    EXPECT_THAT(m_lines, ElementsAre(HasSubstr("shenqiConfig.json: key_2: the field \"quality\" is missing")));
}

TEST(TableSource, AMissingOrMalformedPackagedFileStopsStartUp) {
    const support::TemporaryFolder package;
    package.write("broken.json", "{");
    // With this folder as the only root, there is no other copy to fall back on.
    const TableSource source(base::SearchPath({package.path()}), base::Log());
    EXPECT_THAT([&] { source.load<Weapons>("broken.json"); }, ThrowsMessage<TableError>(HasSubstr("broken.json")));
    EXPECT_THAT([&] { source.load<Weapons>("absent.json"); }, ThrowsMessage<TableError>(HasSubstr("absent.json")));
}

} // namespace
} // namespace tables
