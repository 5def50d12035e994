#include "stations/FireCampHandler.h"

#include "gameplay/GameController.h"

FireCampHandler::FireCampHandler()
    : ProcessingStation(StationRecipe{
          .kind = "FireCampHandler",
          .buttonChild = 1,
          .progressKey = &keys::meatTimer,
          .ingredients = {{"Wood", &GameController::woodcount, 10}, {"Meat", &GameController::meatcount, 1}},
          .showsEffect = true,
          .saveDelay = 1.0f,
          .doneNotice = 4,
          .productId = 48,
      }) {}
