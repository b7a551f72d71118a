#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace playtest {

/// The words of one line of a script, taken from the front. Whatever is missing or malformed throws.
class Words {
public:
    explicit Words(const std::string& line);

    bool IsEmpty() const { return _words.empty(); }
    std::string Word();
    float Number();
    int64_t Integer();
    engine::Vec2 Pixel();
    engine::Vec3 Place();
    /// Whether nothing but this many numbers is left.
    bool AreNumbers(size_t count) const;

    /// All that is left, which may not be nothing: names may hold spaces.
    std::string Rest();
    /// Takes a time limit off the end, if a number stands there after some other word.
    float SecondsAtEnd(float fallback);
    void RequireEnd() const;

private:
    std::vector<std::string> _words;
};

}  // namespace playtest
