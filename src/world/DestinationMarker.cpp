/*
 * Binds the operation name "setdesitation" to the empty setDestination when a marker is
 * constructed, through one table shared by all markers.
 */
#include "world/DestinationMarker.h"

const engine::ClassOperations<DestinationMarker>& DestinationMarker::classOperations() {
    using Ops = engine::ClassOperations<DestinationMarker>;
    static const Ops ops{
        Ops::op("setdesitation", &DestinationMarker::setDestination),
    };
    return ops;
}

DestinationMarker::DestinationMarker() {
    bindOperations(classOperations());
}
