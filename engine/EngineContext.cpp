/*
 * Tears a world down and rebuilds it in place, clearing interface and pointer state before any
 * member is destroyed.
 */
#include "engine/EngineContext.h"

#include <new>

EngineContext::~EngineContext() {
  eventSystem = EventSystemState{};
  worldPointer = WorldPointerState{};
}

EngineContext& EngineContext::operator=(EngineContext&& fresh) {
  if (this == &fresh) return *this;
  this->~EngineContext();
  new (this) EngineContext(std::move(fresh));
  return *this;
}
