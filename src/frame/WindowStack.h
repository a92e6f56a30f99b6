#pragma once
// The windows that open over the places. The one opened last is drawn over those already open, with its
// dimming between them, so it is the one a tap reaches; the back key closes the top one. Screen builders
// add their windows; the UI shell restacks them once a frame, after the game's steps and before drawing.
#include <vector>

#include "platform/object.h"

namespace game {

class WindowStack {
 public:
  // A window and the dimming shown behind it (its own, the shared one, or none), children of one parent, and
  // the button that closes it, which the back key taps (none: the back key passes the window by).
  void Add(platform::GameObject window, platform::GameObject dim, platform::GameObject closeButton);

  // Windows opened since the last pass go over the others open; windows and dimmings that closed go back to
  // where the screen builders put them. A pass with nothing switched, scaled or moved in the tree since a
  // pass that changed nothing has nothing to do and is skipped.
  void Restack();

  // The back key: taps the close button of the top open window (a window that may not close just now says
  // why; one without a close button waits for its answer). Whether a window was open.
  bool CloseTop();

  // The open window drawn over the others (none when nothing is open).
  platform::GameObject Top() const;
  // Its close button (none when it has none, or nothing is open).
  platform::GameObject TopCloseButton() const;

 private:
  struct Entry {
    platform::GameObject window;
    platform::GameObject dim;
    platform::GameObject closeButton;
    bool wasOpen = false;
  };
  // What a pass reads of the tree: its shape, what is switched on and the objects' scales.
  struct TreeState {
    uint64_t tree = 0, activity = 0, scale = 0;
    bool operator==(const TreeState&) const = default;
  };
  struct Home {
    platform::GameObject parent;
    std::vector<platform::GameObject> order;  // the builders' order of its children
  };
  static bool Shown(platform::GameObject o);
  static bool IsOpen(const Entry& e);
  static bool Above(platform::GameObject a, platform::GameObject b);
  bool Moved(platform::GameObject o) const;
  TreeState StateNow() const;
  void Pass();
  void TakeHomes();
  void ReturnHome(platform::GameObject object);
  platform::GameObject TopOpenBeside(const Entry& self) const;
  const Entry* TopEntry() const;

  std::vector<Entry> entries_;
  std::vector<Home> homes_;                  // taken at the first pass, once every screen is built
  std::vector<platform::GameObject> moved_;  // windows and dimmings away from home
  bool settled_ = false;  // the last pass changed nothing, in the tree or here
  TreeState seen_;        // the tree as the last pass left it
  bool changed_ = false;  // this pass moved a window or changed what it remembers
};

}  // namespace game
