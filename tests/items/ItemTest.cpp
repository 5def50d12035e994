/*
 * Pins down how item records are copied, looked up and turned into JSON and back. A copy owns its
 * plain values but shares its attribute list with the original, and database lookups hand out such
 * copies so that callers can change amounts without touching the template. The JSON tests fix the
 * exact text of an item and show that damaged entries are dropped or filled with defaults rather
 * than failing the whole read. The records are built in memory, without data files.
 */
#include "items/Item.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/Blueprint.h"
#include "items/ItemData.h"
#include "items/ItemDataBaseList.h"
#include "platform/data/Json.h"

namespace {

// Each call makes its own attribute list with one entry, Health 5, so sharing seen in a test comes
// from getCopy and not from this helper.
std::shared_ptr<Item> makeItem(const std::string& name, int32_t id, int32_t maxStack = 20) {
    auto attributes = std::make_shared<std::vector<ItemAttribute>>();
    attributes->emplace_back("Health", 5);
    return std::make_shared<Item>(name, id, name + " desc", engine::AssetRef("Icons/" + name),
                                  engine::AssetRef("Models/" + name), maxStack, ItemType::Consumable,
                                  attributes);
}

TEST(Item, NewRecordAndConstructorValues) {
    const Item fresh;
    EXPECT_EQ(fresh.itemID, 0);
    EXPECT_EQ(fresh.itemValue, 1);
    EXPECT_EQ(fresh.itemType, ItemType::None);
    EXPECT_EQ(fresh.maxStack, 1);
    EXPECT_EQ(fresh.indexItemInList, 999);
    ASSERT_NE(fresh.itemAttributes, nullptr);
    EXPECT_TRUE(fresh.itemAttributes->empty());
    // Two new items must not point at one common default list, or an attribute added to one would
    // appear on the other.
    EXPECT_NE(Item().itemAttributes, fresh.itemAttributes);

    auto attributes = std::make_shared<std::vector<ItemAttribute>>(1, ItemAttribute("Slots", 12));
    const Item made("Backpack", 57, "desc", "Icons/Backpack", "Models/Backpack", 1, ItemType::Backpack,
                    attributes);
    // Compares the pointers: the constructor keeps the list it is given instead of copying its
    // entries.
    EXPECT_EQ(made.itemAttributes, attributes);
    EXPECT_EQ(made.itemValue, 1);
    EXPECT_EQ(made.indexItemInList, 999);
    EXPECT_EQ(made.maxStack, 1);
    EXPECT_EQ(made.itemType, ItemType::Backpack);
}

TEST(Item, CopyOwnsItsValuesAndSharesTheAttributeList) {
    const auto original = makeItem("Apple", 36);
    const auto first = original->getCopy();
    const auto second = original->getCopy();
    ASSERT_NE(first, original);
    ASSERT_NE(first, second);

    // Changes one plain field after another on the first copy; neither the original nor the second
    // copy may follow.
    first->itemName = "Changed";
    first->itemValue = 7;
    first->indexItemInList = 3;
    first->rarity = 9;
    first->itemWeight = 4.5f;
    EXPECT_EQ(original->itemName, "Apple");
    EXPECT_EQ(original->itemValue, 1);
    EXPECT_EQ(original->indexItemInList, 999);
    EXPECT_EQ(original->rarity, 0);
    EXPECT_EQ(original->itemWeight, 0.0f);
    EXPECT_EQ(second->itemValue, 1);

    // The list is the exception: adding Armor through one copy gives the original and the second
    // copy two attributes as well. Code that wants different attributes on one stack has to give
    // it a new list first.
    first->itemAttributes->emplace_back("Armor", 2);
    EXPECT_EQ(original->itemAttributes, first->itemAttributes);
    EXPECT_EQ(original->itemAttributes->size(), 2u);
    EXPECT_EQ(second->itemAttributes->back(), ItemAttribute("Armor", 2));
    EXPECT_EQ(first->itemIcon, original->itemIcon);
}

TEST(ItemData, CopyFollowsTheSameRules) {
    ItemData original;
    original.itemName = "Rope";
    const auto copy = original.getCopy();
    copy->itemValue = 5;
    copy->itemAttributes->emplace_back("Damage", 1);
    EXPECT_EQ(original.itemValue, 1);
    EXPECT_EQ(original.itemAttributes->size(), 1u);
    // The icon is left out of the text ItemData writes, unlike that of Item below, where itemIcon
    // is a field of its own.
    EXPECT_EQ(engine::json::write(original).find("itemIcon"), std::string::npos);
}

TEST(ItemDataBaseList, LookupReturnsAFreshCopyOfTheFirstMatch) {
    ItemDataBaseList database;
    // The list has a gap and a repeated id on purpose. The lookup has to step over the null entry
    // to reach id 43, and to stop at the first 45, which is Wood.
    database.itemList = {makeItem("Wood", 45), nullptr, makeItem("Stone", 43), makeItem("Duplicate", 45)};

    const auto hit = database.getItemByID(45);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->itemName, "Wood");
    EXPECT_NE(hit, database.itemList[0]);
    // The amount set on the result must not reach the template. Otherwise the next lookup of 45
    // would start with 30 units instead of 1.
    hit->itemValue = 30;
    hit->indexItemInList = 0;
    EXPECT_EQ(database.itemList[0]->itemValue, 1);
    EXPECT_EQ(database.getItemByID(45)->itemValue, 1);
    EXPECT_EQ(database.getItemByID(43)->itemName, "Stone");
    EXPECT_EQ(database.getItemByID(44), nullptr);
}

