// The editor's tool interface: the brush, the paint bucket and the eraser, one open at a time.
#pragma once

class EditorTool {
 public:
  virtual ~EditorTool() = default;
  virtual void Open() = 0;
  virtual void Close() = 0;
};
