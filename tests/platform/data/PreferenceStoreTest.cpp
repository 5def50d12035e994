/*
 * Checks the behaviour that the preference stores share, then the timing and the transactions of
 * the base class. The typed tests run once on the in-memory store and once on the SQLite one,
 * through a PreferenceStore pointer, so they see nothing specific to a backing. The tick tests
 * feed a made-up clock and count flushes. The transaction tests use a small store of their own
 * that records what reaches its write(), which shows how many commits were made and which keys
 * went into them. The last one goes through the static Prefs functions, so it must shut down the
 * installed store at the end.
 */
#include "platform/data/PreferenceStore.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/data/MemoryPreferenceStore.h"
#include "platform/data/PrefSamples.h"
#include "platform/data/SqlitePreferenceStore.h"
#include "support/TempDir.h"

namespace {

using engine::MemoryPreferenceStore;
using engine::PreferenceStore;
using engine::PrefType;
using engine::SqlitePreferenceStore;

// What every store does with its working copy, whatever its backing.
template <class Store>
class PreferenceStoreContract : public ::testing::Test {
protected:
    std::unique_ptr<PreferenceStore> makeStore() {
        // The branch not taken is discarded at compile time, so the SQLite store, which is built
        // on a folder, is not also required to have a default constructor.
        if constexpr (std::is_same_v<Store, SqlitePreferenceStore>)
            return std::make_unique<SqlitePreferenceStore>(dir_.path());
        else
            return std::make_unique<Store>();
    }

    // Declared before store_ because members are built in this order: makeStore() already reads
    // the path. Destruction runs the other way, so the store still has its folder when it saves
    // and closes.
    support::TempDir dir_;
    std::unique_ptr<PreferenceStore> store_ = makeStore();
};

using StoreTypes = ::testing::Types<MemoryPreferenceStore, SqlitePreferenceStore>;
TYPED_TEST_SUITE(PreferenceStoreContract, StoreTypes);

// Keeps the order of the entries, so comparing its result checks the sorting as well as the set of
// keys.
std::vector<std::string> keysOf(const std::vector<engine::PrefEntry>& entries) {
    std::vector<std::string> keys;
    for (const auto& e : entries) keys.push_back(e.key);
    return keys;
}

TYPED_TEST(PreferenceStoreContract, EveryTypeReadsBackAsStored) {
    for (const PrefSample& sample : prefSamples()) storeSample(*this->store_, sample);
    expectSamples(*this->store_);
    this->store_->flush();
    expectSamples(*this->store_);
}

TYPED_TEST(PreferenceStoreContract, ReadWithAnotherTypeOrAbsentKeyGivesTheDefault) {
    PreferenceStore& store = *this->store_;
    store.setInt("Count", 5);
    store.setFloat("Health", 80.5f);
    store.setString("AxeHave", "Yes");

    // Numbers are not converted either: Count holds the int 5, yet asked for as a float it gives
    // the caller's 1.5 and not 5.0.
    EXPECT_EQ(store.getFloat("Count", 1.5f), 1.5f);
    EXPECT_EQ(store.getString("Count", "none"), "none");
    EXPECT_EQ(store.getInt("Health", 7), 7);
    EXPECT_EQ(store.getString("Health"), "");
    EXPECT_EQ(store.getInt("AxeHave", -1), -1);
    EXPECT_EQ(store.getFloat("AxeHave"), 0.f);
    EXPECT_EQ(store.getInt("Absent", 9), 9);
    EXPECT_FALSE(store.hasKey("Absent"));

    // Setting another type replaces the key's type.
    store.setString("Count", "many");
    EXPECT_EQ(store.getInt("Count", 3), 3);
    EXPECT_EQ(store.getString("Count"), "many");
    ASSERT_EQ(store.entries("Count").size(), 1u);
    EXPECT_EQ(store.entries("Count")[0].type, PrefType::String);
}

TYPED_TEST(PreferenceStoreContract, DeleteKeyAndDeleteAll) {
    PreferenceStore& store = *this->store_;
    store.setInt("A", 1);
    store.setInt("B", 2);
    store.setString("C", "3");
    store.flush();

    store.deleteKey("B");
    store.deleteKey("NeverThere");
    EXPECT_FALSE(store.hasKey("B"));
    EXPECT_EQ(store.getInt("B", -1), -1);
    EXPECT_EQ(keysOf(store.entries()), (std::vector<std::string>{"A", "C"}));

    store.deleteAll();
    EXPECT_TRUE(store.entries().empty());
    EXPECT_FALSE(store.hasKey("A"));
    // The clearing covers the keys held up to then: D, set before the next flush, has to stay.
    store.setInt("D", 4);
    EXPECT_EQ(keysOf(store.entries()), std::vector<std::string>{"D"});
}

TYPED_TEST(PreferenceStoreContract, EntriesAreFilteredByPrefixAndSortedByKey) {
    PreferenceStore& store = *this->store_;
    for (const char* key : {"Mission2", "Mission10", "Missio", "AxeCount1", "Mission1", "mission3"})
        store.setInt(key, 1);
    store.setFloat("MissionTimer", 0.5f);

    // The order is by bytes, not by number: Mission10 comes before Mission2 because '1' is below
    // '2', and T sorts after the digits. Missio is shorter than the prefix and mission3 differs in
    // case, so neither matches.
    EXPECT_EQ(keysOf(store.entries("Mission")),
              (std::vector<std::string>{"Mission1", "Mission10", "Mission2", "MissionTimer"}));
    EXPECT_EQ(keysOf(store.entries()),
              (std::vector<std::string>{"AxeCount1", "Missio", "Mission1", "Mission10", "Mission2",
                                        "MissionTimer", "mission3"}));
    EXPECT_TRUE(store.entries("Nothing").empty());
    const auto timer = store.entries("MissionTimer");
    ASSERT_EQ(timer.size(), 1u);
    EXPECT_EQ(timer[0].type, PrefType::Float);
    EXPECT_EQ(std::get<float>(timer[0].value), 0.5f);
}

TYPED_TEST(PreferenceStoreContract, ChangesArePendingUntilFlushed) {
    PreferenceStore& store = *this->store_;
    EXPECT_FALSE(store.hasPendingChanges());
    store.deleteKey("Absent");
    EXPECT_FALSE(store.hasPendingChanges()) << "deleting an absent key changes nothing";
    store.setInt("A", 1);
    EXPECT_TRUE(store.hasPendingChanges());
    store.flush();
    EXPECT_FALSE(store.hasPendingChanges());
    store.deleteAll();
    EXPECT_TRUE(store.hasPendingChanges());
    store.flush();
    EXPECT_FALSE(store.hasPendingChanges());
}

TEST(PreferenceStoreTick, FlushesPendingChangesOnceTheIntervalHasPassed) {
    MemoryPreferenceStore store;
    struct Step {
        double now;
        const char* change;  // key to set before the tick, or nullptr
        int flushesAfter;
    };
    // Flushes are expected at 13, 21, 24 and 8. The tick at 20 finds nothing to write and must not
    // restart the interval: B, set before the tick at 21, is written at once because 8 s have
    // passed since 13. C then waits from 21 to 24. After the jump back to 5 the wait is 3 s again,
    // up to 8.
    const Step steps[] = {
        {10.0, nullptr, 0},                                          // the first tick starts the clock
        {10.5, "A", 0},     {12.9, nullptr, 0}, {13.0, nullptr, 1},  // 3 s after the first tick
        {20.0, nullptr, 1},                                          // nothing pending, nothing written
        {21.0, "B", 2},                                              // more than 3 s since the last flush
        {22.0, "C", 2},     {23.9, nullptr, 2}, {24.0, nullptr, 3},
        {5.0, "D", 3},  // the clock went back: counts from here
        {7.9, nullptr, 3},  {8.0, nullptr, 4},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.now);
        if (step.change) store.setInt(step.change, 1);
        store.tick(step.now);
        EXPECT_EQ(store.flushCount(), step.flushesAfter);
    }
}

