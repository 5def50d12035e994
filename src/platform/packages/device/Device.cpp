/*
 * Holds three process-wide values that the setters overwrite without a range check and the getters
 * return as last set. They start at the same values that reset() restores.
 */
#include "platform/packages/device/Device.h"

namespace engine {
namespace {

NetworkReachability g_reachability = NetworkReachability::ViaLocalAreaNetwork;
int g_apiLevel = Device::kDefaultApiLevel;
int g_memoryMb = Device::kDefaultMemoryMb;

}  // namespace

NetworkReachability Device::reachability() {
    return g_reachability;
}
void Device::setReachability(NetworkReachability r) {
    g_reachability = r;
}
// Overwrites the kind of connection too: setOnline(true) after ViaCarrierData leaves
// ViaLocalAreaNetwork.
void Device::setOnline(bool on) {
    g_reachability = on ? NetworkReachability::ViaLocalAreaNetwork : NetworkReachability::NotReachable;
}
int Device::apiLevel() {
    return g_apiLevel;
}
void Device::setApiLevel(int level) {
    g_apiLevel = level;
}
int Device::systemMemoryMb() {
    return g_memoryMb;
}
void Device::setSystemMemoryMb(int mb) {
    g_memoryMb = mb;
}
void Device::reset() {
    setOnline(true);
    g_apiLevel = kDefaultApiLevel;
    g_memoryMb = kDefaultMemoryMb;
}

}  // namespace engine
