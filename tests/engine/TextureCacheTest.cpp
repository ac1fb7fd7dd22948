/*
 * Writes small pictures into the test's folder, loads them through sprites in a drawn scene or
 * straight through `Bitmap::load`, and compares the pixels or sizes that come out. The scene tests
 * add sprites, call `shoot()` and then read single pixels, so drawing has to come before `pixel`.
 * Faults are gathered with `takeErrors()` after drawing, and good and bad files go through the
 * same path. Releasing pictures follows one order in these tests: take the nodes off the scene,
 * tick the engine, then purge.
 */
#include "engine/TextureCache.h"

#include "EngineTest.h"
#include "engine/Sdl.h"
#include "engine/Sprite.h"

#include <SDL_image.h>

namespace engine {
namespace {

using namespace testing;
using TextureCacheTest = EngineTest;

TEST_F(TextureCacheTest, ReadsJpegAtTwoPixelsToTheUnit) {
    // At two pixels to the unit, 1600 by 100 pixels make a sprite of 800 by 50 units. The colour
    // is compared loosely further down because JPEG is lossy and need not give back exact blue.
    const sdl::Owned<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, 1600, 100, 24, SDL_PIXELFORMAT_RGB24));
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGB(surface->format, 0, 0, 255));
    IMG_SaveJPG(surface.get(), (folder.path() / "sky.jpg").c_str(), 95);
    EXPECT_EQ(scene->add<Sprite>("sky.jpg")->size(), (Size{800, 50}));
    shoot();
    EXPECT_THAT(pixel(399, 24), LooksLike(kBlue));
}

TEST_F(TextureCacheTest, PicturesOfEveryPixelKindArriveOnePassPremultiplied) {
    const auto path = [this](const char* name) { return (folder.path() / name).string(); };
    const sdl::Owned<SDL_Surface> halfClear(SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_RGBA32));
    // Plain, not premultiplied, colour goes into the file. Loading must scale it by alpha: 200 *
    // 128 / 255 gives 100 and 100 * 128 / 255 gives 50, which is the {100, 50, 0, 128} expected
    // below.
    SDL_FillRect(halfClear.get(), nullptr, SDL_MapRGBA(halfClear->format, 200, 100, 0, 128));
    IMG_SavePNG(halfClear.get(), path("half.png").c_str());
    const sdl::Owned<SDL_Surface> keyed(SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 8, SDL_PIXELFORMAT_INDEX8));
    const SDL_Color palette[]{{255, 0, 0, 255}, {0, 0, 255, 0}}; // read back as a colour key
    SDL_SetPaletteColors(keyed->format->palette, palette, 0, 2);
    // SDL hands out the surface zeroed, so the left pixel already has index 0, the red entry. Only
    // the right one needs setting, to the entry with alpha 0, whose blue must vanish once it is
    // premultiplied.
    static_cast<Uint8*>(keyed->pixels)[1] = 1;
    IMG_SavePNG(keyed.get(), path("keyed.png").c_str());
    const sdl::Owned<SDL_Surface> opaque(SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 24, SDL_PIXELFORMAT_RGB24));
    SDL_FillRect(opaque.get(), nullptr, SDL_MapRGB(opaque->format, 0, 255, 0));
    IMG_SavePNG(opaque.get(), path("opaque.png").c_str());

    for (const auto& [file, left, right] : {std::tuple{"half.png", Color{100, 50, 0, 128}, Color{100, 50, 0, 128}},
                                            {"keyed.png", kRed, kTransparent},
                                            {"opaque.png", kGreen, kGreen}}) {
        const auto bitmap = Bitmap::load(path(file));
        ASSERT_TRUE(bitmap) << file;
        EXPECT_THAT((std::array{bitmap->at(0, 0), bitmap->at(1, 0)}), ElementsAre(left, right)) << file;
    }
}

