#pragma once

#include <string_view>

#include "engine/core/Ref.h"

namespace host {

/// Hands memory that the process no longer needs back to the system whenever the scene changes:
/// - the pages that the heap holds free. The allocator keeps what is freed amid what is still in use, so what each
///   scene and its pictures left behind would otherwise stay resident;
/// - the pages of the rasteriser's shader compiler, a library of which compiling a program touches some 50 MB. Its
///   programs are compiled behind the loading screen, and afterwards it is seldom needed.
class FreedMemory : public engine::Referable {
public:
    FreedMemory();
};

/// Hands back the pages of every mapping of a file whose path holds `name` but those written to, which have nowhere
/// to go. They are read again from the system's cache of the file when next touched. Returns how many mappings the
/// system took the advice for: none where it cannot page out.
int PageOutMappedFile(std::string_view name);

}  // namespace host
