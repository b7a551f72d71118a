/*
 * Arranges the cells in a grid, paints them one after another into a single GL target, reads each
 * picture back and blends it onto an SDL surface in memory, which is finally saved as a PNG. A
 * null surface or font, or a failed save, throws with SDL's error text.
 */
#include "sheets/Sheet.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <stdexcept>

#include "host/Folders.h"
#include "host/render/IconPainter.h"
#include "host/render/SpriteTextures.h"

namespace sheets {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr SDL_Color kGrounds[] = {{176, 214, 245, 255}, {194, 226, 250, 255}};
constexpr SDL_Color kLabelInk{28, 20, 56, 255};

template <class Made>
Made* Checked(Made* made) {
    if (!made) throw std::runtime_error(SDL_GetError());
    return made;
}

/// Copies premultiplied pixels onto the sheet, over a ground colour.
void PasteIcon(SDL_Surface& sheet, const SDL_Rect& place, const std::vector<uint8_t>& icon) {
    // The picture fills the square top of the place, so its width also counts the rows; the label
    // goes below.
    for (int y = 0; y < place.w; ++y) {
        uint8_t* to = static_cast<uint8_t*>(sheet.pixels) + (place.y + y) * sheet.pitch + place.x * 4;
        const uint8_t* from = &icon[y * place.w * 4];
        // i | 3 is the alpha byte of the pixel that holds byte i. With alpha 128, colour 100 over
        // ground 214 gives 100 + 214 * 127 / 255 = 206.
        for (int i = 0; i < place.w * 4; ++i) to[i] = std::min(255, from[i] + to[i] * (255 - from[i | 3]) / 255);
    }
}

void PasteLabel(SDL_Surface& sheet, const SDL_Rect& place, TTF_Font& font, const std::string& text) {
    const SurfacePtr label(Checked(TTF_RenderUTF8_Blended(&font, text.c_str(), kLabelInk)), SDL_FreeSurface);
    // A label that is too long is squeezed sideways, keeping its height.
    const int width = std::min(label->w, place.w - 4);
    SDL_Rect to{place.x + (place.w - width) / 2, place.y + place.w, width, label->h};
    SDL_BlitScaled(label.get(), nullptr, &sheet, &to);
}

}  // namespace

void SaveSheet(const Cells& cells, int side, const std::string& file) {
    const int count = static_cast<int>(cells.cells.size()), group = static_cast<int>(cells.perModel);
    // Zero cells would make columns zero, which divides below.
    if (count == 0) throw std::runtime_error("there is nothing to draw");
    // Counts whole models per row, so that a model's cells stay side by side: 12 cells in groups
    // of 4 give ceil(4.38 / 4) = 2 models, so 8 columns and 2 rows.
    const int wanted = static_cast<int>(std::ceil(std::sqrt(count * 1.6) / group));
    const int columns = std::min(count, wanted * group), rows = (count + columns - 1) / columns;
    const int fontSize = std::max(12, side / 12), height = side + fontSize * 3 / 2;

    TTF_Init();
    const std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font(
        Checked(TTF_OpenFont(host::TypefaceFile().c_str(), fontSize)), TTF_CloseFont);
    const SurfacePtr sheet(
        Checked(SDL_CreateRGBSurfaceWithFormat(0, columns * side, rows * height, 32, SDL_PIXELFORMAT_RGBA32)),
        SDL_FreeSurface);
    host::SpriteTextures sprites;
    host::WorldPainter world([&](const engine::Sprite& sprite) { return sprites.Get(sprite); });
    host::IconPainter icons(world, side);
    const host::gl::RenderTarget target({side, side}, 0);

    for (int i = 0; i < columns * rows; ++i) {
        const SDL_Rect place{i % columns * side, i / columns * height, side, height};
        // Cells of one model share a tint, and the tints alternate between neighbouring models.
        const SDL_Color ground = kGrounds[(i % columns / group + i / columns) % 2];
        SDL_FillRect(sheet.get(), &place, SDL_MapRGB(sheet->format, ground.r, ground.g, ground.b));
        // Places after the last cell keep their ground, so the last row has no gaps.
        if (i >= count) continue;
        icons.Paint(cells.cells[i].picture, target, {0, 0});
        PasteIcon(*sheet, place, host::gl::ReadPixels(target.GetSize()));
        PasteLabel(*sheet, place, *font, cells.cells[i].label);
    }
    if (IMG_SavePNG(sheet.get(), file.c_str()) != 0) throw std::runtime_error(SDL_GetError());
}

}  // namespace sheets
