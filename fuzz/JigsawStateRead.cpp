// Feeds arbitrary bytes to the colour-class puzzle's stored-board reader, as an edited or cut
// short save file would: it must refuse or accept, never crash, and a board it accepts must lie
// on the board without overlaps and write back to itself.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "content/TetrisBag.h"
#include "engine/Log.h"
#include "jigsaw/JigsawRules.h"
#include "jigsaw/JigsawState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Log::SetEcho(false);
  static const std::vector<std::vector<Int2>> catalogue = [] {
    std::vector<std::vector<Int2>> shapes;
    for (const TetrisData& d : TetrisBag::BuiltIn().tetrisDatas)
      shapes.push_back(d.points);
    return shapes;
  }();
  const std::string text(reinterpret_cast<const char*>(data), size);
  jigsaw::StateRecord out;
  if (!jigsaw::ReadState(text, catalogue, out)) {
    if (!(out == jigsaw::StateRecord{})) __builtin_trap();
    return 0;
  }
  const size_t n = out.tetrisNumbers.size();
  if (out.tetrisPoints.size() != n || out.tetrisColors.size() != n || n > 256) __builtin_trap();
  if (out.lums.size() != 256 || out.sats.size() != 256 || out.blockActivate.size() != 256)
    __builtin_trap();
  std::array<bool, 256> covered{};
  for (size_t k = 0; k < n; ++k) {
    if (out.tetrisColors[k] < 0 || out.tetrisColors[k] > 4) __builtin_trap();
    for (Int2 o : catalogue.at(out.tetrisNumbers[k])) {
      const Int2 p = out.tetrisPoints[k] + o;
      if (!jigsaw::OnBoard(p)) __builtin_trap();
      bool& c = covered[jigsaw::CellIndex(p.x, p.y)];
      if (c) __builtin_trap();
      c = true;
    }
  }
  jigsaw::StateRecord again;
  if (!jigsaw::ReadState(jigsaw::WriteState(out), catalogue, again) || !(again == out))
    __builtin_trap();
  return 0;
}
