// Feeds arbitrary bytes to the colour-class puzzle's stored-board reader, as an edited or cut
// short save file would: it must refuse or accept, never crash, and a board it accepts must lie
// on the board without overlaps and write back to itself.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "content/PieceCatalogue.h"
#include "engine/Log.h"
#include "jigsaw/BoardRecord.h"
#include "jigsaw/ColourRules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Log::SetEcho(false);
  static const std::vector<std::vector<Int2>> catalogue = [] {
    std::vector<std::vector<Int2>> shapes;
    for (const PieceShape& d : PieceCatalogue::BuiltIn().shapes)
      shapes.push_back(d.points);
    return shapes;
  }();
  const std::string text(reinterpret_cast<const char*>(data), size);
  colour::BoardRecord out;
  if (!colour::ReadBoard(text, catalogue, out)) {
    if (!(out == colour::BoardRecord{})) __builtin_trap();
    return 0;
  }
  const size_t n = out.shapes.size();
  if (out.anchors.size() != n || out.classes.size() != n || n > 256) __builtin_trap();
  if (out.lightness.size() != 256 || out.saturation.size() != 256 || out.active.size() != 256)
    __builtin_trap();
  std::array<bool, 256> covered{};
  for (size_t k = 0; k < n; ++k) {
    if (out.classes[k] < 0 || out.classes[k] > 4) __builtin_trap();
    for (Int2 o : catalogue.at(out.shapes[k])) {
      const Int2 p = out.anchors[k] + o;
      if (!colour::OnBoard(p)) __builtin_trap();
      bool& c = covered[colour::CellIndex(p.x, p.y)];
      if (c) __builtin_trap();
      c = true;
    }
  }
  colour::BoardRecord again;
  if (!colour::ReadBoard(colour::WriteBoard(out), catalogue, again) || !(again == out))
    __builtin_trap();
  return 0;
}
