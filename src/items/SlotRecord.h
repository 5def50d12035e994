#pragma once
#include <string>

#include "items/ItemDataBaseList.h"
#include "items/SlotModel.h"

// What reading a record into a model found.
struct RecordRead {
    bool read = false;   // the text was a record ({"Items":[...]})
    std::string error;   // why it was not, when it was not
    int lostUnits = 0;   // units of known items that found no room
    int skipped = 0;     // entries of no amount (below 1 unit), left out
};

// Fills `model` from a record text: each entry of an item `database` knows comes back as a grant
// of its amount in new stacks (a part above the item's stack limit as full stacks and the rest);
// the entries of items it does not know are kept in the model as they were (keptEntries). A text
// that is no record changes nothing.
RecordRead readRecord(const std::string& text, const ItemDataBaseList& database, SlotModel& model);

// The record text of the model: its stacks in slot order (a held stack in its slot), written as the
// panels write it, then the entries it keeps.
std::string recordText(const SlotModel& model);
