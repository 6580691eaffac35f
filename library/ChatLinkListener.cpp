// Forwarding a line's drags to the list.
#include "library/ChatLinkListener.h"

#include "engine/ui/ScrollRect.h"
#include "library/ScrollJigsaw.h"
#include "library/SeletJigsawLine.h"

void ChatLinkListener::OnBeginDrag(const UI::PointerEventData& e) {
  // The line lets go of its highlight while the list moves under the finger.
  if (auto* line = GetComponent<SeletJigsawLine>()) line->Deselect();
  if (Scroll) Scroll->OnBeginDrag(e);
}

void ChatLinkListener::OnDrag(const UI::PointerEventData& e) {
  if (Scroll) Scroll->OnDrag(e);
}

void ChatLinkListener::OnEndDrag(const UI::PointerEventData& e) {
  if (!Scroll) return;
  Scroll->OnEndDrag(e);
  // A drag too small to clear the selection gives the selected line its highlight back.
  if (auto* list = Scroll->GetComponent<ScrollJigsaw>()) list->RefreshSelection();
}
