/*
 * Supplies only the campfire's recipe; ProcessingStation runs the whole process from these values,
 * from taking the ingredients to granting the product.
 */
#include "stations/FireCampHandler.h"

FireCampHandler::FireCampHandler()
    : ProcessingStation(StationRecipe{
          .kind = "FireCampHandler",
          .button = station_layout::StationButton::Cook,
          .progressKey = &keys::meatTimer,
          .ingredients = {{"Wood", 10}, {"Meat", 1}},
          .showsEffect = true,
          .doneNotice = station_layout::Notice::FoodCooked,
          .productId = 48,
      }) {}
