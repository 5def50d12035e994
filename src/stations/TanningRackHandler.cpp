/*
 * Describes the tanning rack to the shared processing station through a recipe, and counts
 * finished leather for one mission.
 */
#include "stations/TanningRackHandler.h"

#include "gameplay/MissionProgress.h"

TanningRackHandler::TanningRackHandler()
    : ProcessingStation(StationRecipe{
          .kind = "TanningRackHandler",
          .button = station_layout::StationButton::Tan,
          .progressKey = &keys::leatherTimer,
          .ingredients = {{"Rawhide", 1}},
          .showsEffect = false,
          .doneNotice = station_layout::Notice::LeatherReady,
          .productId = 39,
      }) {}

void TanningRackHandler::onProductReady() {
    if (keys::mission.get() != kCountedMission) return;
    const int counted = keys::allCounter.get() + 1;
    keys::allCounter.set(counted);
    // The new count is already stored, so progress survives this return; a stored 9 becomes 10 and
    // goes on to complete the task.
    if (counted < kLeatherForTask) return;
    if (MissionProgress* progress = missionProgressOf(*gameObject(), "TanningRackHandler"))
        progress->completeTask();
    keys::allCounter.set(0);
}
