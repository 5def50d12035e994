#pragma once
#include <ctime>
#include <string>
#include <string_view>

#include "platform/ui/Language.h"

// Returns `when` as the slot list's local date-time text, e.g. "12/23/2026 7:05:09 PM".
std::string dateTimeText(std::time_t when);

// Returns the local date and time the game reads now (engine::Clock) as the slot list's text.
std::string currentDateTimeText();

// The slot list's caption of a stored date text ("12/23/2026 7:05:09 PM"), drawn in the order of the
// language shown; the stored text as it is when it does not read as such a date.
engine::Caption slotDateCaption(std::string_view stored);
