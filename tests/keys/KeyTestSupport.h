// Small helpers shared by the share-key tests: pictures, and taking keys apart and back together.
#pragma once

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Math.h"
#include "keys/KeyManager.h"
#include "keys/Utf.h"

namespace keytest {

// A picture of every cell value -1..5, the same for the same seed.
inline Grid2<int> NoisePicture(unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> cell(-1, 5);
  Grid2<int> map;
  for (int& c : map.cells)
    c = cell(random);
  return map;
}

inline Grid2<int> FilledPicture(int value) {
  Grid2<int> map;
  map.Fill(value);
  return map;
}

// The key's fields as the decoder splits them: at every separator, empty fields included.
inline std::vector<std::u16string> Fields(std::u16string_view key) {
  std::vector<std::u16string> fields(1);
  for (char16_t c : key) {
    if (c == KeyManager::tab) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

inline std::u16string Join(const std::vector<std::u16string>& fields) {
  std::u16string key;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) key += KeyManager::tab;
    key += fields[i];
  }
  return key;
}

// The check field for five fields, as the encoder writes it: high byte, then low byte.
inline std::u16string CheckOf(const std::vector<std::u16string>& fiveFields) {
  const uint16_t crc = KeyManager::Checksum(Utf::ToUtf8(Join(fiveFields)));
  return {KeyManager::str[crc >> 8], KeyManager::str[crc & 0xFF]};
}

// The key as a reader of five fields sees it: without the check field.
inline std::u16string WithoutCheck(std::u16string_view key) {
  std::vector<std::u16string> fields = Fields(key);
  if (fields.size() > 5) fields.resize(5);
  return Join(fields);
}
inline std::string WithoutCheck(const std::string& key) {
  return Utf::ToUtf8(WithoutCheck(Utf::ToUtf16(key)));
}

inline std::u16string Repeat(char16_t c, size_t count) {
  return std::u16string(count, c);
}

// Keeps the suite's output readable and starts every test with an empty developer log.
class KeyTest : public testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
  }
};

}  // namespace keytest
