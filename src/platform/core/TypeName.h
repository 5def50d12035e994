#pragma once
#include <string>
#include <typeinfo>

namespace engine {

// The readable name of a type with its namespaces ("engine::Image"), from its compiler name.
std::string readableTypeName(const char* mangledName);
std::string readableTypeName(const std::type_info& type);
// The type's own name without namespaces ("Image").
std::string shortTypeName(const std::type_info& type);

}  // namespace engine
