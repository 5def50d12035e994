/*
 * Supplies only the recipe; checking ingredients, filling the bar and granting the product are
 * done by ProcessingStation, which saves the backpack 1 s after the ingredients are taken.
 */
#include "stations/FireCampHandler.h"

#include "gameplay/GameController.h"

FireCampHandler::FireCampHandler()
    : ProcessingStation(StationRecipe{
          .kind = "FireCampHandler",
          .button = station_layout::StationButton::Cook,
          .progressKey = &keys::meatTimer,
          .ingredients = {{"Wood", &GameController::woodcount, 10}, {"Meat", &GameController::meatcount, 1}},
          .showsEffect = true,
          .saveDelay = 1.0f,
          .doneNotice = station_layout::Notice::FoodCooked,
          .productId = 48,
      }) {}
