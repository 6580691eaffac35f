// The tool registry: opens the tool the player picks and closes the others.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "draw/EditorTool.h"
#include "engine/GameObject.h"

class ToolRegistry : public Component {
 public:
  // Tool by the name of the object that carries it, in the order they were found.
  std::vector<std::pair<std::string, EditorTool*>> tools;

  void Start() override;
  // The tool buttons' press action. A name that matches no tool closes every tool.
  void OpenTool(const std::string& name);

 private:
  void Register(GameObject& object);
  bool registered_ = false;
};
