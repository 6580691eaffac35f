#include "jigsaw/ColourTeaching.h"

#include <string>
#include <vector>

#include "content/ColourPuzzleArt.h"
#include "content/Content.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "jigsaw/ColourScene.h"
#include "scenes/Guide.h"
#include "scenes/RulesPanel.h"
#include "scenes/Theme.h"
#include "scenes/UiKit.h"

namespace colourscene {

namespace {

// The class colours as the pieces show them, in text that reads on the guide's dark card (black
// is drawn as a dark slate with a light name so it stays visible there).
const char* kClassTable =
    "<color=#4FE3F0>■ 青</color> 亮+ 饱+    <color=#FFFFFF>■ 白</color> 亮+ 饱−\n"
    "<color=#8C7FA6>■ 黑</color> 亮− 饱−    <color=#FF4D5E>■ 红</color> 亮− 饱+\n"
    "有一个为 0：灰，还不算数";

GameObject* Named(GameObject& canvas, const char* name) {
  Transform* t = canvas.transform.Find(name);
  return t ? &t->gameObject() : nullptr;
}

}  // namespace

Guide& ColourGuide(Scene& scene, GameObject& canvas) {
  // The board's middle, and a row of cells near its top where the card can stand while a step
  // points at the panel.
  const Float3 boardMiddle(7.5f, 7.5f, 0.0f);
  const Float3 boardTop(7.5f, 12.5f, 0.0f);
  GameObject* panel = Named(canvas, "Panel");
  std::vector<GuideStep> steps(6);
  steps[0].text =
      "每块拼板要完成：它的格子全在同一个色类里，\n而且挨着它的别的拼板的格子不是这一类。";
  steps[0].pointsAtWorld = true;
  steps[0].worldPoint = boardMiddle;
  steps[0].worldSize = Float2(1000.0f, 1000.0f);
  steps[0].cardOver = panel;

  steps[1].text = std::string("格子的色类看亮度和饱和度的正负：\n") + kClassTable +
                  "\n按 + 把亮度的步长调成 +1";
  steps[1].target = Named(canvas, "LumStep");
  steps[1].action = "step";
  steps[1].cardAtWorld = true;
  steps[1].cardWorldPoint = boardTop;

  steps[2].text = "选一个形状，比如方形";
  steps[2].target = Named(canvas, "ShapeSquare");
  steps[2].action = "shape";
  steps[2].cardAtWorld = true;
  steps[2].cardWorldPoint = boardTop;

  steps[3].text = "选一种操作：+ 把步长加到格子上";
  steps[3].target = Named(canvas, "OpAdd");
  steps[3].action = "operation";
  steps[3].cardAtWorld = true;
  steps[3].cardWorldPoint = boardTop;

  steps[4].text = "选一个条件：全 让形状里的每个格子都改变";
  steps[4].target = Named(canvas, "IfQuan");
  steps[4].action = "condition";
  steps[4].cardAtWorld = true;
  steps[4].cardWorldPoint = boardTop;

  steps[5].text = "在画板上拖动手指摆出形状，松开：\n圈住的格子亮起，正负号跟着变。";
  steps[5].pointsAtWorld = true;
  steps[5].worldPoint = boardMiddle;
  steps[5].worldSize = Float2(1000.0f, 1000.0f);
  steps[5].action = "stroke";
  steps[5].cardOver = panel;

  // 继续 and 跳过 stand in the top bar, between the rules button and the completeness pill,
  // where they cover neither the board nor a control.
  GuideButtons buttons;
  buttons.inCard = false;
  buttons.anchor = Float2(0.5f, 1.0f);
  buttons.pos = Float2(-40.0f, -100.0f);
  return kit::MakeGuide(scene, canvas, std::move(steps), kGuideName, buttons);
}

void ColourRulesPanel(Scene& scene, GameObject& canvas) {
  const std::vector<std::string> paragraphs = {
      "每块拼板都要完成：它的格子全在同一个色类里（不能是灰），挨着它的别的拼板的格子也不是这一类"
      "。",
      "色类看格子的亮度和饱和度的正负：都正为青，亮正饱负为白，都负为黑，亮负饱正为红；有一个为 "
      "0 就是灰。",
      "选好形状、操作和条件，在画板上拖动手指：松开时，形状圈住的格子按步长改变。",
      "撤回 收回上一笔。所有拼板完成时，朋友的画会完整地亮出来。",
  };
  kit::MakeRulesPanel(
      scene, canvas, Float2(0.0f, 1.0f), Float2(275, -120), "拼色的规则", paragraphs,
      [&scene](GameObject& frames) {
        // One stroke on a 4 x 3 corner of a board: the grey cells and a piece of two cells, the
        // square laid over them, and the cells lit cyan with the piece complete.
        const Rgba grey = theme::Hex(0x54496A), cyan = theme::Hex(0x4FE3F0);
        for (int f = 0; f < 3; ++f) {
          GameObject& frame = kit::Fill(scene, frames, "Frame" + std::to_string(f));
          for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 3; ++y) {
              const bool inside = f == 2 && x >= 1 && x <= 2 && y >= 0 && y <= 1;
              kit::Image(scene, frame, "Cell", art::kWhite, inside ? cyan : grey, Float2(0.5f),
                         Float2(-150.0f + x * 100.0f, -100.0f + y * 100.0f), Float2(94.0f))
                  .raycastTarget = false;
              if (inside)
                kit::Label(scene, frame, "Sign", "+ +", 34, theme::kInk,
                           UI::TextAnchor::MiddleCenter, Float2(0.5f),
                           Float2(-150.0f + x * 100.0f, -100.0f + y * 100.0f), Float2(94.0f));
            }
          // The piece: two cells side by side, outlined.
          kit::Image(scene, frame, "Piece", art::kPill, f == 2 ? cyan : theme::kPaper, Float2(0.5f),
                     Float2(0.0f, -100.0f), Float2(210.0f, 110.0f), true)
              .color.a = 0.45f;
          if (f >= 1) {
            kit::Image(scene, frame, "Shape", art::kShapeSquareLit, Rgba(1.0f, 0.97f, 0.85f, 0.8f),
                       Float2(0.5f), Float2(0.0f, -50.0f), Float2(210.0f))
                .raycastTarget = false;
            kit::Label(scene, frame, "Finger", kit::Utf8(kit::icon::kPlay), 60, theme::kCoral,
                       UI::TextAnchor::MiddleCenter, Float2(0.5f), Float2(120.0f, 60.0f),
                       Float2(80.0f), FontFace::Icons);
          }
        }
      });
}

}  // namespace colourscene