// JPEGs decode on a path of their own, which must give what the general decoder gives, or nothing where it gives
// nothing.
TEST_F(TextureCacheTest, JpegsDecodeAsTheGeneralDecoderDoesWholeOrCut) {
    const auto path = [this](const char* name) { return (folder.path() / name).string(); };
    const sdl::Owned<SDL_Surface> shaded(SDL_CreateRGBSurfaceWithFormat(0, 301, 203, 24, SDL_PIXELFORMAT_RGB24));
    for (int y = 0; y < shaded->h; ++y) {
        for (int x = 0; x < shaded->w; ++x) {
            // Rows are stepped by `pitch`, not by width: 301 pixels of 3 bytes make 903, which SDL
            // pads to 904. The channel values wrap at 256 on purpose of the cast, so green at y =
            // 100 is 300 - 256 = 44, and the picture gets edges as well as ramps.
            auto* pixel = static_cast<Uint8*>(shaded->pixels) + y * shaded->pitch + 3 * x;
            pixel[0] = static_cast<Uint8>(x);
            pixel[1] = static_cast<Uint8>(y * 3);
            pixel[2] = static_cast<Uint8>((x ^ y) * 7);
        }
    }
    IMG_SaveJPG(shaded.get(), path("shaded.jpg").c_str(), 90);
    const std::string whole = *base::readFile(path("shaded.jpg"));
    // Three damaged files come from the one good one: the first half, the first 30 bytes, and 700
    // good bytes followed by 4000 bytes of filler. The test doesn't fix which of them decode; it
    // asks that both decoders agree.
    folder.write("half.jpg", whole.substr(0, whole.size() / 2));
    folder.write("header.jpg", whole.substr(0, 30));
    folder.write("garbled.jpg", whole.substr(0, 700) + std::string(4000, '\x5a'));

    for (const char* file : {"shaded.jpg", "half.jpg", "header.jpg", "garbled.jpg"}) {
        const sdl::Owned<SDL_Surface> general(IMG_Load(path(file).c_str()));
        const auto bitmap = Bitmap::load(path(file));
        // Agreement includes failure: a bitmap must be there exactly when `IMG_Load` gave a
        // surface. Where both gave nothing there are no pixels to compare, and the loop goes on to
        // the next file.
        ASSERT_EQ(bitmap.has_value(), general != nullptr) << file;
        if (!general) continue;
        const sdl::Owned<SDL_Surface> rgba(SDL_ConvertSurfaceFormat(general.get(), SDL_PIXELFORMAT_RGBA32, 0));
        ASSERT_EQ(bitmap->size(), (PixelSize{rgba->w, rgba->h})) << file;
        for (int y = 0; y < rgba->h; ++y) {
            // Four-byte pixels need no padding at the end of a row, so here, unlike in the RGB24
            // surface above, width alone steps from row to row. Comparing by row lets a failure
            // name the row where the decoders part.
            const auto* row = static_cast<const Color*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->w;
            ASSERT_TRUE(std::equal(row, row + rgba->w, bitmap->data() + static_cast<std::ptrdiff_t>(y) * rgba->w))
                << file << " row " << y;
        }
    }
}

TEST_F(TextureCacheTest, BadPictureIsReportedOnceAndShownAsAPlaceholder) {
    writeStripes("whole.png", {kRed});
    folder.write("cut.png", base::readFile(folder.path() / "whole.png")->substr(0, 40));
    folder.write("text.png", "no picture");
    // This path leaves the folder and comes back into it by name, so it leads to a picture that is
    // whole. It must still end in an error and a placeholder, like the missing and broken files.
    const std::string outside = "../" + folder.path().filename().string() + "/whole.png";
    for (const std::string& path :
         {std::string("missing.png"), std::string("text.png"), std::string("cut.png"), outside}) {
        // Removing the sprite, ticking and purging between the two rounds makes the second one ask
        // afresh for a picture that has already failed. The errors are taken after both rounds, so
        // a report repeated in the second would add an element and fail the match.
        for (int time = 0; time < 2; ++time) {
            scene->add<Sprite>(path);
            shoot();
            EXPECT_GT(pixel(2, 2).b, 0) << path;
            scene->removeAllChildren();
            engine.tick(0);
            engine.purge();
        }
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(path)));
    }
}

