/*
 * Demangles compiler type names through the C++ ABI library and falls back to the raw name when
 * that fails.
 */
#include "platform/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

std::string readableTypeName(const char* mangledName) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangledName, nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : mangledName;
    // The demangler allocates its result with malloc, so it is freed here once `name` holds a
    // copy; on failure the pointer is null, which free accepts.
    std::free(demangled);
    return name;
}

std::string readableTypeName(const std::type_info& type) {
    return readableTypeName(type.name());
}

std::string shortTypeName(const std::type_info& type) {
    std::string name = readableTypeName(type);
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace engine
