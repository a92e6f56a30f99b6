#pragma once
#include <span>
// The poop-dodge game: its hearts, refill clock, best score and reward boxes.
#include <vector>

#include "minigames/ArcadeGameManager.h"

namespace platform {
struct ContactEvent;
}

namespace game {

// The two held buttons' axis: it runs toward the held side and falls back to 0 when both are let go.
struct ButtonEvent {
  bool rightPressed = false;
  bool leftPressed = false;
  float inputValue = 0;  // -1 to 1
  float moveSpeed = 4;
  float getBackSpeed = 6;
  void RightButton_Down() { rightPressed = true; }
  void RightButton_Up() { rightPressed = false; }
  void LeftButton_Down() { leftPressed = true; }
  void LeftButton_Up() { leftPressed = false; }
  void Update(float dt);
};

// The player cat: its speed at full axis and the axis of the last step.
struct DdongPlayer {
  float speed = 700;
  float horizontal = 0;
  platform::GameObject body;  // carries the kinematic body and the "Player" tag
  platform::GameObject ddongRenderer;
};

// One falling poop: whether it has already ended a run.
class Poop : public platform::ComponentOf<Poop> {
 public:
  bool gameOverBool = false;
  bool landed = false;
};

class DdongVoidManager : public ArcadeGameManager {
 public:
  static constexpr float kFieldHalfWidth = 480;  // the cat stays within the field
  static constexpr float kGravityScale = 90;

  explicit DdongVoidManager(platform::Scheduler* scheduler = nullptr);

  void Awake() override;
  std::span<const WindowRow> Windows() const override;
  std::span<const char* const> NewGameKeys() const override;
  void OnNewDay() override;
  void Update() override;

  void GameStart();
  void GameOver();
  void Score();
  void CreatePoop();
  void GameUiCall();
  void GameUiExit();
  void GameUiInIt() override;
  void PlayerMove();  // one physics step of the cat
  static float SpawnWait(int score);

  bool stopTrigger = true;  // the run flag
  int score = 0;
  ButtonEvent buttonEvent;
  DdongPlayer ddongPlayer;

  // Saved state.
  int ddongGameHeart = 2;  // two a day
  int bestScoreInt = 0;
  float ddongHeartPlusTime = 0;  // seconds left on the refill clock

  bool ddongGameBool = false;  // the poop-dodge window is open; other events hold off

  // Screen objects, set by the scene.
  std::vector<platform::GameObject> bookCafeBoxCollider;  // the cafe's tap targets, off while the game is open
  platform::GameObject mainResourceSet;
  platform::GameObject gameResourceSet;
  platform::GameObject poop;    // the template
  platform::GameObject objbox;  // the spawn box: the poops' parent and their height
  platform::GameObject scoreTxt;
  platform::GameObject nowScoreTxt;
  platform::GameObject bestScore;
  platform::GameObject panel;
  platform::GameObject bestScoreSet;
  platform::GameObject nowScoreSet;
  platform::GameObject descSet;
  platform::GameObject resultSet;
  platform::GameObject startBtnSet;

 protected:
  void OnContact(const platform::ContactEvent& e);
  platform::Routine CreatepoopRoutine();
  platform::Routine PoopLand(platform::GameObject landed);

  int& Hearts() override { return ddongGameHeart; }
  float* HeartClock() override { return &ddongHeartPlusTime; }
  arcade_tables::Game Kind() const override { return arcade_tables::Game::Ddong; }
  int HubSlot() const override { return arcade_tables::kDdong; }
};

}  // namespace game
