#pragma once
// What a player does between two taps of a tour instead of following the hand: closes the game (a second
// game on the same data folder and store file is the restart), taps beside the window on top, presses the
// back key (declining the quit question it may bring), or taps other buttons of the screen.
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "frame/UIManager.h"
#include "harness/GameHarness.h"
#include "harness/TourWalker.h"
#include "platform/input.h"
#include "platform/kv_store.h"

namespace game {

enum class TourUpset { Restart, TapOutside, BackKey, OtherButtons };

inline const char* UpsetName(TourUpset u) {
  switch (u) {
    case TourUpset::Restart: return "a restart";
    case TourUpset::TapOutside: return "a tap beside the window";
    case TourUpset::BackKey: return "the back key";
    case TourUpset::OtherButtons: return "other buttons";
  }
  return "";
}

// A game whose data folder and store file outlive it, as on the phone.
inline GameHarness::Options KeptGameOptions(const std::string& dir, const std::string& language = "English") {
  GameHarness::Options o;
  o.language = language;
  o.start = false;
  o.dataDir = dir;
  o.store = [dir] { return platform::SqliteKeyValueStore::Open(dir + "/prefs.sqlite"); };
  return o;
}

// Data folders of a test's games, made empty and removed at its end.
class TourFolders {
 public:
  explicit TourFolders(std::string prefix) : prefix_(std::move(prefix)) {}
  ~TourFolders() {
    std::error_code ec;
    for (const std::string& d : dirs_) std::filesystem::remove_all(d, ec);
  }
  std::string Make(const std::string& name) {
    const std::string dir = ::testing::TempDir() + prefix_ + "_" + std::to_string(getpid()) + "_" + name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    dirs_.push_back(dir);
    return dir;
  }

 private:
  std::string prefix_;
  std::vector<std::string> dirs_;
};

inline void PressBackKey(GameHarness& g) {
  g.engine.input.InjectKey(platform::Key::Escape, true);
  g.Frames(1);
  g.engine.input.InjectKey(platform::Key::Escape, false);
  g.Frames(1);
  // The quit question, once it has grown in, is answered no.
  g.RunFor(0.6);
  if (platform::GameObject no = g.Find("SaveExitNoBtn"); Shown(no)) g.TapOnScreen(no);
}

// Every upset but the restart, done on the game as it stands; `others` are the buttons tapped for
// OtherButtons (each only where the finger reaches it).
inline void UpsetTheTour(GameHarness& g, TourUpset upset, const std::vector<platform::GameObject>& others) {
  UIManager& ui = *g.scene->uIManager;
  switch (upset) {
    case TourUpset::Restart: break;
    case TourUpset::TapOutside: {
      const platform::GameObject top = ui.windows.Top();
      platform::Vec2 beside;
      if (top.IsValid() && PointOutside(top, beside)) g.TapAt(beside);
      break;
    }
    case TourUpset::BackKey: PressBackKey(g); break;
    case TourUpset::OtherButtons:
      for (platform::GameObject b : others)
        if (b.IsValid()) g.TapOnScreen(b);
      break;
  }
}

}  // namespace game
