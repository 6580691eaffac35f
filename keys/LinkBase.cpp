// The base address of links, and what sharing a key copies.
#include "keys/LinkBase.h"

#include "keys/KeyLink.h"

namespace LinkBase {

namespace {

std::string& Slot() {
  static std::string base;
  return base;
}

}  // namespace

void Set(std::string_view base) {
  // Anything after "#" belongs to the page's own state, never to the address a link starts with.
  Slot() = std::string(base.substr(0, base.find('#')));
}

const std::string& Get() {
  return Slot();
}

std::string ShareText(std::string_view key) {
  if (Slot().empty()) return std::string(key);
  const LinkOutcome link = KeyLink::FromKey(key);
  return link.ok() ? KeyLink::Address(Slot(), link.text) : std::string(key);
}

}  // namespace LinkBase
