#include "app/Registry.h"

#include "content/Content.h"
#include "core/Records.h"

void RegisterGame() {
  LoadContent();
  ResetBuiltInRecords();
}
