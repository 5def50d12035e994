#pragma once
#include "platform/core/CallbackList.h"

// An event shared by every instance of a class: subscribers run in subscription order, and one that
// throws is logged without stopping the others.
template <class... Args>
using ClassEvent = engine::CallbackList<Args...>;
