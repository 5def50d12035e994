#pragma once
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/TypeName.h"

namespace engine {

// The name a component class goes by in the console ($Type targets, the tree), in delayed calls
// and in the logs. Each class declares it once, beside its operation table, and keeps it when the
// C++ class is renamed:
//
//     static constexpr TypeName<Door> kTypeName{"Door"};
template <class T>
struct TypeName {
    std::string_view name;
};

// Records `name` as the registered name of the component class `type` and returns it. A name that
// another class registered before is logged as a clash and kept for componentTypeNameClashes.
std::string_view registerComponentTypeName(std::string_view name, const std::type_info& type);
// One line per name that two classes registered ("Door: Door, OldDoor"), in the order met.
std::vector<std::string> componentTypeNameClashes();

namespace detail {
// True when T itself declares its name (a class does not inherit its base's).
template <class T>
concept DeclaresTypeName = std::is_same_v<std::remove_cv_t<decltype(T::kTypeName)>, TypeName<T>>;
}  // namespace detail

// The registered name of the component class T: its declared one, or, for a class that declares
// none (a test's probe), its C++ name without namespaces.
template <class T>
std::string_view componentTypeName() {
    if constexpr (detail::DeclaresTypeName<T>) {
        static const std::string_view name = registerComponentTypeName(T::kTypeName.name, typeid(T));
        return name;
    } else {
        static const std::string own = shortTypeName(typeid(T));
        static const std::string_view name = registerComponentTypeName(own, typeid(T));
        return name;
    }
}

}  // namespace engine
