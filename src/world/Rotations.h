#pragma once
#include "platform/core/Math.h"

// Rotation helpers of the world behaviours.
namespace rotations {

// The rotation whose forward axis points along `forward` and whose up axis lies as near `up` as
// it can; the identity for a zero direction.
engine::Quaternion lookRotation(engine::Vector3 forward, engine::Vector3 up = engine::Vector3::up());
// The angle between two rotations, degrees 0..180.
float angle(engine::Quaternion a, engine::Quaternion b);
// The angle between two directions, degrees 0..180 (0 when either is zero).
float angle(engine::Vector3 a, engine::Vector3 b);
// `from` turned towards `to` by at most `maxDegrees` (exactly `to` when that is nearer).
engine::Quaternion rotateTowards(engine::Quaternion from, engine::Quaternion to, float maxDegrees);

}  // namespace rotations
