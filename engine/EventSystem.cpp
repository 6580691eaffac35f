#include "engine/EventSystem.h"

void EventSystem::Process() {}
