/*
 * The value is read from Device on every call and not stored, so a later Device::setApiLevel shows
 * in the next read.
 */
#include "platform/packages/device/AndroidClass.h"

#include "platform/core/Log.h"
#include "platform/packages/device/Device.h"

namespace engine {

int AndroidClass::getStaticInt(const std::string& field) const {
    if (!disposed_ && name_ == "android.os.Build$VERSION" && field == "SDK_INT") return Device::apiLevel();
    Log::warning("android class " + name_ + (disposed_ ? " is disposed" : " has no static int " + field));
    return 0;
}

}  // namespace engine
