#pragma once

#include <string>

namespace engine {

/// Names a sound: a recipe in assets/sounds, which the host turns into samples. A default one is "no clip".
struct AudioClip {
    AudioClip() = default;
    explicit AudioClip(std::string recipeKey) : key(std::move(recipeKey)) {}

    explicit operator bool() const { return !key.empty(); }
    bool operator==(const AudioClip&) const = default;

    std::string key;
};

}  // namespace engine
