#pragma once

#include <cstdlib>

namespace test {

/// How hard a random test tries: the number in that environment variable, for a long run by hand, or else `usual`.
inline int Effort(const char* variable, int usual) {
    const char* value = std::getenv(variable);
    return value ? std::atoi(value) : usual;
}

}  // namespace test
