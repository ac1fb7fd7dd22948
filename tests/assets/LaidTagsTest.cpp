/*
 * Checks that each tag exported for a layout marks a widget of the declared kind in that layout.
 * The build supplies the list of tag tables; for each entry the test builds the layout, finds the
 * tag and tests the widget's class. kKinds serves only the failure messages, where it names both
 * the kind found and the kind expected.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <span>

#include "base/Log.h"
#include "base/Package.h"
#include "engine/Engine.h"
#include "gui/Gui.h"
#include "gui/LaidTag.h"
#include "gui/Search.h"

// Every header under src/ whose name ends in Tags.h, gathered by the build.
#include "TagHeaders.inc"

namespace {

using gui::Kind;

// One table of tags with the header it comes from. The span only views the table, which has to
// live elsewhere for as long as it is read.
struct TagHeader {
    const char* path;
    std::span<const gui::LaidTag> tags;
};

// The included text supplies the entries between the braces.
constexpr TagHeader kHeaders[]{
#include "TagTables.inc"
};

// The casts accept derived classes as well, so a tag declared with a wide kind may mark a narrower
// widget, but not the other way round. A new kind needs a case here and an entry in kKinds.
bool isOfKind(const engine::Node& node, Kind kind) {
    switch (kind) {
        case Kind::Widget: return dynamic_cast<const gui::Widget*>(&node);
        case Kind::Panel: return dynamic_cast<const gui::Panel*>(&node);
        case Kind::Image: return dynamic_cast<const gui::Image*>(&node);
        case Kind::Label: return dynamic_cast<const gui::Label*>(&node);
        case Kind::Button: return dynamic_cast<const gui::Button*>(&node);
        case Kind::BitmapLabel: return dynamic_cast<const gui::BitmapLabel*>(&node);
        case Kind::CheckBox: return dynamic_cast<const gui::CheckBox*>(&node);
        case Kind::Bar: return dynamic_cast<const gui::Bar*>(&node);
        case Kind::Scroll: return dynamic_cast<const gui::ScrollView*>(&node);
        case Kind::List: return dynamic_cast<const gui::ListView*>(&node);
        case Kind::Rows: return dynamic_cast<const gui::RowList*>(&node);
        case Kind::Pages: return dynamic_cast<const gui::PageView*>(&node);
        case Kind::TextField: return dynamic_cast<const gui::CursorTextField*>(&node);
        case Kind::TextArea: return dynamic_cast<const gui::TextArea*>(&node);
    }
    // Reached only by a value that is none of the cases above.
    return false;
}

/// The kinds, the narrowest first, with their names for the messages.
constexpr std::pair<Kind, const char*> kKinds[]{{Kind::List, "List"},
                                                {Kind::Rows, "Rows"},
                                                {Kind::Pages, "Pages"},
                                                {Kind::Scroll, "Scroll"},
                                                {Kind::Button, "Button"},
                                                {Kind::CheckBox, "CheckBox"},
                                                {Kind::Bar, "Bar"},
                                                {Kind::Image, "Image"},
                                                {Kind::Label, "Label"},
                                                {Kind::BitmapLabel, "BitmapLabel"},
                                                {Kind::TextField, "TextField"},
                                                {Kind::TextArea, "TextArea"},
                                                {Kind::Panel, "Panel"},
                                                {Kind::Widget, "Widget"}};

const char* nameOf(Kind kind) {
    // Looks the kind up by the first half of each pair. The result is read without a test for the
    // end, so kKinds must hold every kind that a tag can declare.
    return std::ranges::find(kKinds, kind, &std::pair<Kind, const char*>::first)->second;
}

/// The narrowest kind of the widget.
const char* kindOf(const engine::Node& node) {
    // The first match wins, which is why the order of kKinds matters: with Widget at the front,
    // every widget would be reported as one.
    for (const auto& [kind, name] : kKinds)
        if (isOfKind(node, kind)) return name;
    return "node";
}

class LaidTagsTest : public testing::Test {
protected:
    base::SearchPath m_assets = base::package::assets();
    // Only errors fail the test; lines of other levels are ignored. The log and the assets stand
    // before the engine because it is built from them.
    base::Log m_log{[](base::Log::Level level, std::string_view line) {
        if (level == base::Log::Level::Error) ADD_FAILURE() << line;
    }};
    engine::Engine m_engine{m_assets, m_log};
};

TEST_F(LaidTagsTest, EveryExportedTagMarksAWidgetOfItsKind) {
    // A known header must be in the list, so an empty or wrongly gathered one stops the test
    // instead of passing it.
    ASSERT_THAT(kHeaders, testing::Contains(testing::Field(&TagHeader::path, testing::StrEq("core/WindowTags.h"))));
    for (const auto& [path, tags] : kHeaders) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(tags.empty());
        for (const gui::LaidTag& laid : tags) {
            // The layout is built again for each tag, and root keeps the tree alive while the
            // found widget is examined.
            const auto root = gui::load(m_engine, laid.layout);
            const auto found = gui::find(*root, laid.tag);
            if (!found) {
                // Failures are added without stopping, so one run lists the wrong tags of all
                // headers.
                ADD_FAILURE() << laid.layout << " has no widget with tag " << laid.tag.value;
            } else if (!isOfKind(*found, laid.kind)) {
                ADD_FAILURE() << "tag " << laid.tag.value << " in " << laid.layout << " marks a " << kindOf(*found)
                              << ", not a " << nameOf(laid.kind);
            }
        }
    }
}

} // namespace
