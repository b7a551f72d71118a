/*
 * Checks that `ScreenshotWriter` saves the camera's view alone in each size the screenshot tool
 * lists, and saves nothing while there is no camera. The scene is covered in white and the camera
 * clears to red, so a picture that took in the interface would give itself away by its colour.
 */
#include <SDL_image.h>

#include <filesystem>

#include "content/kit/Kit.h"
#include "engine/core/App.h"
#include "engine/graphics/Camera.h"
#include "game/monetization/MonetizeManager.h"
#include "host/ScreenshotWriter.h"
#include "host/Window.h"
#include "host/render/Renderer.h"
#include "support/GameTest.h"

namespace host {
namespace {

using namespace engine;
using ScreenshotWriterTest = test::GameTest;

TEST_F(ScreenshotWriterTest, SavesTheCameraAloneInEachSize) {
    const Window window(Window::Kind::Offscreen, App().screenSize);
    Renderer renderer;
    const std::string folder = DataFolder() + "/Downloads";
    const ScreenshotWriter writer(renderer, folder);
    scenes::Register("Covered", {.build = [] {
                         Object& screen = Object::Create("Screen");
                         content::kit::ScreenCanvas(screen);
                         content::kit::Solid(screen, "cover", content::kit::Fill(), kWhite);
                     }});
    scenes::Load("Covered");
    Step();
    game::MonetizeManager& tool = *game::MonetizeManager::Instance();
    // Listed with the short side first: `{90, 200}` comes out as `IOS_200x90.png`, 200 wide and 90
    // high.
    tool.screenSize_IOS = {{90, 200}, {120, 160}};

    tool.TakeScreenShot();
    Step();
    EXPECT_FALSE(std::filesystem::exists(folder)) << "there is no camera";

    Object::Create("Camera").Add<Camera>().clearColor = Color{1, 0, 0};
    tool.TakeScreenShot();
    Step();
    for (const auto& [name, size] :
         {std::pair{"/IOS_200x90.png", glm::ivec2(200, 90)}, {"/IOS_160x120.png", {160, 120}}}) {
        const Bitmap picture = Bitmap::Take(IMG_Load((folder + name).c_str()));
        EXPECT_EQ(picture.size, size);
        // White has green at 255, so a single pixel of the cover fails this.
        EXPECT_TRUE(std::ranges::all_of(picture.pixels, [](Pixel pixel) { return pixel.r == 255 && pixel.g == 0; }));
    }
    // Saving in other sizes must leave the app's own screen size as it was.
    EXPECT_EQ(App().screenSize, settings.screenSize);
}

}  // namespace
}  // namespace host
