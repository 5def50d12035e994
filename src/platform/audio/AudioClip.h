#pragma once
#include <string>

namespace engine {

// A sound by name with its playing length. Content creates clips as plain values or registers
// them as built-in resources; sources share them through std::shared_ptr.
struct AudioClip {
    std::string name;
    float length = 0;  // seconds
};

}  // namespace engine
