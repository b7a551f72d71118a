/*
 * Supplies the readable type name and the error for a service that was not registered.
 */
#include "game/core/ServiceLocator.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

namespace game {

std::string ShortTypeName(const std::type_info& type) {
    // The result is allocated with malloc and must be freed here; on failure it is null, which
    // free accepts.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    const std::string name = demangled ? demangled : type.name();
    std::free(demangled);
    // "game::AssetLoader" gives "AssetLoader". Without a colon, npos + 1 wraps to 0 and the whole
    // name is kept.
    return name.substr(name.rfind(':') + 1);
}

void ServiceLocator::ThrowNotRegistered(const std::type_info& type) {
    throw std::invalid_argument("Type '" + ShortTypeName(type) + "' has not been registered.");
}

}  // namespace game
