/*
 * Gives tests one list of awkward keys and values to put into an engine::PreferenceStore and to
 * expect back from it. storeSample chooses the setter by the type a sample holds, and
 * expectSamples reads through the matching getter, so every sample must have been stored before
 * the check runs.
 */
#pragma once
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "platform/data/PreferenceStore.h"

// Values at the edges of each type, for round-trip tests of any store.
struct PrefSample {
    std::string key;
    engine::PrefValue value;
};

inline std::vector<PrefSample> prefSamples() {
    // Keys must stay distinct, or a later sample would overwrite an earlier one. "WithNul" passes
    // its length of 3 because the text would otherwise end at the NUL, as "a".
    return {
        {"Mission1", 5},
        {"IntMin", INT_MIN},
        {"IntMax", INT_MAX},
        {"Volume", 0.7f},
        {"NegativeZero", -0.0f},
        {"Tiny", std::numeric_limits<float>::denorm_min()},
        {"Infinite", -std::numeric_limits<float>::infinity()},
        {"NotANumber", std::numeric_limits<float>::quiet_NaN()},
        {"Empty", std::string()},
        {"Name", std::string("小岛 \"one\" 'two'")},
        {"Json", std::string("{\"Items\":[{\"itemID\":45,\"itemValue\":2}]}")},
        {"WithNul", std::string("a\0b", 3)},
        {"", std::string("the empty key")},
        {"Key with spaces/and%wildcards_", 1},
    };
}

inline void storeSample(engine::PreferenceStore& store, const PrefSample& sample) {
    if (const int* i = std::get_if<int>(&sample.value))
        store.setInt(sample.key, *i);
    else if (const float* f = std::get_if<float>(&sample.value))
        store.setFloat(sample.key, *f);
    else
        store.setString(sample.key, std::get<std::string>(sample.value));
}

// Reads every sample back through the getter of its type and checks it bit for bit.
inline void expectSamples(const engine::PreferenceStore& store) {
    for (const PrefSample& sample : prefSamples()) {
        SCOPED_TRACE("key '" + sample.key + "'");
        EXPECT_TRUE(store.hasKey(sample.key));
        if (const int* i = std::get_if<int>(&sample.value)) {
            // Flipping the lowest bit gives a default that differs from the stored value, 4 for 5,
            // and cannot overflow at INT_MAX as adding 1 would.
            EXPECT_EQ(store.getInt(sample.key, *i ^ 1), *i);
        } else if (const float* f = std::get_if<float>(&sample.value)) {
            const float read = store.getFloat(sample.key, 12345.f);
            // Comparing bytes tells -0.0f from 0.0f. For NaN, which never equals itself, any other
            // NaN is accepted too.
            EXPECT_EQ(std::memcmp(&read, f, sizeof read) == 0 || (std::isnan(read) && std::isnan(*f)), true)
                << "read " << read << ", stored " << *f;
        } else {
            EXPECT_EQ(store.getString(sample.key, "default"), std::get<std::string>(sample.value));
        }
    }
}
