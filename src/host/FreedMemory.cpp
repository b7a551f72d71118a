#include "host/FreedMemory.h"

#include <malloc.h>

#include "engine/scene/Scenes.h"

namespace host {

FreedMemory::FreedMemory() {
    // Between two scenes, when the old one is gone and the new one not yet built.
    engine::scenes::OnChanging().Connect(*this, [] { malloc_trim(0); });
}

}  // namespace host
