/*
 * Drops objects over a field while the player moves a cat sideways to dodge them. GameStart spends
 * a heart and starts the spawning routine; each contact then either scores on the ground or ends
 * the run on the player. Button input is gathered once per frame in Update and turned into
 * movement at each physics step in PlayerMove. stopTrigger ties these together: while it is true
 * poops spawn, landings score and the cat can move, and GameOver clears it before it records the
 * score and fills the reward boxes.
 */
#include "minigames/DdongVoidManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "minigames/MiniGameManager.h"
#include "platform/engine.h"
#include "platform/kv_store.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/render/viewport.h"
#include "platform/tween.h"
#include "scene/GameServices.h"
#include "scene/SceneContext.h"

namespace game {

namespace {
const arcade_tables::Five kScoreWord = {"점수 : ", "Score : ", "スコア : ", "分数 : ", "分數 : "};
constexpr float kOffScreenY = -1100;  // a poop below the field is gone
}  // namespace

// Moves the axis gradually instead of jumping to the end: at 4 per second a held button takes a
// quarter of a second from 0 to 1. With both buttons held the direction is 0 and the axis keeps
// its value.
void ButtonEvent::Update(float dt) {
  if (rightPressed || leftPressed) {
    const float direction = rightPressed ? (leftPressed ? 0.0f : 1.0f) : -1.0f;
    inputValue = std::clamp(inputValue + direction * dt * moveSpeed, -1.0f, 1.0f);
  } else if (std::fabs(inputValue) >= 0.01f) {
    inputValue -= (inputValue > 0 ? 1.0f : -1.0f) * dt * getBackSpeed;
  } else {
    inputValue = 0;
  }
}

DdongVoidManager::DdongVoidManager(platform::Scheduler* scheduler) : ArcadeGameManager(scheduler) {}

// A new day gives back the day's two hearts.
void DdongVoidManager::OnNewDay() { ddongGameHeart = arcade_tables::kMaxHearts; }

void DdongVoidManager::Awake() {
  platform::Physics2D& physics = services().engine->physics;
  // The callbacks hold this object's address, so it has to live as long as the physics may call
  // them.
  physics.AddFixedStepCallback([this] { PlayerMove(); });
  physics.AddContactCallback([this](const platform::ContactEvent& e) { OnContact(e); });
  // Falling poops pass through each other; otherwise they could pile up or push one another aside
  // in the air.
  physics.IgnoreLayerCollision("Poop", "Poop");
  GetScheduler()->RegisterUpdate(this);
}

void DdongVoidManager::Update() {
  if (!ddongGameBool) return;
  buttonEvent.Update(GetScheduler()->Clock().deltaTime);
  // Poops that fell past the field are removed.
  for (int i = objbox.childCount() - 1; i >= 0; --i) {
    // Counting down from the last child keeps the indexes still to come valid when a child is
    // removed.
    platform::GameObject p = objbox.GetChild(i);
    if (p.position().y < kOffScreenY) services().engine->objects.Destroy(p);
  }
}

void DdongVoidManager::PlayerMove() {
  // Called at every physics step, played or not: the flag is asked before the body is looked up.
  if (!ddongGameBool) return;
  platform::Rigidbody2D* body = ddongPlayer.body.Get<platform::Rigidbody2D>();
  if (!body) return;
  // After the run the cat must not slide on with its last speed. Only the sideways part is
  // cleared.
  if (!stopTrigger) {
    body->velocity.x = 0;
    return;
  }
  ddongPlayer.horizontal = buttonEvent.inputValue;
  if (buttonEvent.leftPressed) {
    ddongPlayer.ddongRenderer.SetLocalEulerAngles({0, 180, 0});
  } else if (buttonEvent.rightPressed) {
    ddongPlayer.ddongRenderer.SetLocalEulerAngles({0, 0, 0});
  }
  body->velocity.x = ddongPlayer.speed * ddongPlayer.horizontal;
  // The field's walls.
  platform::Vec3 at = ddongPlayer.body.localPosition();
  // Looks one step ahead, since the wall is a number and not a collider. At x 475 a step of 14
  // would reach 489, so the cat is put at 480 and its speed cleared before the physics can carry
  // it over.
  const float next = at.x + body->velocity.x * platform::Physics2D::kFixedStep;
  if (next < -kFieldHalfWidth || next > kFieldHalfWidth) {
    at.x = std::clamp(next, -kFieldHalfWidth, kFieldHalfWidth);
    ddongPlayer.body.SetLocalPosition(at);
    body->velocity.x = 0;
  }
}

// The upper bounds are inclusive: a score of 30 still waits 0.7 seconds, 31 waits 0.6, and
// anything above 130 stays at 0.3.
float DdongVoidManager::SpawnWait(int score) {
  if (score <= 30) return 0.7f;
  if (score <= 70) return 0.6f;
  if (score <= 100) return 0.5f;
  if (score <= 130) return 0.4f;
  return 0.3f;
}

void DdongVoidManager::GameStart() {
  if (ddongGameHeart <= 0) return;  // the start button is off at 0 hearts; a stray call spends nothing
  mainResourceSet.SetActive(false);
  gameResourceSet.SetActive(true);
  // The template's flag is cleared before the first copy of this run is made from it.
  if (Poop* p = poop.Get<Poop>()) p->gameOverBool = false;
  score = 0;
  ddongGameHeart -= 1;
  WriteHearts();
  scoreTxt.SetText(arcade_tables::Word(kScoreWord, Language()) + "0");
  // Must be set before the routine starts, because its loop tests the flag first and would end
  // without dropping anything.
  stopTrigger = true;
  StartCoroutine(CreatepoopRoutine());
  panel.SetActive(false);
}

platform::Routine DdongVoidManager::CreatepoopRoutine() {
  while (stopTrigger) {
    CreatePoop();
    // The wait is worked out from the current score on each pass, so the pace rises during the
    // run.
    co_await platform::Wait(SpawnWait(score));
  }
}

void DdongVoidManager::CreatePoop() {
  platform::World& world = services().engine->objects;
  platform::GameObject copy = world.Clone(poop, objbox);
  copy.SetLocalPosition({0, 0, 0});
  copy.SetLocalEulerAngles({0, 0, 0});
  // A whole x from 50 to 1029 across the field, measured from its left edge.
  const int x = services().random->Range(50, 1030);
  const platform::Vec3 box = objbox.position();
  // The drawn x counts from the left edge while world x is 0 in the middle, hence half the canvas
  // width is taken off. The height is the spawn box's own.
  copy.SetPosition({static_cast<float>(x) - platform::kCanvasWidth / 2.0f, box.y, 0});
  copy.SetActive(true);
}

// Poops still in the air when the run ends may land later; they add nothing.
void DdongVoidManager::Score() {
  if (stopTrigger) score += 1;
}

// The poop can be either side of the contact, so both are tried. The landed flag lets each one
// count once and keeps a poop that already lies on the ground from ending the run.
void DdongVoidManager::OnContact(const platform::ContactEvent& e) {
  Poop* p = e.a.Get<Poop>();
  platform::GameObject self = e.a, other = e.b;
  if (!p) {
    p = e.b.Get<Poop>();
    self = e.b;
    other = e.a;
  }
  if (!p || p->landed) return;
  if (other.tag() == "Ground") {
    Score();
    scoreTxt.SetText(arcade_tables::Word(kScoreWord, Language()) + std::to_string(score));
    p->landed = true;
    StartCoroutine(PoopLand(self));
  } else if (other.tag() == "Player") {
    if (!stopTrigger || p->gameOverBool) return;
    p->gameOverBool = true;
    GameOver();
    p->landed = true;
    StartCoroutine(PoopLand(self));
  }
}

// A landed poop squashes and fades, then goes.
platform::Routine DdongVoidManager::PoopLand(platform::GameObject landed) {
  // Out of the simulation, the squashed poop can't move or touch the cat while it fades.
  if (platform::Rigidbody2D* body = landed.Get<platform::Rigidbody2D>()) body->simulated = false;
  services().tweens->DOScale(landed, {1.3f, 0.6f, 1}, 0.2f);
  services().tweens->DOFade(landed, 0, 0.5f);
  co_await platform::Wait(0.5f);
  // The tweens are ended before their target is destroyed, so none is left working on a removed
  // object.
  services().tweens->Kill(landed);
  services().engine->objects.Destroy(landed);
}

void DdongVoidManager::GameOver() {
  bestScoreSet.SetActive(false);
  nowScoreSet.SetActive(true);
  descSet.SetActive(false);
  resultSet.SetActive(true);
  rewardSet.SetActive(true);
  startBtnSet.SetActive(false);
  stopTrigger = false;
  platform::KeyValueStore& store = *services().store;
  // The best score is kept twice, under a key in the store and in the saved field, and both are
  // raised here. An equal score writes the same value again.
  if (score >= store.GetInt("BestScore", 0)) store.SetInt("BestScore", score);
  if (score >= bestScoreInt) bestScoreInt = score;
  // Each point is worth 10 coins, so a score of 25 adds 250.
  scene().miniGameManager->miniGameCoin += 10 * score;
  bestScore.SetText(std::to_string(bestScoreInt));
  nowScoreTxt.SetText(std::to_string(score));
  RandomRewardMake(score);
  // Starts the refill clock even when a heart is left, unless one is already counting.
  HeartPlusTimeCheck();
  GameUiCall();
}

void DdongVoidManager::GameUiCall() {
  mainResourceSet.SetActive(true);
  gameResourceSet.SetActive(false);
  panel.SetActive(true);
  WriteHearts();
  bestScore.SetText(std::to_string(bestScoreInt));
}

void DdongVoidManager::GameUiExit() { panel.SetActive(false); }

// Puts the start page back before the shared reset. As a landing prize calls this too, collecting
// the reward leads back to the start page.
void DdongVoidManager::GameUiInIt() {
  bestScoreSet.SetActive(true);
  nowScoreSet.SetActive(false);
  descSet.SetActive(true);
  resultSet.SetActive(false);
  rewardSet.SetActive(false);
  startBtnSet.SetActive(true);
  bestScore.SetText(std::to_string(bestScoreInt));
  ArcadeGameManager::GameUiInIt();
}


// The submarine game's best score.
std::span<const char* const> DdongVoidManager::NewGameKeys() const {
  // Static storage keeps the returned span valid after the call. The key must stay the same as the
  // one GameOver writes.
  static constexpr const char* kKeys[] = {"BestScore"};
  return kKeys;
}

}  // namespace game
