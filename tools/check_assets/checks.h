#pragma once

#include <functional>

namespace ferro {

// Adds a check. It reports a problem by logging an error or by throwing.
bool RegisterCheck(std::function<void()> check);

// Runs one item of a check; what it throws is logged, so that the other items are still checked.
void CheckItem(const std::function<void()>& item);

}  // namespace ferro
