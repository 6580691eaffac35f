// The address that links to a picture start with: the browser page's own address, or on the
// desktop the one given with `--link-base`. Without one the game shares keys as they are, since
// a link that leads nowhere would be worse than a key.
#pragma once

#include <string>
#include <string_view>

namespace LinkBase {

void Set(std::string_view base);
// Empty when none is known.
const std::string& Get();

// What the game puts on the clipboard to share a key: its whole link when a base address is
// known, otherwise the key itself (also for a key that has no link form).
std::string ShareText(std::string_view key);

}  // namespace LinkBase
