// Feeds arbitrary bytes to the share-key decoder, as a player's clipboard might. Beyond "never
// crash", every answer must keep the decoder's promises: a refusal logs one line and returns
// nothing usable; a key that reads gives a picture the encoder turns back into the same key.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "keys/KeyManager.h"
#include "keys/Utf.h"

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
  const DecodedKey key = KeyManager::Decode(text);
  const bool read = key.status == KeyManager::noError;
  Require(Log::Lines().size() == (read ? 0u : 1u));
  Require(Utf::ToUtf8(Utf::ToUtf16(key.name)) == key.name);

  if (!read) {
    Require(key.colorIndex == -1 && key.name.empty() && !key.map && key.reserved == -1);
  } else {
    Require(key.colorIndex >= 0 && key.colorIndex <= 255 && key.map && key.reserved == 0);
    for (int cell : key.map->cells)
      Require(cell >= -1 && cell <= 5);

    // Made again from what was read, with the key's own seed numbers, the key must come back
    // character for character up to its last field, which carries no meaning.
    const std::u16string text16 = Utf::ToUtf16(text);
    const DecodedKey16 key16 = KeyManager::Decode(text16);
    Require(key16.status == KeyManager::noError && key16.map == key.map);
    const KeySeeds seeds{KeyManager::IndexOf(text16[0]), KeyManager::IndexOf(text16[1])};
    const EncodedKey16 again =
        KeyManager::Encode(key16.colorIndex, key16.name, *key16.map, 0, seeds);
    Require(again.status == KeyManager::noError);
    const size_t meaningful = again.key.size() - 1;
    Require(text16.compare(0, meaningful, again.key, 0, meaningful) == 0);
  }
  Log::Clear();
  return 0;
}
