// A component that reshapes the geometry of the label on its object after the label lays it
// out, e.g. to spread its letters. It runs only when the label rebuilds, not every frame.
#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/RenderList.h"

namespace UI {

class Text;

class TextModifier : public Component {
 public:
  // `verts` holds four vertices per drawn character (top-left, top-right, bottom-right,
  // bottom-left), characters in text order, in RenderList pixels (origin top-left, y down).
  // Move or recolour them but keep their number: the label draws them as they are left.
  // Text::glyphs() and Text::lines() tell which character and line each quad belongs to.
  virtual void ModifyMesh(std::vector<Vertex>& verts) = 0;

  // Derived classes that override these must call them: they make the label rebuild.
  void OnEnable() override { SetVerticesDirty(); }
  void OnDisable() override { SetVerticesDirty(); }
  // Call after changing a setting, so the label rebuilds with it.
  void SetVerticesDirty();

 protected:
  Text* text() const;
};

}  // namespace UI
