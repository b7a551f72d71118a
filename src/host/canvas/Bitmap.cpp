/*
 * Converts between SDL surfaces and premultiplied RGBA pixels, with each surface held by an owner
 * that frees it even when an exception cuts the work short.
 */
#include "host/canvas/Bitmap.h"

#include <SDL_image.h>

#include <memory>
#include <stdexcept>

namespace host {
namespace {

using OwnedSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

OwnedSurface Own(SDL_Surface* surface) {
    if (!surface) throw std::runtime_error(SDL_GetError());
    return {surface, SDL_FreeSurface};
}

}  // namespace

Bitmap Bitmap::Take(SDL_Surface* surface) {
    const OwnedSurface source = Own(surface);
    Bitmap bitmap({source->w, source->h});
    SDL_ConvertPixels(source->w, source->h, source->format->format, source->pixels, source->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), source->w * sizeof(Pixel));
    for (Pixel& pixel : bitmap.pixels) {
        if (pixel.a == 255) continue;
        // Adding 127 rounds to the nearest value: 101 at alpha 128 gives 13055 / 255 = 51, where
        // plain division would give 50.
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
    }
    return bitmap;
}

void Bitmap::SavePng(const std::string& file) const {
    const OwnedSurface opaque = Own(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24));
    // The colours go out still premultiplied, so white at alpha 128 is saved as the grey 128.
    SDL_ConvertPixels(size.x, size.y, SDL_PIXELFORMAT_RGBA32, pixels.data(), size.x * sizeof(Pixel),
                      SDL_PIXELFORMAT_RGB24, opaque->pixels, opaque->pitch);
    if (IMG_SavePNG(opaque.get(), file.c_str()) != 0) throw std::runtime_error("cannot write " + file);
}

}  // namespace host
