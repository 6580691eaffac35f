// Forwarding a line's drags to the list.
#include "library/LineDragRelay.h"

#include "engine/ui/ScrollRect.h"
#include "library/LibraryLine.h"
#include "library/LibraryList.h"

void LineDragRelay::OnBeginDrag(const UI::PointerEventData& e) {
  // The line lets go of its highlight while the list moves under the finger.
  if (auto* line = GetComponent<LibraryLine>()) line->Deselect();
  if (scroll) scroll->OnBeginDrag(e);
}

void LineDragRelay::OnDrag(const UI::PointerEventData& e) {
  if (scroll) scroll->OnDrag(e);
}

void LineDragRelay::OnEndDrag(const UI::PointerEventData& e) {
  if (!scroll) return;
  scroll->OnEndDrag(e);
  // A drag too small to clear the selection gives the selected line its highlight back.
  if (auto* list = scroll->GetComponent<LibraryList>()) list->RefreshSelection();
}
