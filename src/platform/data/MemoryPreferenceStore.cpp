/*
 * Counts each write and reports success, so flush() drops its pending changes.
 */
#include "platform/data/MemoryPreferenceStore.h"

namespace engine {

std::optional<std::string> MemoryPreferenceStore::write(const Changes&) {
    ++flushCount_;
    return std::nullopt;
}

}  // namespace engine
