// tessera-keys: the share-key codec on the command line, for checking keys that players report
// and for making keys for tests, one line in, one line out, UTF-8 both ways.
//
//   tessera-keys decode   one key per line in; one JSON object per line out:
//                         {"status","palette","name","map","reserved"}, map as map[x][y]
//                         (16 arrays of 16 ints) or null when the key is refused
//   tessera-keys encode   one JSON object per line in: {"palette","name","map","dataIndex"}
//                         with an optional "seed":[a,b]; one key per line out
//   tessera-keys render SCALE OUT.png [--grid]
//                         one key in; its picture written as a PNG with SCALE pixels a cell
//                         (1..256), empty cells transparent, with a 1-pixel grid on request.
//                         At 32 it is the same file, byte for byte, as the game's export.
//                         A refused key or a failed write is told on standard error, exit 1.
//   tessera-keys card OUT.png [BASE]
//                         one key in; its picture card written as a PNG, the same file as the
//                         game's card: the QR code holds the link after BASE, or the key when
//                         no BASE is given. A refused key or a failed write is told on standard
//                         error, exit 1; the QR code's version is told on standard output.
//   tessera-keys link [BASE]
//                         one key per line in; its link form per line out, after BASE and "#"
//                         when a base address is given (keys/KeyLink.h has the layout)
//   tessera-keys unlink   one link form or whole link per line in; the key per line out
//
// A refused key is an answer, not an error: decode prints its status and exits 0. An encode line
// that is not a usable picture, and a link or unlink line that is refused, print {"error": ...}
// with the player's text instead of their answer, and the exit status is 1.
// The codec's developer log goes to standard error.
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include <SDL.h>

#include "core/Records.h"
#include "engine/Log.h"
#include "engine/Storage.h"
#include "keys/KeyImport.h"
#include "keys/KeyLink.h"
#include "keys/KeyManager.h"
#include "keys/PictureCard.h"
#include "keys/PictureImage.h"
#include "platform/sdl/Png.h"

