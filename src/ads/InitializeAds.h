#pragma once
#include "platform/core/Component.h"

// Placed in a scene so that the ad controller exists before anything asks for it.
class InitializeAds : public engine::Behaviour {
public:
    static constexpr engine::TypeName<InitializeAds> kTypeName{"InitializeAds"};

    // Makes sure the ad controller exists (found in the scene or made from its template).
    void awake() override;
};
