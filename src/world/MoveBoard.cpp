/*
 * Fixes both end points at the start, then interpolates between them.
 */
#include "world/MoveBoard.h"

#include <algorithm>

#include "platform/core/Time.h"

void MoveBoard::start() {
    if (!Board) return;
    startpos = Board->transform().position();
    endpos = startpos + engine::Vector3::forward() * distance;
}

void MoveBoard::update() {
    if (!KeyHit || !Board) return;
    currentLerptime = std::min(currentLerptime + engine::Time::deltaTime(), lerpTime);
    // A lerpTime of 0 puts the board at the end at once, avoiding the division.
    const float t = lerpTime > 0 ? currentLerptime / lerpTime : 1.0f;
    Board->transform().setPosition(engine::Vector3::lerp(startpos, endpos, t));
}
