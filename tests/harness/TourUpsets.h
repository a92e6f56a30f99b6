#pragma once
// What a player does between two taps of a tour instead of following the hand: closes the game (a second
// game on the same data folder and store file is the restart; on the next day the day's first windows open
// over the tour), taps beside the window on top, presses the back key (declining the quit question it may
// bring), or taps other buttons of the screen.
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

#include "frame/UIManager.h"
#include "items/BagManager.h"
#include "missions/QuestManager.h"
#include "stories/CatStoryManager.h"
#include "harness/GameHarness.h"
#include "harness/TourWalker.h"
#include "platform/input.h"
#include "platform/kv_store.h"

namespace game {

enum class TourUpset { Restart, TapOutside, BackKey, OtherButtons, RestartNextDay };

inline const char* UpsetName(TourUpset u) {
  switch (u) {
    case TourUpset::Restart: return "a restart";
    case TourUpset::TapOutside: return "a tap beside the window";
    case TourUpset::BackKey: return "the back key";
    case TourUpset::OtherButtons: return "other buttons";
    case TourUpset::RestartNextDay: return "a restart on the next day";
  }
  return "";
}
inline void PrintTo(TourUpset u, std::ostream* os) { *os << UpsetName(u); }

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
    case TourUpset::Restart:
    case TourUpset::RestartNextDay: break;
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

// The cafe floor's buttons a player may tap beside a tour: the bottom menu but the tour's own `menuButton`,
// the place buttons, the quest scroll, the bag, the options and the stories' resource buttons.
inline std::vector<platform::GameObject> CafeButtonsBesideATour(GameHarness& g, int menuButton) {
  QuestManager& q = *g.scene->questManager;
  std::vector<platform::GameObject> others;
  for (int i = 0; i < 4; ++i)
    if (i != menuButton) others.push_back(q.bottomBtns[i]);
  for (platform::GameObject b : {q.placeMoveBtn[0], q.placeMoveBtn[1], q.questBtn, g.scene->bagManager->bagPosition,
                                 g.Find("OptionBtn")})
    others.push_back(b);
  for (platform::GameObject b : g.scene->catStoryManager->resourceBtns) others.push_back(b);
  return others;
}

// One tour walked once undisturbed, then again with each upset before each of its taps: the walk must still
// reach its end, and `done` checks what the end leaves. `boot(game, first)` starts a game (first: a fresh
// one, else the restart on the same folder); `others` are the buttons tapped for OtherButtons.
struct TourUnderTest {
  std::function<void(GameHarness&, bool first)> boot;
  std::function<std::vector<TourRule>(GameHarness&)> rules;
  std::function<bool(GameHarness&)> over;
  std::function<std::vector<platform::GameObject>(GameHarness&)> others;
  std::function<void(GameHarness&)> done;
  int maxTaps = 200;
  double patience = 20;
  bool backToTheCafe = true;  // after the other buttons, the player comes back to the cafe floor
  // A long tour is walked one upset per test, so the walks run side by side.
  std::vector<TourUpset> upsets = {TourUpset::Restart, TourUpset::TapOutside, TourUpset::BackKey,
                                   TourUpset::OtherButtons, TourUpset::RestartNextDay};
};

inline void WalkThroughEveryUpset(TourFolders& folders, const TourUnderTest& t) {
  auto walk = [&t](GameHarness& g, const std::function<bool()>& until) {
    TourWalker w(g, t.rules(g), [&] { return t.over(g); });
    ::testing::AssertionResult r = w.Walk(until, t.maxTaps, t.patience);
    return std::make_pair(r, w.trail().size());
  };
  size_t turns = 0;
  {
    GameHarness g(KeptGameOptions(folders.Make("count")));
    t.boot(g, true);
    auto [walked, taps] = walk(g, {});
    ASSERT_TRUE(walked);
    turns = taps;
  }
  for (TourUpset upset : t.upsets) {
    for (size_t turn = 1; turn < turns; ++turn) {
      SCOPED_TRACE(::testing::Message() << UpsetName(upset) << " before tap " << turn);
      const std::string dir = folders.Make(std::to_string(static_cast<int>(upset)) + "_" + std::to_string(turn));
      {
        GameHarness g(KeptGameOptions(dir));
        t.boot(g, true);
        TourWalker first(g, t.rules(g), [&] { return t.over(g); });
        ASSERT_TRUE(first.Walk([&] { return first.trail().size() >= turn; }, t.maxTaps, t.patience));
        if (t.over(g)) break;
        g.RunFor(TourWalker::kSettle);
        const bool restart = upset == TourUpset::Restart || upset == TourUpset::RestartNextDay;
        if (!restart) {
          UpsetTheTour(g, upset, t.others(g));
          if (upset == TourUpset::OtherButtons && t.backToTheCafe) g.scene->uIManager->MovePlace("BookCafe");
          ASSERT_TRUE(walk(g, {}).first);
          t.done(g);
          continue;
        }
        g.Quit();
      }
      GameHarness::Options options = KeptGameOptions(dir);
      // The walks play within their first day; the next day's start brings its notice and check-in board.
      if (upset == TourUpset::RestartNextDay) options.startTime = LocalDate(2026, 3, 3, 10, 0, 0);
      GameHarness again(options);
      t.boot(again, false);
      ASSERT_TRUE(walk(again, {}).first);
      t.done(again);
    }
  }
}

}  // namespace game
