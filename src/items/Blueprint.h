#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "items/Item.h"
#include "platform/data/Json.h"

// A recipe of the inventory's craft grid: ingredients[i] (item id) is needed amount[i] times.
class Blueprint {
public:
    std::vector<int32_t> ingredients;
    std::vector<int32_t> amount;
    std::shared_ptr<Item> finalItem = std::make_shared<Item>();
    int32_t amountOfFinalItem = 0;
    float timeToCraft = 0;
};
ENGINE_JSON_FIELDS(Blueprint, ingredients, amount, finalItem, amountOfFinalItem, timeToCraft)
