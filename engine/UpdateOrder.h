// The order of the per-frame Update and LateUpdate passes, kept in one list so that no two
// classes share a place by accident and the reason for every place is written beside it. Lower
// runs earlier; components at the same place run in creation order. A component class names
// its place with `static constexpr UpdateOrder kUpdateOrder = UpdateOrder::...;`, and classes
// that name none run at Default.
#pragma once

enum class UpdateOrder : int {
  // Animators step first in LateUpdate, so a trigger fired from a sequence or an Update is taken
  // in the same frame and every follower that reads the pose in LateUpdate sees this frame's.
  Animation = -300,
  // Layout groups place their children after the animation has set sizes and before the
  // scroll views measure that content in their own LateUpdate.
  Layout = -200,
  // World tools whose edit lands at the pointer's release, so that in the frame of a release
  // the edit is already in the picture when the edit history compares it.
  EditAtRelease = -100,
  // An open panel (help, the name field) takes the back key before the screen's back button
  // would leave the screen.
  PanelsBeforeBack = -50,
  // Everything without a reason to run elsewhere.
  Default = 0,
  // The edit history: it copies the picture at a press and compares it at the release.
  EditHistory = 100,
  // World tools that edit in the frame of the press, after the edit history has copied the
  // picture as it stood before the press.
  EditAtPress = 200,
  // Lists that keep only their visible lines bind them after the scroll views have moved the
  // content in their LateUpdate, so the lines drawn are the lines where the content stands.
  RecycledLines = 300,
};
