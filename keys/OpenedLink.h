// A link the game was opened with (from the command line, or from the browser page's address),
// waiting for the library to take it in. The first screen sees it waiting and leads to the
// library instead of the menu, once the player has a name; the library takes it and imports it
// with the usual checks and answer.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace OpenedLink {

// Keeps the text until the library takes it; a second link replaces a first one not yet taken.
void Hand(std::string_view text);
bool Waiting();
// The waiting text, once: afterwards nothing waits.
std::optional<std::string> Take();

}  // namespace OpenedLink