namespace {

using Json = nlohmann::ordered_json;

// Never throws on odd text: a name may hold anything a player typed.
std::string Dump(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<int> AsInt(const Json& json) {
  if (!json.is_number_integer()) return std::nullopt;
  if (json.is_number_unsigned()) {
    const auto v = json.get<uint64_t>();
    if (v > static_cast<uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(v);
  }
  const auto v = json.get<int64_t>();
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(v);
}

Json DecodeLine(std::string_view line) {
  const DecodedKey key = KeyManager::Decode(line);
  Json out;
  out["status"] = key.status;
  out["palette"] = key.colorIndex;
  out["name"] = key.name;
  if (key.map) {
    Json map = Json::array();
    for (int x = 0; x < 16; ++x) {
      Json column = Json::array();
      for (int y = 0; y < 16; ++y)
        column.push_back((*key.map)(x, y));
      map.push_back(std::move(column));
    }
    out["map"] = std::move(map);
  } else {
    out["map"] = nullptr;
  }
  out["reserved"] = key.reserved;
  return out;
}

// The key, or the reason there is none.
struct EncodeOutcome {
  std::string key;
  std::string error;
};

EncodeOutcome EncodeLine(std::string_view line) {
  const Json in = Json::parse(line, nullptr, false);
  if (in.is_discarded()) return {{}, "not a JSON text"};
  if (!in.is_object()) return {{}, "not a JSON object"};

  const auto palette = in.contains("palette") ? AsInt(in["palette"]) : std::nullopt;
  if (!palette) return {{}, "\"palette\" must be an integer"};
  if (!in.contains("name") || !in["name"].is_string()) return {{}, "\"name\" must be a string"};
  const auto dataIndex = in.contains("dataIndex") ? AsInt(in["dataIndex"]) : std::nullopt;
  if (!dataIndex) return {{}, "\"dataIndex\" must be an integer"};

  if (!in.contains("map") || !in["map"].is_array() || in["map"].size() != 16) {
    return {{}, "\"map\" must be 16 arrays of 16 integers"};
  }
  Grid2<int> map;
  for (int x = 0; x < 16; ++x) {
    const Json& column = in["map"][x];
    if (!column.is_array() || column.size() != 16) {
      return {{}, "\"map\" must be 16 arrays of 16 integers"};
    }
    for (int y = 0; y < 16; ++y) {
      const auto cell = AsInt(column[y]);
      if (!cell) return {{}, "\"map\" must be 16 arrays of 16 integers"};
      map(x, y) = *cell;
    }
  }

  std::optional<KeySeeds> seeds;
  if (in.contains("seed")) {
    const Json& seed = in["seed"];
    const auto a = seed.is_array() && seed.size() == 2 ? AsInt(seed[0]) : std::nullopt;
    const auto b = seed.is_array() && seed.size() == 2 ? AsInt(seed[1]) : std::nullopt;
    if (!a || !b) return {{}, "\"seed\" must be an array of two integers"};
    seeds = KeySeeds{*a, *b};
  }

  const std::string name = in["name"].get<std::string>();
  const EncodedKey key = seeds ? KeyManager::Encode(*palette, name, map, *dataIndex, *seeds)
                               : KeyManager::Encode(*palette, name, map, *dataIndex);
  if (key.status != KeyManager::noError) return {{}, key.status};
  return {key.key, {}};
}

int Usage() {
  std::cerr << "usage: tessera-keys decode|encode|unlink < lines\n"
               "       tessera-keys link [BASE] < keys\n"
               "       tessera-keys render SCALE OUT.png [--grid] < key\n"
               "       tessera-keys card OUT.png [BASE] < key\n";
  return 2;
}

int Render(int argc, char** argv) {
  if (argc < 4 || argc > 5) return Usage();
  const bool grid = argc == 5 && std::string_view(argv[4]) == "--grid";
  if (argc == 5 && !grid) return Usage();
  char* end = nullptr;
  const long scale = std::strtol(argv[2], &end, 10);
  if (end == argv[2] || *end != '\0' || scale < 1 || scale > picture::kMaxCellSize) {
    std::cerr << "SCALE must be a whole number of pixels from 1 to " << picture::kMaxCellSize
              << "\n";
    return 2;
  }
  std::string key;
  std::getline(std::cin, key);
  while (!key.empty() && (key.back() == '\r' || key.back() == '\n' || key.back() == ' '))
    key.pop_back();
  const DecodedKey d = KeyManager::Decode(key);
  if (d.status != KeyManager::noError || !d.map) {
    std::cerr << d.status << "\n";
    return 1;
  }
  // The palettes exactly as the game ships them.
  ColorsData& palettes = ColorsData::BuiltIn();
  palettes.ResetToBuiltIn();
  if (d.colorIndex < 0 || d.colorIndex >= static_cast<int>(palettes.vessels.size())) {
    std::cerr << "palette " << d.colorIndex << " is not one this game has\n";
    return 1;
  }
  std::string png;
  const Image img =
      picture::ToImage(*d.map, palettes.vessels[static_cast<size_t>(d.colorIndex)].colors,
                       static_cast<int>(scale), grid);
  if (!EncodePng(img, png) || !Storage::WriteAllText(argv[3], png)) {
    std::cerr << "could not write " << argv[3] << "\n";
    return 1;
  }
  return 0;
}

std::string ReadOneKey() {
  std::string key;
  std::getline(std::cin, key);
  return std::string(KeyImport::Trimmed(key));
}

int Card(int argc, char** argv) {
  if (argc < 3 || argc > 4) return Usage();
  // The text face beside the binary, as the game finds it beside its own.
  char* basePath = SDL_GetBasePath();
  card::SetFontFile(std::string(basePath ? basePath : "") + "fonts/wqy-microhei.ttc");
  SDL_free(basePath);
  ColorsData& palettes = ColorsData::BuiltIn();
  palettes.ResetToBuiltIn();
  const card::Card c = card::Make(ReadOneKey(), argc == 4 ? argv[3] : "", palettes);
  if (c.status != KeyManager::noError) {
    std::cerr << c.status << "\n";
    return 1;
  }
  std::string png;
  if (!EncodePng(c.image, png) || !Storage::WriteAllText(argv[2], png)) {
    std::cerr << "could not write " << argv[2] << "\n";
    return 1;
  }
  std::cout << "QR version " << c.qrVersion << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::string_view(argv[1]) == "render") return Render(argc, argv);
  if (argc >= 2 && std::string_view(argv[1]) == "card") return Card(argc, argv);
  const std::string_view command = argc >= 2 ? argv[1] : "";
  if (argc != 2 && !(argc == 3 && command == "link")) return Usage();
  if (command != "decode" && command != "encode" && command != "link" && command != "unlink") {
    return Usage();
  }
  const std::string base = argc == 3 ? argv[2] : "";
  std::ios::sync_with_stdio(false);

  int status = 0;
  std::string line;
  while (std::getline(std::cin, line)) {
    try {
      if (command == "decode") {
        std::cout << Dump(DecodeLine(line)) << '\n';
      } else if (command == "link" || command == "unlink") {
        const LinkOutcome outcome =
            command == "link" ? KeyLink::FromKey(KeyImport::Trimmed(line)) : KeyLink::ToKey(line);
        if (outcome.ok()) {
          std::cout << (command == "link" && !base.empty() ? KeyLink::Address(base, outcome.text)
                                                           : outcome.text)
                    << '\n';
        } else {
          std::cout << Dump(Json{{"error", outcome.status}}) << '\n';
          status = 1;
        }
      } else {
        const EncodeOutcome outcome = EncodeLine(line);
        if (outcome.error.empty()) {
          std::cout << outcome.key << '\n';
        } else {
          std::cout << Dump(Json{{"error", outcome.error}}) << '\n';
          status = 1;
        }
      }
    } catch (const std::exception& e) {
      // Nothing above should throw; if it does, this line gets an answer and the rest still run.
      std::cout << Dump(Json{{"error", e.what()}}) << '\n';
      status = 1;
    }
    // The log keeps every line for tests to read back; a long batch must not pile them up.
    Log::Clear();
  }
  std::cout.flush();
  return status;
}
