#include "core/LibraryFileWriter.h"

#include "engine/JsonWriter.h"

namespace {

// A generous size of the text, so that the buffer is not grown on the way: the keys and boards
// dominate (boards are JSON text whose quotes each take a backslash), with the indentation and
// names of each entry's members on top.
size_t ExpectedSize(const LibraryRecord& data) {
  size_t size = 256;
  const auto key = [](const KeyRecord& k) {
    size_t s = 96 + k.name.size() + k.key.size();
    for (const std::string& old : k.history)
      s += 24 + old.size();
    return s;
  };
  for (const KeyRecord& k : data.drawData)
    size += key(k);
  for (const LibraryEntry& e : data.entries)
    size +=
        key(e) + 240 +
        (data.statesInRecord ? (e.fillIn.state.size() + e.colourClass.state.size()) * 5 / 4 : 0);
  return size + size / 8;
}

}  // namespace

std::string WriteLibraryFile(const LibraryRecord& data) {
  std::string text;
  text.reserve(ExpectedSize(data));
  JsonWriter w(text);
  w.BeginObject();
  w.Member("drawData", data.drawData);
  const auto list = [&](const char* name, auto&& each) {
    w.Name(name);
    w.BeginArray();
    for (const LibraryEntry& e : data.entries)
      each(e);
    w.EndArray();
  };
  list("jigsawData", [&](const LibraryEntry& e) { w.Value(static_cast<const KeyRecord&>(e)); });
  const bool inside = data.statesInRecord;
  if (inside) list("outlineData", [&](const LibraryEntry& e) { w.String(e.fillIn.state); });
  list("completeness", [&](const LibraryEntry& e) { w.Integer(e.fillIn.progress); });
  if (inside)
    list("jigsawOutlineData", [&](const LibraryEntry& e) { w.String(e.colourClass.state); });
  list("jigsawCompleteness", [&](const LibraryEntry& e) { w.Integer(e.colourClass.progress); });
  list("bests", [&](const LibraryEntry& e) { w.Value(e.best); });
  if (!inside) {
    list("stateIds", [&](const LibraryEntry& e) { w.Integer(e.stateId); });
    w.Member("nextStateId", data.nextStateId);
    w.Member("generation", data.generation);
  }
  w.EndObject();
  return text;
}