TEST(ItemJson, AllTwelveFieldsInDeclarationOrder) {
    auto item = makeItem("Wood", 45);
    item->itemValue = 12;
    item->itemWeight = 0.5f;
    item->indexItemInList = 2;
    item->rarity = 50;
    // Compares the whole text, so renaming or moving a field, or writing the type as a name
    // instead of the number 2, fails here. 0.5 has an exact binary form and prints without extra
    // digits.
    EXPECT_EQ(
        engine::json::write(*item),
        R"({"itemName":"Wood","itemID":45,"itemDesc":"Wood desc","itemIcon":{"path":"Icons/Wood"},)"
        R"("itemModel":{"path":"Models/Wood"},"itemValue":12,"itemType":2,"itemWeight":0.5,"maxStack":20,)"
        R"("indexItemInList":2,"rarity":50,"itemAttributes":[{"attributeName":"Health","attributeValue":5}]})");

    Item back;
    ASSERT_TRUE(engine::json::read(engine::json::write(*item), back));
    EXPECT_EQ(engine::json::write(back), engine::json::write(*item));
    // Sharing does not survive the round trip: the item read back has an attribute list of its
    // own.
    EXPECT_NE(back.itemAttributes, item->itemAttributes);
}

TEST(ItemJson, DamagedEntriesReadLeniently) {
    ItemDataBaseList list;
    // Four entries go in and two come out: the null and the 7 are no objects and are dropped. A
    // null attribute list becomes an empty one and the number given as icon leaves the icon empty,
    // so readers need no null check.
    ASSERT_TRUE(engine::json::read(
        R"({"itemList":[null,{"itemID":45,"itemValue":3},7,{"itemID":43,"itemAttributes":null,"itemIcon":5}]})",
        list));
    ASSERT_EQ(list.itemList.size(), 2u);
    EXPECT_EQ(list.itemList[0]->itemID, 45);
    EXPECT_EQ(list.itemList[0]->itemValue, 3);
    // A field the entry does not mention keeps the value of a new Item.
    EXPECT_EQ(list.itemList[0]->indexItemInList, 999);
    ASSERT_NE(list.itemList[1]->itemAttributes, nullptr);
    EXPECT_TRUE(list.itemList[1]->itemAttributes->empty());
    EXPECT_TRUE(list.itemList[1]->itemIcon.empty());
}

TEST(BlueprintJson, RecipeRoundTrip) {
    Blueprint recipe;
    recipe.ingredients = {38};
    recipe.amount = {3};
    recipe.finalItem = makeItem("Rope", 42, 50);
    recipe.amountOfFinalItem = 1;
    // 1.5 is exact in binary, which is why the result can be compared for plain equality below.
    recipe.timeToCraft = 1.5f;
    Blueprint back;
    ASSERT_TRUE(engine::json::read(engine::json::write(recipe), back));
    EXPECT_EQ(back.ingredients, recipe.ingredients);
    EXPECT_EQ(back.amount, recipe.amount);
    ASSERT_NE(back.finalItem, nullptr);
    EXPECT_EQ(back.finalItem->itemName, "Rope");
    EXPECT_EQ(back.amountOfFinalItem, 1);
    EXPECT_EQ(back.timeToCraft, 1.5f);
}

}  // namespace
