#pragma once
#include <optional>
#include <string>

// Why the desktop the environment names cannot be reached: neither DISPLAY nor WAYLAND_DISPLAY set,
// or no X server nor Wayland compositor answering on the local socket they name. nullopt when one
// answers, or when that cannot be told here (an X display on another host).
std::optional<std::string> unreachableDisplay();
