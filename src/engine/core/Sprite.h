#pragma once

#include <string>

namespace engine {

/// Names a picture; the host makes its pixels when it is first drawn. A default one is "no sprite".
struct Sprite {
    enum class Kind { File, Model, Camera };

    Sprite() = default;
    /// The drawing assets/sprites/<key>.svg.
    explicit Sprite(std::string fileKey) : key(std::move(fileKey)) {}

    /// A square icon rendered from a model, under a finish such as "gold".
    static Sprite FromModel(std::string model, std::string finish = {}) {
        return {Kind::Model, std::move(model), std::move(finish)};
    }
    /// The live picture of the camera that draws into the texture of this name.
    static Sprite FromCamera(std::string texture) { return {Kind::Camera, std::move(texture), {}}; }

    explicit operator bool() const { return !key.empty(); }
    bool operator==(const Sprite&) const = default;

    Kind kind = Kind::File;
    std::string key;
    std::string finish;

private:
    Sprite(Kind of, std::string name, std::string look) : kind(of), key(std::move(name)), finish(std::move(look)) {}
};

}  // namespace engine
