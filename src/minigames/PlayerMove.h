#pragma once
// The submarine of the submarine game: it falls, rises while the screen is held, scores the water it
// touches, draws in a magnet's water, crashes on rocks, and is shielded for a while after a continue.
#include <array>
#include <string>

#include "minigames/submarine_tables.h"
#include "platform/object.h"
#include "platform/scheduler.h"
#include "scene/Manager.h"

namespace platform {
struct ContactEvent;
}

namespace game {

class PlayerMove : public Manager {
 public:
  explicit PlayerMove(platform::Scheduler* scheduler = nullptr);

  void Awake() override;

  // Arms the control at the end of a countdown (one control routine, however often it is armed).
  void PlayerWait();
  void Disarm();
  void ScoreImgView(int index);
  void PlayerRePower();
  void DestroyRigidBody2DForBlock();
  void FlatBirdComplete();
  // The end panel's medal: gold from 10, silver from 5, bronze below.
  void MedalDisplay();
  // Builds a strip of rocks and water under `parent`: four segments, the first one on.
  platform::GameObject BuildPattern(const submarine_tables::Pattern& pattern, platform::GameObject parent);
  // What the physics reports for the submarine.
  void OnContact(const platform::ContactEvent& contact);

  float jumpPower = submarine_tables::kJumpPower;
  bool isClickMouseLeft = false;
  int inGameScore = 0;
  bool shielded = false;

  platform::GameObject submarine;
  platform::GameObject scoreTxt;         // the run's score on the end panel
  platform::GameObject playerSocreImg;   // template of the score pop-up
  std::array<std::string, 5> playerScoreSprite = {"Effect/Water1", "Effect/Water2", "Effect/Water3", "Effect/Water5",
                                                  "Effect/Water8"};
  platform::GameObject playerProTection;  // the shield
  platform::GameObject endPanel;
  platform::GameObject endScoreTxt;
  platform::GameObject bestScoreTxt;
  platform::GameObject newImg;
  platform::GameObject medal;
  float eular = 60;    // the rising tilt
  float target = -5;   // the resting tilt

 private:
  platform::Routine PlayerCorutine();
  platform::Routine ScoreImgViewCorutine(int index);
  platform::Routine PlayerRePowerCorutine();
  void Crash();
  void Pickup(platform::GameObject other);
  bool controlRunning_ = false;
};

}  // namespace game
