/*
 * Keeps the settings that Current hands out and returns them to their defaults when scenes change.
 */
#include "engine/graphics/RenderSettings.h"

#include "engine/core/RunLocal.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

struct SceneRenderSettings : Referable {
    SceneRenderSettings() {
        // Assigned in place, so references from Current see the reset.
        scenes::OnChanging().Connect(*this, [this] { settings = {}; });
    }

    RenderSettings settings;
};

}  // namespace

RenderSettings& RenderSettings::Current() {
    return RunLocal<SceneRenderSettings>().settings;
}

}  // namespace engine
