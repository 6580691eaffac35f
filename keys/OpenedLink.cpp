// The link waiting for the library.
#include "keys/OpenedLink.h"

namespace OpenedLink {

namespace {

std::optional<std::string>& Slot() {
  static std::optional<std::string> waiting;
  return waiting;
}

}  // namespace

void Hand(std::string_view text) {
  Slot() = std::string(text);
}

bool Waiting() {
  return Slot().has_value();
}

std::optional<std::string> Take() {
  std::optional<std::string> text = std::move(Slot());
  Slot().reset();
  return text;
}

}  // namespace OpenedLink
