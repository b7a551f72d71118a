#include <filesystem>

#include "engine/core/App.h"
#include "host/canvas/Drawing.h"
#include "support/EngineTest.h"

namespace host {
namespace {

using DrawingAssetsTest = test::EngineTest;

/// The share of a picture that something covers.
float Coverage(const Bitmap& bitmap) {
    const auto covered = std::ranges::count_if(bitmap.pixels, [](const Pixel& pixel) { return pixel.a > 32; });
    return static_cast<float>(covered) / static_cast<float>(bitmap.pixels.size());
}

TEST_F(DrawingAssetsTest, EveryDrawingIsReadAndCoversItsPicture) {
    const std::filesystem::path folder = engine::App().AssetPath("sprites");
    int drawings = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.path().extension() != ".svg") continue;
        const std::string key = file.path().lexically_relative(folder).replace_extension().generic_string();
        Drawing drawing(key);
        const Bitmap bitmap = drawing.Rasterise(96 / std::max(drawing.Size().x, drawing.Size().y));
        EXPECT_GT(bitmap.pixels.size(), 100u) << key;
        // Even a thin frame or a ribbon covers this much; a blank or broken drawing does not.
        EXPECT_GT(Coverage(bitmap), 0.05f) << key;
        ++drawings;
    }
    EXPECT_GT(drawings, 50);
}

}  // namespace
}  // namespace host
