#pragma once

namespace engine {

// How the network can be reached.
enum class NetworkReachability { NotReachable, ViaCarrierData, ViaLocalAreaNetwork };

// Facts about the device the game runs on. Process-wide; the app sets them at start (the
// console from its options, the desktop client from the machine) and anything may read them.
class Device {
public:
    static constexpr int kDefaultApiLevel = 30;
    static constexpr int kDefaultMemoryMb = 4096;

    static NetworkReachability reachability();
    static void setReachability(NetworkReachability r);
    // True when the network can be reached in any way.
    static bool online() { return reachability() != NetworkReachability::NotReachable; }
    // Online sets reachability over the local network, offline sets it unreachable.
    static void setOnline(bool on);

    // The Android API level (SDK_INT); 30 until set.
    static int apiLevel();
    static void setApiLevel(int level);

    // Total system memory in megabytes; 4096 until set.
    static int systemMemoryMb();
    static void setSystemMemoryMb(int mb);

    // Back to online, API level 30 and 4096 MB.
    static void reset();
};

}  // namespace engine
