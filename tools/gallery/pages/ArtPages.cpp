/*
 * Builds gallery pages that lay art files out in captioned grids for viewing. The files are listed
 * while addArtPages runs; the drawing waits until a page is called with a Driver. addSheets cuts a
 * list into pages, and each page starts an empty scene, adds a cell per file, lets an Exhibit
 * function fill the cell and then captions it. Exhibits scale what they show down to the cell and
 * centre it on the cell's origin, so they rely on the placing done in addCell. Every figure also
 * gets a page of its own with one row per movement.
 */
#include "../Pages.h"
#include "base/Package.h"
#include "engine/FileCache.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/particles/ParticleData.h"
#include "engine/particles/Particles.h"

#include <cmath>
#include <filesystem>
#include <numbers>

namespace gallery {
namespace {

using engine::Armature;
using engine::Node;
using engine::Rect;
using support::Driver;
using Paths = std::vector<std::string>;
using Exhibit = std::function<void(Node& cell, const std::string& path)>;

struct Grid {
    int columns = 1;
    int rows = 1;
};

constexpr auto kArmature = ".ExportJson";
constexpr engine::Color kSand = engine::Color::rgb(0xdcc8a2);
constexpr engine::Color kSlate = engine::Color::rgb(0x55607a);
constexpr Grid kEffectGrid{2, 6};
constexpr int kEffectFrames = 5;
constexpr int kFigureFrames = 8;

std::string nameOf(const std::string& path) {
    // Drops the folders and the last extension: "a/b/hero.ExportJson" gives "hero". Page names and
    // captions are both made from this.
    return std::filesystem::path(path).stem();
}

/// The files below the folders whose paths contain `fragment`.
Paths filesIn(std::initializer_list<std::string_view> folders, std::string_view fragment) {
    Paths paths;
    for (const std::string_view folder : folders) {
        for (const std::string& path : base::package::assets().list(folder)) {
            // The fragment may stand anywhere in the path, not just at its end, so it can be an
            // extension or the start of a file name. Results keep the order of the folders given.
            if (path.find(fragment) != std::string::npos) paths.push_back(path);
        }
    }
    return paths;
}

Node& blankSheet(Driver& driver, engine::Color ground) {
    driver.launchOnEmptyScene();
    // The reference outlives the pointer that add() returns, so it counts on the scene keeping the
    // layer.
    return *driver.scene()->add<engine::Layer>(ground);
}

/// The cell of that index, counted in reading order, with its origin in its middle.
Node& addCell(Node& parent, Grid grid, int index) {
    const Rect area = parent.bounds();
    const engine::Size size{area.width / grid.columns, area.height / grid.rows};
    Node& cell = *parent.add<Node>();
    cell.setSize(size);
    cell.setAnchor({0.5f, 0.5f});
    // The integer division picks the row, and rows are counted down from the top because y grows
    // upwards. In a 960 by 640 area from (0, 0) with a {10, 4} grid, index 13 is column 3 of row
    // 1, centred at (336, 400). The area's own x and top are used because a parent that is itself
    // a cell has its origin in its middle, not in a corner.
    cell.setPosition(area.x + (index % grid.columns + 0.5f) * size.width,
                     area.top() - (index / grid.columns + 0.5f) * size.height);
    // Whatever reaches past the cell is cut off instead of covering its neighbours.
    cell.setClipping(true);
    return cell;
}

void caption(Node& cell, const std::string& text) {
    const auto label = cell.add<engine::Label>(text, engine::TextStyle{.size = 11, .outline = 1.5f});
    label->setAnchor({0, 0});
    // Measured from the corner of the bounds, since (0, 0) is the middle of the cell.
    label->setPosition(cell.bounds().origin() + engine::Vec2{3, 1});
}

// Shrinks the exhibit until `extent`, given in the exhibit's own unscaled coordinates, lies within
// the cell, and moves its centre to the cell's origin. The 1 keeps small exhibits from being
// enlarged. An extent of 200 by 100 in a cell of 96 by 160 gives min(1, 0.48, 1.6) = 0.48.
void fit(Node& exhibit, const Rect& extent, const Node& cell) {
    const float scale = std::min({1.f, cell.size().width / extent.width, cell.size().height / extent.height});
    exhibit.setScale(scale);
    exhibit.setPosition(-extent.center() * scale);
}

std::shared_ptr<const engine::ArmatureData> dataOf(Node& node, const std::string& path) {
    const auto data = node.engine().service<engine::ArmatureCache>().load(path);
    // Ends the page with the path in the message, so callers can use the result without testing
    // it.
    if (!data) throw base::Failure("cannot show " + path);
    return data;
}

void addStrip(Node& strip, const std::string& path, int index, int frames) {
    const auto data = dataOf(strip, path);
    const auto& movement = data->movements.at(index);
    // One extent serves the whole strip. Fitting each frame by itself would change scale and place
    // from cell to cell and hide how the figure moves.
    const Rect extent = data->boundsOf(movement);
    for (int frame = 0; frame < frames; ++frame) {
        Node& cell = addCell(strip, {frames, 1}, frame);
        const auto armature = cell.add<Armature>(path);
        // Samples evenly, starting half a step in and stopping short of the end, so neither the
        // first nor the last instant is shown. With 5 frames and a length of 55 the times are 5,
        // 15, 25, 35 and 45.
        armature->showFrame(index, movement.length * (frame + 0.5f) / (frames + 0.5f));
        fit(*armature, extent, cell);
    }
}

void showMovements(Driver& driver, const std::string& path) {
    Node& sheet = blankSheet(driver, kSand);
    const auto& movements = dataOf(sheet, path)->movements;
    const int count = static_cast<int>(movements.size());
    // A file without movements leaves the sheet blank, and the division by a row count of 0 in
    // addCell is not reached.
    for (int index = 0; index < count; ++index) {
        Node& row = addCell(sheet, {1, count}, index);
        addStrip(row, path, index, kFigureFrames);
        caption(row, movements[index].name);
    }
}

void showFigure(Node& cell, const std::string& path) {
    const auto figure = cell.add<Armature>(path);
    // Left running, so the sheet shows the pose reached after the wait at the end of the page.
    figure->play();
    fit(*figure, dataOf(cell, path)->boundsOf({}), cell);
}

void showEffect(Node& cell, const std::string& path) {
    // Shows the movement at index 0; any further ones in the file are left out.
    addStrip(cell, path, 0, kEffectFrames);
}

/// Roughly where a file's particles go: where they start and where the longest-lived, fastest ones end up. Rain and
/// petals that fall across the whole screen would otherwise miss a small cell.
Rect reachOf(const engine::ParticleData& data) {
    // Starting from a box of 16 by 16 around the origin keeps the width and height above zero for
    // the divisions in showParticles, even when there are no emitters.
    Rect reach{-8, -8, 16, 16};
    for (const auto& emitter : data.emitters) {
        const Rect start{emitter.x.low, emitter.y.low, emitter.x.high - emitter.x.low, emitter.y.high - emitter.y.low};
        reach = reach.united(start.expanded(emitter.radius.high));
        const float life = emitter.life.high;
        // Distance fallen from rest, half the acceleration times the time squared: a gravity of
        // -50 over a life of 2 moves the end by -100.
        const engine::Vec2 fall = emitter.gravity * (life * life / 2);
        // Both ends of the range and its middle are tried, because a wide spread can reach further
        // between its ends than at them.
        for (const float degrees :
             {emitter.direction.low, (emitter.direction.low + emitter.direction.high) / 2, emitter.direction.high}) {
            const float radians = degrees * std::numbers::pi_v<float> / 180;
            const float travel = emitter.speed.high * life;
            // Sine goes to x and cosine to y, so degrees count from straight up towards the right:
            // 90 degrees at speed 100 for 2 seconds ends 200 to the right.
            const engine::Vec2 end =
                start.center() + engine::Vec2{std::sin(radians), std::cos(radians)} * travel + fall;
            reach = reach.united(Rect::around(end, {1, 1}));
        }
    }
    return reach;
}

void showParticles(Node& cell, const std::string& path) {
    const auto particles = cell.add<engine::Particles>(path);
    const auto data = cell.engine().service<engine::FileCache<engine::ParticleData>>().load(path);
    // Without data there is no reach to measure, so the particles keep their default scale and
    // place. Unlike dataOf, this does not end the page.
    if (!data) return;
    // At most half size, as small bursts look on a screen of half this one.
    const Rect reach = reachOf(*data);
    const float scale = std::min({0.5f, cell.size().width / reach.width, cell.size().height / reach.height});
    particles->setScale(scale);
    particles->setPosition(-reach.center() * scale);
}

void showPicture(Node& cell, const std::string& path) {
    const auto picture = cell.add<engine::Sprite>(path);
    // The extra 4 on each side keeps a picture that fills its cell off the edges.
    fit(*picture, picture->bounds().expanded(4), cell);
}

/// As many numbered pages as the files fill.
void addSheets(Pages& pages, std::string_view name, const Paths& paths, Grid grid, engine::Color ground,
               const Exhibit& exhibit) {
    const int count = static_cast<int>(paths.size());
    const int perPage = grid.columns * grid.rows;
    // With 85 files and a {10, 4} grid the pages start at 0, 40 and 80, are numbered 01 to 03, and
    // the last holds 5 files. An empty list adds no page.
    for (int first = 0; first < count; first += perPage) {
        // Captures by value because the page runs after this call has returned; each page keeps
        // its own copy of the list. `name` is a view and is used outside the lambda, so it is not
        // captured.
        pages[fmt::format("art-{}-{:02}", name, first / perPage + 1)] = [=](Driver& driver) {
            Node& sheet = blankSheet(driver, ground);
            for (int index = first; index < std::min(count, first + perPage); ++index) {
                Node& cell = addCell(sheet, grid, index - first);
                exhibit(cell, paths[index]);
                caption(cell, nameOf(paths[index]));
            }
            driver.wait(1);
        };
    }
}

} // namespace

void addArtPages(Pages& pages) {
    Paths figures = filesIn({"newSource/role"}, kArmature);
    // Removed before either use of the list, so it gets neither a cell among the figures nor a
    // movements page.
    std::erase_if(figures, [](const std::string& path) { return nameOf(path) == "bossArise"; }); // an effect
    addSheets(pages, "figures", figures, {10, 4}, kSand, showFigure);
    for (const std::string& path : figures) {
        // Keyed by the bare name, so of two files with the same stem the later one would replace
        // the page of the earlier.
        pages["art-movements-" + nameOf(path)] = [path](Driver& driver) { showMovements(driver, path); };
    }

    addSheets(pages, "effects", filesIn({"newSource/effect", "newSource/newSource/PVEMap"}, kArmature), kEffectGrid,
              kSand, showEffect);
    addSheets(pages, "buffs", filesIn({"newSource/buff"}, kArmature), kEffectGrid, kSand, showEffect);
    addSheets(pages, "card-faces", filesIn({"newSource/cardEffect"}, kArmature), kEffectGrid, kSlate, showEffect);
    addSheets(pages, "particles", filesIn({"newSource/particle"}, ".plist"), {6, 4}, kSlate, showParticles);

    addSheets(pages, "portraits", filesIn({"newSource/newSource/newGeneral"}, ".png"), {10, 4}, kSlate, showPicture);
    addSheets(pages, "skills", filesIn({"newSource/newSource/newSkill"}, ".png"), {12, 5}, kSlate, showPicture);
    const Paths icons = filesIn(
        {"newSource/newSource/commonResIcon", "newSource/newSource/generalSkill", "newSource/newSource/heroWeapon",
         "newSource/newSource/box", "newSource/newSource/upViewsrc", "newSource/newSource/phiz"},
        ".png");
    addSheets(pages, "icons", icons, {14, 7}, kSlate, showPicture);
    addSheets(pages, "captions", filesIn({"newSource/newSource/skillWord", "newSource/buff/buffName"}, ".png"), {6, 8},
              kSlate, showPicture);
    addSheets(pages, "stage-backdrops", filesIn({"newSource/newSource/PVE/map"}, ".jpg"), {3, 3}, kSlate, showPicture);
    // Chosen by the start of the file name instead of the extension, to pick the backdrops out of
    // a folder by name.
    addSheets(pages, "battle-backdrops", filesIn({"newSource/newSource/fightUI"}, "fightUI_BG_"), {3, 3}, kSlate,
              showPicture);
}

// Constructed during static initialisation, whose order between source files is not fixed, so
// addArtPages must not count on another file's pages being there.
const PageFile artPages(addArtPages);

} // namespace gallery