TEST(PreferenceStoreTick, ExplicitFlushRestartsTheIntervalWhichCanBeChanged) {
    MemoryPreferenceStore store;
    store.autoFlushInterval = 0.5;
    store.tick(100.0);
    store.setInt("A", 1);
    store.tick(100.4);
    store.flush();  // the clock read 100.4 at the last tick
    EXPECT_EQ(store.flushCount(), 1);
    store.setInt("B", 1);
    // At 100.8 the clock is 0.8 s past the first tick but 0.4 s past the flush, so nothing is due;
    // at 101.0 it is 0.6 s past the flush, over the 0.5 s interval.
    store.tick(100.8);
    EXPECT_EQ(store.flushCount(), 1);
    store.tick(101.0);
    EXPECT_EQ(store.flushCount(), 2);
}

}  // namespace

namespace {

// A store whose backing keeps the key names of each commit, and can be made to refuse them.
class CommitRecorder : public PreferenceStore {
public:
    std::vector<std::vector<std::string>> commits;
    bool refuse = false;

protected:
    // Returns the error text on failure and nullopt on success. A refused write records nothing,
    // so commits lists what was accepted.
    std::optional<std::string> write(const Changes& changes) override {
        if (refuse) return "refused";
        // A call with no changes is accepted without counting as a commit. A clearing is recorded
        // even with no keys, as an empty list.
        if (changes.keys.empty() && !changes.clearAll) return std::nullopt;
        std::vector<std::string> keys;
        for (const auto& change : changes.keys) keys.push_back(change.key);
        commits.push_back(keys);
        return std::nullopt;
    }
};

using Commits = std::vector<std::vector<std::string>>;

TEST(PreferenceStoreTransaction, KeysOfOneTransactionReachTheBackingInOneCommit) {
    struct Case {
        const char* name;
        void (*action)(PreferenceStore&);
        Commits expected;
    };
    const Case cases[] = {
        {"flushes inside wait for the end",
         [](PreferenceStore& s) {
             s.beginTransaction();
             s.setInt("Box", 1);
             // Inside a transaction flush() reports success although nothing has been written yet.
             EXPECT_TRUE(s.flush());
             s.setInt("Bag", 2);
             s.flush();
             s.endTransaction();
         },
         {{"Bag", "Box"}}},
        {"a nested transaction joins the outer one",
         [](PreferenceStore& s) {
             s.beginTransaction();
             s.setInt("A", 1);
             s.beginTransaction();
             // A is set and deleted before the commit, yet its name is still expected there, as a
             // deletion.
             s.deleteKey("A");
             s.setString("B", "x");
             s.endTransaction();
             s.setFloat("C", 1);
             s.endTransaction();
         },
         {{"A", "B", "C"}}},
        {"the periodic commit waits for the end",
         [](PreferenceStore& s) {
             s.tick(0);
             s.beginTransaction();
             s.setInt("A", 1);
             // Ten seconds is past the default interval, so outside a transaction this tick would
             // flush.
             s.tick(10);
             s.setInt("B", 1);
             s.endTransaction();
         },
         {{"A", "B"}}},
        {"a transaction that changes nothing commits nothing, and leaves earlier changes pending",
         [](PreferenceStore& s) {
             s.setInt("Earlier", 1);
             s.beginTransaction();
             s.deleteKey("Absent");
             s.endTransaction();
         },
         {}},
        {"earlier changes go with the transaction's own",
         [](PreferenceStore& s) {
             s.setInt("Earlier", 1);
             s.beginTransaction();
             s.setInt("Mine", 1);
             s.endTransaction();
         },
         {{"Earlier", "Mine"}}},
        {"deleting everything commits at the end",
         [](PreferenceStore& s) {
             s.beginTransaction();
             s.deleteAll();
             s.setInt("Fresh", 1);
             s.endTransaction();
         },
         {{"Fresh"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CommitRecorder store;
        c.action(store);
        EXPECT_FALSE(store.inTransaction());
        EXPECT_EQ(store.commits, c.expected);
    }
}

TEST(PreferenceStoreTransaction, TheEndReportsAFailedCommitAndKeepsTheChangesPending) {
    CommitRecorder store;
    store.beginTransaction();
    store.setInt("A", 1);
    store.refuse = true;
    // The transaction is over even though its commit failed, so the later flush() can write A by
    // itself.
    EXPECT_FALSE(store.endTransaction());
    EXPECT_EQ(store.failedFlushes(), 1);
    EXPECT_TRUE(store.hasPendingChanges());
    store.refuse = false;
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(store.commits, (Commits{{"A"}}));
}

TEST(PreferenceStoreTransaction, ScopeCommitsOnTheInstalledStoreOnlyOnceAndOutlivesAReplacedOne) {
    auto owned = std::make_unique<CommitRecorder>();
    // Used after ownership has moved to Prefs. It stays valid through uninstall() and the second
    // install() because the same object is handed back and forth.
    CommitRecorder& store = *owned;
    engine::Prefs::install(std::move(owned));
    {
        engine::PrefsTransaction outer;
        engine::Prefs::setInt("A", 1);
        {
            engine::PrefsTransaction inner;
            engine::Prefs::setInt("B", 1);
            EXPECT_TRUE(inner.commit());
        }
        EXPECT_TRUE(store.commits.empty()) << "the inner scope ended inside the outer one";
        EXPECT_TRUE(outer.commit());
        EXPECT_EQ(store.commits, (Commits{{"A", "B"}}));
        // C is set after outer has committed and before outer is destroyed. It must stay pending,
        // so the count below is still 1.
        engine::Prefs::setInt("C", 1);
    }
    EXPECT_EQ(store.commits.size(), 1u) << "a committed scope does not end a transaction again";
    {
        engine::PrefsTransaction open;
        engine::Prefs::setInt("D", 1);
        // The store goes while the scope is open: its destructor's flush still writes.
        std::unique_ptr<PreferenceStore> gone = engine::Prefs::uninstall();
        // Taking the store out has ended the transaction that open began, or the flush below could
        // not reach the backing.
        EXPECT_FALSE(gone->inTransaction());
        EXPECT_TRUE(gone->flush());
        // C had been pending since the first scope, so it goes out together with D.
        EXPECT_EQ(store.commits.back(), (std::vector<std::string>{"C", "D"}));
        engine::Prefs::install(std::move(gone));
        engine::Prefs::setInt("E", 1);
    }
    EXPECT_FALSE(engine::Prefs::store().inTransaction());
    EXPECT_TRUE(engine::Prefs::store().hasPendingChanges()) << "the scope belonged to the store as it was";
    engine::Prefs::shutdown();
}

}  // namespace
