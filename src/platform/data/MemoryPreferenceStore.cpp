#include "platform/data/MemoryPreferenceStore.h"

namespace engine {

bool MemoryPreferenceStore::write(const Changes&) {
    ++flushCount_;
    return true;
}

}  // namespace engine
