#include "engine/Input.h"

InputState& Input::State() {
  static InputState state;
  return state;
}
