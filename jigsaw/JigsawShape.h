// The selection shapes: the current shape follows the drag from the start cell to the cell
// under the finger, and the release selects the cells inside it, applies the operation, scores
// the board and stores it.
#pragma once

#include <array>

#include "engine/GameObject.h"
#include "jigsaw/JigsawRules.h"

struct Sprite;
class SpriteRenderer;
class AudioSource;
struct AudioClip;
class ShowTip;
namespace UI {
class Text;
class Image;
}  // namespace UI

class JigsawShape : public Component {
 public:
  // Kept for the whole run: the puzzle opens with the last shape chosen.
  static jigsaw::EShape shape;
  GameObject* shapeparent = nullptr;
  // The four shape objects in shape order (line, triangle, square, circle), each an object
  // turned and scaled as laid, with its look on a renderer.
  std::array<GameObject*, 4> objects{};
  std::array<SpriteRenderer*, 4> looks{};
  std::array<const Sprite*, 4> lit{};  // LineLit, JiaoLit, FangLit, YuanLit
  std::array<const Sprite*, 4> big{};  // LineBig, JiaoBig, FangBig, YuanBig
  UI::Text* text = nullptr;
  // The shape buttons' faces, and their looks chosen and not.
  std::array<UI::Image*, 4> faces{};
  Rgba chosen{1.0f};
  Rgba other{1.0f};
  // Shown once the board is finished.
  GameObject* finished = nullptr;
  ShowTip* tip = nullptr;
  AudioSource* audioSource = nullptr;
  const AudioClip* layClip = nullptr;
  const AudioClip* applyClip = nullptr;
  const AudioClip* pieceClip = nullptr;
  const AudioClip* endClip = nullptr;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void SetShape(int x);
  static void ShowShape(Int2 origin, Int2 destiantion);
  static void CloseShape();
  void SetFenshu();
  // Where the current shape lies; far off the board when none is laid.
  const jigsaw::LaidShape& laid() const { return laid_; }

 private:
  static JigsawShape* Instance;
  void Show(Int2 origin, Int2 destination);
  void Close();
  void Hide();
  void Play(const AudioClip* clip);
  void RefreshFaces();
  jigsaw::LaidShape laid_;
};
