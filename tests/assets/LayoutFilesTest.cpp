/*
 * Builds each style and each layout file once and lets the engine's log decide: a line at error
 * level fails the running test, so the built widgets need no checks of their own.
 */
#include <gmock/gmock.h>

#include "base/Log.h"
#include "base/Package.h"
#include "engine/Engine.h"
#include "gui/Layout.h"

namespace {

/// Building a widget reports every bad key and every picture or font that is missing.
class LayoutFilesTest : public testing::Test {
protected:
    base::SearchPath m_assets = base::package::assets();
    base::Log m_log{[](base::Log::Level level, std::string_view line) {
        if (level == base::Log::Level::Error) ADD_FAILURE() << line;
    }};
    engine::Engine m_engine{m_assets, m_log};
};

TEST_F(LayoutFilesTest, EveryStyleBuilds) {
    const auto names = gui::styleNames(m_engine);
    // A known name must be listed, or an empty list would pass unnoticed.
    ASSERT_THAT(names, testing::Contains("window"));
    for (const std::string& name : names) gui::styled(m_engine, name);
}

TEST_F(LayoutFilesTest, EveryLayoutBuilds) {
    auto paths = base::SearchPath({base::package::root() / "assets"}).list(".");
    // Styles are not layouts and have their own test above. The listing starts at ".", hence the
    // "./" in front of the paths compared here.
    std::erase_if(paths,
                  [](const std::string& path) { return !path.ends_with(".json") || path.starts_with("./styles/"); });
    ASSERT_THAT(paths, testing::Contains("./gallery/widgets.json"));
    for (const std::string& path : paths) gui::load(m_engine, path);
}

} // namespace
