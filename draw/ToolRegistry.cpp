// Registering the editor's tools and opening one of them.
#include "draw/ToolRegistry.h"

#include <cassert>

#include "engine/Log.h"

void ToolRegistry::Start() {
  if (registered_) return;
  registered_ = true;
  Register(gameObject());
}

void ToolRegistry::Register(GameObject& object) {
  if (!object.activeInHierarchy()) return;
  for (const auto& c : object.components()) {
    auto* tool = dynamic_cast<EditorTool*>(c.get());
    if (!tool) continue;
    for (const auto& [name, other] : tools) {
      if (name == object.name) {
        Log::Error("Two tools are named " + name + ": rename one of the tool objects");
        assert(false && "two editor tools share an object name");
        return;
      }
    }
    tools.emplace_back(object.name, tool);
  }
  for (Transform* child : object.transform.children())
    Register(child->gameObject());
}

void ToolRegistry::OpenTool(const std::string& name) {
  // A tool button may be pressed by code before this registry has started (the editor opens the
  // brush as it starts), so the tools are found on first use too.
  Start();
  for (const auto& [key, tool] : tools) {
    if (key == name)
      tool->Open();
    else
      tool->Close();
  }
}
