// The replay driver: plays a script of finger and keyboard actions against the real game on a
// fixed step, without a window. One command per line; blank lines and lines starting with '#'
// are skipped:
//
//   load SCENE                 load a scene at once (no transition) and start it
//   press NAME                 pointer down and up at the centre of the named active widget
//   hold NAME SECONDS          pointer down at the centre of the named active widget, held
//                              there for SECONDS, then up (a held pad direction, a long press)
//   tap-world X Y              pointer down and up at a world point of the main camera
//   drag-world X1 Y1 X2 Y2 ... down at the first point, one point per frame, up at the last
//   drag-world-held X1 Y1 ...  like drag-world, but the finger stays down at the last point
//   release                    lifts the finger that drag-world-held left down
//   hold-world X Y SECONDS     down at a world point, held there, then up
//   key escape|home|return|backspace
//   type TEXT                  text typed into the focused input field
//   submit                     the Return key
//   clipboard TEXT             puts TEXT on the clipboard
//   wait SECONDS               runs the game for that long
//   frames N                   runs N frames
//   screenshot FILE.png        writes the current frame
//   dump FILE.json             scene, time, clipboard, log, save files and named objects
//   seed N                     seeds the shared random source
//   probe-start                from here every frame is drawn (none kept for being the same as
//                              the one on screen) and its main-thread CPU time taken; in a
//                              window the frames are paced at 60 a second
//   probe-stop                 ends the timing and prints the frames' median and mean cost
//   dump-frame FOLDER          writes the current frame's draw data and atlas
//                              (platform/sdl/FrameDump.h), for the bare program to draw
//
// In a window (windowed) the script runs against the real game on the SDL backend with its
// accelerated renderer, every frame drawn, and screenshots read back from the window.
#pragma once

#include <cstdio>
#include <string>

struct ReplayOptions {
  std::string dataDir;
  std::string scriptPath;
  std::string firstScene = "Boot";
  int width = 1080;
  int height = 2160;
  unsigned seed = 20261223;
  // Plays in a window of width x height screen points instead of headless.
  bool windowed = false;
  // Where the run says what went wrong.
  std::FILE* errors = stderr;
};

// Returns the process exit code: 0 when every line ran, 1 with "line N: ..." on `errors` when a
// line failed (N counts every line of the script from 1, blank lines and comments included).
int RunReplay(const ReplayOptions& options);
