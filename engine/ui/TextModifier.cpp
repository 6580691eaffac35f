// The link from a geometry modifier to the label it reshapes.
#include "engine/ui/TextModifier.h"

#include "engine/ui/Text.h"

namespace UI {

Text* TextModifier::text() const {
  return GetComponent<Text>();
}

void TextModifier::SetVerticesDirty() {
  if (Text* t = text()) t->SetVerticesDirty();
}

}  // namespace UI
