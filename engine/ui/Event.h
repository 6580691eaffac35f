// A list of actions that a widget calls when something happens to it (a press, a submit, a
// scroll), the way scenes bind buttons to the game's operations.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace UI {

template <typename... Args>
class Event {
 public:
  using Action = std::function<void(Args...)>;

  void AddListener(Action action) {
    listeners_.push_back(std::make_shared<Action>(std::move(action)));
  }
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  // Runs the actions in the order they were added. An action may add or remove listeners while
  // this runs: each one is kept alive for its own call, and the ones added now run next time.
  void Invoke(Args... args) {
    const size_t count = listeners_.size();
    for (size_t i = 0; i < count && i < listeners_.size(); ++i) {
      std::shared_ptr<Action> keep = listeners_[i];
      (*keep)(args...);
    }
  }

 private:
  std::vector<std::shared_ptr<Action>> listeners_;
};

}  // namespace UI
