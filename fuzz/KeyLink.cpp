// Feeds arbitrary bytes to the link reader, as an address bar or a scanned code might, and the
// same bytes to the link writer as a key. Beyond "never crash": a link that reads gives a key
// that reads and whose link is the same text again; a key that has a link comes back from it
// byte for byte.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "keys/KeyLink.h"
#include "keys/KeyManager.h"

namespace {

void Require(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    Log::SetEcho(false);
    return true;
  }();
  (void)quiet;

  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const LinkOutcome key = KeyLink::ToKey(text);
  if (key.ok()) {
    Require(KeyManager::Decode(key.text).status == KeyManager::noError);
    const LinkOutcome again = KeyLink::FromKey(key.text);
    Require(again.ok() && again.text == KeyLink::LinkPart(text));
  } else {
    Require(key.text.empty() && !key.status.empty());
  }
  Log::Clear();

  const LinkOutcome link = KeyLink::FromKey(text);
  if (link.ok()) {
    Require(KeyLink::LooksLikeLink(link.text));
    const LinkOutcome back = KeyLink::ToKey(link.text);
    Require(back.ok() && back.text == text);
  }
  Log::Clear();
  return 0;
}
