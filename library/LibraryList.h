// The puzzle library's list: one line per imported key, newest on top, in alternating stripes
// with complete entries marked. Scrolling it by hand clears the selection; an import adds the
// new entry's line on top, selected. Only the lines in view exist: a small pool of them follows
// the scroll position (UI::RecycledList on the content), each showing the entry at its place.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "scenes/PreviewCache.h"

namespace UI {
class RecycledList;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace UI
class DataManager;
class LibraryLine;
class ShowTip;

class LibraryList : public Component {
 public:
  DataManager* data = nullptr;
  // The toast that tells an entry's progress when its line is first tapped, and the way to the
  // puzzle a second tap starts.
  ShowTip* tip = nullptr;
  std::function<void(const std::string&)> startScene;
  // A line: its background image on its root (the image the stripes change), a text label, a
  // button, a LibraryLine and a LineDragRelay.
  Prefab linePrefab;
  // The four backgrounds, by stripe + 2 x done, and the colour each is tinted with (our line
  // sprites are greyscale; without colours the line's image keeps its own).
  std::vector<const Sprite*> sprites;
  std::vector<Rgba> colors;
  UI::RectTransform* content = nullptr;  // its children are the lines, top first
  // Where the list stood when the player's current scroll began (the position last reported
  // while the player was not scrolling).
  Float2 scrollStart{0.0f};

  // Dressing the scene may add: shown while the library is empty; the number of entries; a
  // label that holds the selected entry's key (empty while none is), for the copy button.
  GameObject* emptyHint = nullptr;
  UI::Text* countText = nullptr;
  UI::Text* selectedKey = nullptr;

  void Start() override;
  // The name colours follow the selected entry: whatever changed dataIndex this frame (a tap,
  // an import, a scroll, a reset of the screen), the line of that entry shows selected.
  void LateUpdate() override;

  // Shows the entries: the content takes the height of every line, and the lines in view are
  // made and bound to their entries.
  void ShowEntries();
  void ShowNewEntry();
  // The scroll view's normalised position (x unused: the list scrolls vertically).
  void OnScroll(Float2 position);

  // Shows the selection again at the end of this frame (after a drag that did not clear it).
  void RefreshSelection() { refresh_ = true; }
  // Shows an entry's name, progress and picture afresh (after a reset or a renewal).
  void RefreshEntry(int index);

  // The background of entry `index` among the current entries: stripe + 2 x done, where done
  // means both of its puzzles are finished.
  int BackgroundOf(int index) const;
  // A line reports a tap on its entry: the first selects it, a tap on the selected entry starts
  // its fill-in puzzle.
  void Tapped(int index);

  // The lines in view, top to bottom.
  const std::vector<LibraryLine*>& lines() const;
  // The line showing an entry, or null when it is out of view.
  LibraryLine* LineOf(int index) const;

 private:
  void Bind(GameObject& object, int position);
  void Fill(LibraryLine& line);
  void Stripe(LibraryLine& line);
  void ShowSelection(int selected);
  void ShowCount();
  int EntryCount() const;
  bool PlayerScrolling() const;

  UI::ScrollRect* scroll_ = nullptr;
  UI::RecycledList* recycled_ = nullptr;
  bool scrollingBefore_ = false;
  mutable std::vector<LibraryLine*> lines_;  // scratch for lines()
  PreviewCache pictures_;                    // by entry
  std::string nameScratch_;
  int shownIndex_ = -1;
  bool refresh_ = true;
};