TEST_F(TextureCacheTest, LargePicturesDecodeAsideForEveryVersionAndStillReportTheirFaults) {
    writePicture("large.png", Bitmap({800, 600}, kRed));
    folder.write("cut.png", base::readFile(folder.path() / "large.png")->substr(0, 400));
    // At two pixels to the unit the 800 by 600 picture covers 400 by 300, so the three sprites
    // stand side by side from x = 0, 400 and 800. The first two share a file but differ in
    // greyness, and all three are asked for before the single `shoot()`.
    for (const auto& [path, grey, x] :
         {std::tuple{"large.png", false, 0}, {"large.png", true, 400}, {"cut.png", false, 800}}) {
        const auto sprite = scene->add<Sprite>(path);
        sprite->setAnchor({0, 0});
        sprite->setPosition(static_cast<float>(x), 0);
        sprite->setGrey(grey);
    }
    shoot();
    EXPECT_THAT(pixel(200, 100), LooksLike(kRed));
    // Pure red weighs 0.299 in the usual luma formula, and 0.299 * 255 is about 76 in each
    // channel.
    EXPECT_THAT(pixel(600, 100), LooksLike(Color{76, 76, 76}));
    EXPECT_GT(pixel(1000, 100).b, pixel(1000, 100).g) << "a placeholder";
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("cut.png")));
}

TEST_F(TextureCacheTest, APictureHeldInLargeMemoryPagesKeepsItsLastRowsThroughItsFileAndItsCopies) {
    // 2.8 MB, held in two large memory pages of which the second is partly filled.
    Bitmap drawn({1000, 700}, kRed);
    // The marks sit on the first and the last pixel, the two ends of 1000 * 700 * 4 = 2,800,000
    // bytes. A copy or a file that stopped short would lose the blue one.
    drawn.at(0, 0) = kGreen;
    drawn.at(999, 699) = kBlue;
    writePicture("wide.png", drawn);
    const auto loaded = Bitmap::load((folder.path() / "wide.png").string());
    ASSERT_TRUE(loaded);
    const Bitmap copied = *loaded;
    // The cast gives the list a single element type: `&drawn` is a pointer to a non-const bitmap
    // while the other two are const, and the loop's list could not be deduced from a mix.
    for (const Bitmap* bitmap : {static_cast<const Bitmap*>(&drawn), &*loaded, &copied}) {
        EXPECT_EQ(bitmap->at(0, 0), kGreen);
        EXPECT_EQ(bitmap->at(500, 350), kRed);
        EXPECT_EQ(bitmap->at(999, 699), kBlue);
    }
    EXPECT_EQ(loaded->halved().size(), (PixelSize{500, 350}));
}

TEST_F(TextureCacheTest, PurgeFreesPagesAndSparesWhatIsInUse) {
    writeStripes("kept.png", {kGreen});
    scene->add<Sprite>("kept.png")->setPosition(900, 100);
    // Repeating the round shows that pages don't pile up: each round must reach two pages again
    // and fall back to none.
    for (int round = 0; round < 3; ++round) {
        const auto screen = scene->add<Node>();
        for (int i = 0; i < 24; ++i) {
            const PixelSize size{600, 600};
            // The names 0 to 23 come back in every round, and each picture has 360,000 pixels.
            // Anything left over from an earlier round would show in the count of textures after
            // the purge.
            screen->add<Sprite>(engine.textures().generate(std::to_string(i), size, [size] { return Bitmap(size); }));
        }
        shoot();
        EXPECT_EQ(engine.stats().atlasPages, 2);
        EXPECT_EQ(pixel(900, 100), kGreen);

        screen->removeFromParent();
        engine.tick(0);
        engine.purge();
        // The one texture left is `kept.png`, whose sprite is still on the scene. It remains
        // counted although no atlas page does.
        EXPECT_EQ(engine.textures().count(), 1u);
        EXPECT_EQ(engine.stats().atlasPages, 0);
    }
}

} // namespace
} // namespace engine
