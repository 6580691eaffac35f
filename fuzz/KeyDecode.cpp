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
    // character for character through its picture: the first four fields and their separators.
    const std::u16string text16 = Utf::ToUtf16(text);
    const DecodedKey16 key16 = KeyManager::Decode(text16);
    Require(key16.status == KeyManager::noError && key16.map == key.map);
    const KeySeeds seeds{KeyManager::IndexOf(text16[0]), KeyManager::IndexOf(text16[1])};
    const EncodedKey16 again =
        KeyManager::Encode(key16.colorIndex, key16.name, *key16.map, 0, seeds);
    if (again.status == KeyManager::noError) {
      size_t meaningful = 0;
      for (int separators = 0; separators < 4; ++meaningful)
        separators += again.key[meaningful] == KeyManager::tab;
      Require(text16.compare(0, meaningful, again.key, 0, meaningful) == 0);
      // And the key made again passes its own check.
      Require(KeyManager::Decode(again.key).status == KeyManager::noError);
    } else {
      // Another writer may put names into keys that this game refuses to make (control
      // characters, broken surrogate pairs once shifted); reading them is still fine.
      const auto isControl = [](char16_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); };
      bool control = false;
      std::u16string shifted(key16.name);
      for (char16_t& c : shifted) {
        control |= isControl(c);
        c = static_cast<char16_t>(c + 1);
        control |= isControl(c);
      }
      Require(control || !Utf::IsWellFormed(shifted));
    }
  }
  Log::Clear();
  return 0;
}
