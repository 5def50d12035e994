#pragma once
#include <ctime>
#include <string>

// Returns `when` as the slot list's local date-time text, e.g. "12/23/2026 7:05:09 PM".
std::string dateTimeText(std::time_t when);

// Returns the local date and time the game reads now (engine::Clock) as the slot list's text.
std::string currentDateTimeText();
