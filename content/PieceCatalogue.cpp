/*
 * Keeps the ordered list of piece shapes and moves it between grid, memory and JSON text. AddData
 * turns a grid into offsets through Shape2Points and finds an existing shape by its sprite name.
 * ToFileText writes the list out and FromFileText checks such a text and reads it back; BuiltIn
 * runs the embedded text through that same reader once and hands out the result.
 */
#include "content/PieceCatalogue.h"

#include <cassert>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace {

// The data file, embedded at build time (see CMakeLists.txt).
constexpr const char* kEmbedded =
#include "PiecesData.inc"
    ;

std::string PointText(Int2 p) {
  return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

}  // namespace

const Sprite& PieceShape::Picture() const {
  return Resources::GetSprite(sprite);
}

std::vector<Int2> PieceCatalogue::Shape2Points(const ShapeGrid& shape) {
  const int w = ShapeGrid::width, h = ShapeGrid::height;
  std::vector<Int2> points;
  // Column 0, row 0 gives (-2, 2) and column 4, row 3 gives (2, -1). The order of the loops
  // counts, since PieceShape compares its points in sequence.
  for (int i = 0; i < w; ++i)
    for (int j = 0; j < h; ++j)
      if (shape(i, j)) points.emplace_back(i - w / 2, h / 2 - j);
  return points;
}

void PieceCatalogue::AddData(const ShapeGrid& shape, const std::string& sprite) {
  for (PieceShape& d : shapes) {
    if (d.sprite != sprite) continue;
    d.points = Shape2Points(shape);
    Log::Info("重复出现已更新");
    return;
  }
  shapes.emplace_back(Shape2Points(shape), sprite);
  Log::Info("NO. " + std::to_string(shapes.size()));
  for (Int2 p : shapes.back().points)
    Log::Info(PointText(p));
}

std::string PieceCatalogue::ToFileText() const {
  std::string out = "[\n";
  for (size_t k = 0; k < shapes.size(); ++k) {
    const PieceShape& d = shapes[k];
    // Goes through a JSON value so that dump() adds the quotes and escapes special characters in
    // the name.
    nlohmann::ordered_json sprite = d.sprite;
    out += "{\"sprite\": " + sprite.dump() + ", \"points\": [";
    for (size_t i = 0; i < d.points.size(); ++i) {
      if (i) out += ", ";
      out += "[" + std::to_string(d.points[i].x) + ", " + std::to_string(d.points[i].y) + "]";
    }
    // JSON allows no comma after the last element.
    out += k + 1 < shapes.size() ? "]},\n" : "]}\n";
  }
  return out + "]\n";
}

bool PieceCatalogue::FromFileText(const std::string& text, std::string* error) {
  auto fail = [error](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  // With exceptions off, a syntax error comes back as a discarded value, tested below.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_array()) return fail("the catalogue is not a JSON array");
  if (j.empty()) return fail("the catalogue holds no shape");
  std::vector<PieceShape> parsed;
  std::set<std::string> sprites;
  for (size_t k = 0; k < j.size(); ++k) {
    const auto& e = j[k];
    const std::string at = "shape " + std::to_string(k) + ": ";
    if (!e.is_object() || !e.contains("sprite") || !e["sprite"].is_string() ||
        !e.contains("points") || !e["points"].is_array())
      return fail(at + "needs a sprite name and a list of points");
    PieceShape d;
    d.sprite = e["sprite"].get<std::string>();
    if (d.sprite.empty() || !sprites.insert(d.sprite).second)
      return fail(at + "its sprite name is empty or already used");
    std::set<std::pair<int, int>> seen;
    for (const auto& p : e["points"]) {
      if (!p.is_array() || p.size() != 2 || !p[0].is_number_integer() || !p[1].is_number_integer())
        return fail(at + "a point is not [x, y]");
      // Kept wide until the range check: 4294967297 cut to an int first would pass as 1.
      const long long x = p[0].get<long long>(), y = p[1].get<long long>();
      if (x < -2 || x > 2 || y < -2 || y > 2) return fail(at + "a point lies outside -2..2");
      if (!seen.insert({static_cast<int>(x), static_cast<int>(y)}).second)
        return fail(at + "a point is listed twice");
      d.points.emplace_back(static_cast<int>(x), static_cast<int>(y));
    }
    if (d.points.empty()) return fail(at + "it has no cells");
    parsed.push_back(std::move(d));
  }
  // Reached only when every shape has passed, so a failed read leaves the old list whole.
  shapes = std::move(parsed);
  return true;
}

const PieceCatalogue& PieceCatalogue::BuiltIn() {
  static const PieceCatalogue bag = [] {
    PieceCatalogue b;
    std::string why;
    // With NDEBUG the assert vanishes and ok goes unread, hence the attribute; the parse sits
    // outside the assert so that it still runs.
    [[maybe_unused]] const bool ok = b.FromFileText(kEmbedded, &why);
    assert(ok && "content/pieces.json is not a usable catalogue: check it with tessera-pieces");
    return b;
  }();
  return bag;
}
