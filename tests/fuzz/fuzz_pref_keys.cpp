// Gives every key of the game's key table a hostile value (absent, any int, any float bits with NaN
// and the infinities, any bytes, a very long text, numbers as text, a value of another type), in
// both save slots, writes them to prefs.db, and starts every scene of the build on them, the game
// scene in each slot. Whatever the values, nothing may crash. Input: for each key (and slot) in the
// table's order, one byte choosing the kind of value, then the bytes that value takes; keys past
// the end of the input stay absent.
#include <bit>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "FuzzSession.h"
#include "persistence/PrefKeys.h"
#include "persistence/SlotKeys.h"
#include "platform/data/SqlitePreferenceStore.h"

namespace {

// The input read from its start; past its end every read gives zeros.
class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }
    uint32_t next32() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v = v << 8 | next();
        return v;
    }
    std::string text(size_t length) {
        std::string out;
        while (out.size() < length && !empty()) out += static_cast<char>(next());
        return out;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

void setHostile(engine::PreferenceStore& store, const std::string& key, KeyType type, Bytes& in) {
    static constexpr int kExtremes[] = {INT_MIN, INT_MAX, -1, 0, 1, 2, 3, 1000000};
    static constexpr std::string_view kNumberTexts[] = {"-1",  "0",   "99999999999999", "nan", "1e40", "",
                                                        "Yes", "Done"};
    switch (in.next() % 8) {
        case 0:
            break;  // absent
        case 1:
            store.setInt(key, static_cast<int>(in.next32()));
            break;
        case 2:
            store.setFloat(key, std::bit_cast<float>(in.next32()));
            break;
        case 3:
            store.setString(key, in.text(in.next()));
            break;
        case 4:
            store.setString(key, std::string(size_t{1} << 16, static_cast<char>(in.next())));
            break;
        case 5:
            store.setInt(key, kExtremes[in.next() % 8]);
            break;
        case 6:  // a value of another type than the key's
            if (type == KeyType::Int)
                store.setString(key, "12");
            else if (type == KeyType::Float)
                store.setInt(key, static_cast<int>(in.next32()));
            else
                store.setFloat(key, std::bit_cast<float>(in.next32()));
            break;
        case 7:
            store.setString(key, std::string(kNumberTexts[in.next() % 8]));
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSession::emptyFolder();
    {
        Bytes in(data, size);
        engine::SqlitePreferenceStore store(FuzzSession::folder());
        for (const KeyInfo& key : allKeys()) {
            if (key.scope == KeyScope::Global) {
                setHostile(store, std::string(key.base), key.type, in);
                continue;
            }
            for (const int slot : {1, 2}) setHostile(store, slotKey(key.base, slot), key.type, in);
        }
        if (!store.flush()) __builtin_trap();
    }
    FuzzSession session;
    for (const char* line :
         {"frames 20", "load MainMenu", "frames 20", "load GamePlay", "frames 40", "slot 2", "load GamePlay",
          "frames 20", "load TutorialScene", "frames 20", "load Privacy", "frames 10"})
        if (!session.run(line)) break;
    return 0;
}
