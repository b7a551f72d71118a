#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Surface;

namespace host {

struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, with premultiplied alpha. Row 0 is the top.
struct Bitmap {
    Bitmap() = default;
    explicit Bitmap(glm::ivec2 pixelSize, Pixel fill = {}) : size(pixelSize), pixels(size.x * size.y, fill) {}

    /// One opaque pixel.
    static Bitmap White() { return Bitmap({1, 1}, {255, 255, 255, 255}); }
    /// Converts and frees a surface with straight alpha. Throws SDL's last error for null.
    static Bitmap Take(SDL_Surface* surface);
    /// Writes it without its alpha. Throws when the file cannot be written.
    void SavePng(const std::string& file) const;

    Pixel& At(int x, int y) { return pixels[y * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * size.x + x]; }

    glm::ivec2 size{};
    std::vector<Pixel> pixels;
};

}  // namespace host
