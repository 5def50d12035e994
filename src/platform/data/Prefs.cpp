#include "platform/core/Log.h"
#include "platform/data/MemoryPreferenceStore.h"
#include "platform/data/PreferenceStore.h"

#include <utility>

namespace engine {
namespace {

std::unique_ptr<PreferenceStore>& installed() {
    // A store still installed at exit is flushed by this static's destructor, which may log: the
    // log's own statics are set up first so that they are torn down after it.
    static std::unique_ptr<PreferenceStore> store = [] {
        Log::setSink(Log::setSink({}));
        return std::unique_ptr<PreferenceStore>();
    }();
    return store;
}

}  // namespace

PreferenceStore& Prefs::store() {
    auto& store = installed();
    if (!store) store = std::make_unique<MemoryPreferenceStore>();
    return *store;
}

void Prefs::install(std::unique_ptr<PreferenceStore> store) {
    // The old store is flushed by its destructor once the new one is in place.
    std::unique_ptr<PreferenceStore> previous = std::exchange(installed(), std::move(store));
    if (previous) previous->dropTransactions();
}

std::unique_ptr<PreferenceStore> Prefs::uninstall() {
    std::unique_ptr<PreferenceStore> store = std::exchange(installed(), nullptr);
    if (store) store->dropTransactions();
    return store;
}

PrefsTransaction::PrefsTransaction() : store_(Prefs::store().serial()) {
    Prefs::store().beginTransaction();
}

PrefsTransaction::~PrefsTransaction() {
    commit();
}

bool PrefsTransaction::commit() {
    const uint64_t began = std::exchange(store_, 0);
    // A store replaced meanwhile was flushed when it went; the one in its place has no transaction.
    if (began == 0 || !installed() || installed()->serial() != began) return true;
    return installed()->endTransaction();
}

std::optional<std::string> Prefs::shutdown() {
    std::unique_ptr<PreferenceStore> store = uninstall();
    if (!store || store->flush()) return std::nullopt;
    return store->lastFlushError();
}

}  // namespace engine
