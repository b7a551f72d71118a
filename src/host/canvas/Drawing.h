#pragma once

#include "host/canvas/Bitmap.h"

namespace host {

/// The drawing assets/sprites/<key>.svg. One that cannot be read is reported once, as a fault, and is plain white.
class Drawing {
public:
    explicit Drawing(const std::string& key);

    /// In its own units.
    engine::Vec2 Size() const { return _size; }
    /// `scale` is pixels to one unit.
    Bitmap Rasterise(float scale);

private:
    void Reject(const char* reason);

    std::string _file;
    bool _readable = true;
    engine::Vec2 _size{1};
};

}  // namespace host
