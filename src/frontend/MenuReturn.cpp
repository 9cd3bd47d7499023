/*
 * Holds the flag, false at process start, that MenuUI::Start consumes.
 */
#include "frontend/MenuReturn.h"

namespace s30 {

bool MenuReturn::showLevelSelection = false;

} // namespace s30
