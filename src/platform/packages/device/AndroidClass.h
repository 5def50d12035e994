#pragma once
#include <string>

namespace engine {

// A handle on a Java class of the Android runtime, for reading its static fields. This build knows
// one field, "SDK_INT" of "android.os.Build$VERSION" (the device's API level, Device::apiLevel());
// every other read logs and gives 0.
class AndroidClass {
public:
    explicit AndroidClass(std::string className) : name_(std::move(className)) {}

    const std::string& name() const { return name_; }
    // The static int field's value; 0 with a log line when the class has no such field.
    int getStaticInt(const std::string& field) const;
    // Lets go of the class; later reads give 0.
    void dispose() { disposed_ = true; }

private:
    std::string name_;
    bool disposed_ = false;
};

}  // namespace engine
