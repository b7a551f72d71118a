#pragma once

#include "engine/core/Ref.h"

namespace host {

/// Hands the pages that the heap holds free back to the system whenever the scene changes. The allocator keeps what
/// is freed amid what is still in use, so what each scene and its pictures left behind would otherwise stay resident.
class FreedMemory : public engine::Referable {
public:
    FreedMemory();
};

}  // namespace host
