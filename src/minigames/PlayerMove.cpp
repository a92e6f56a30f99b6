/*
 * Steers the submarine, scores what it touches and ends the run on a crash. PlayerWait arms the
 * controls and starts one endless routine that lifts and tilts the submarine each frame, while
 * physics contacts arrive separately through OnContact and go to Pickup or Crash. The two paths
 * meet in the isGameOver flag of FlatBirdManager: once it is set, steering idles and contacts are
 * ignored. BuildPattern makes the obstacles, and the tags, layers and trigger flags it sets are
 * what the contact code reads.
 */
#include "minigames/PlayerMove.h"

#include "frame/GameManager.h"
#include "minigames/FlatBirdDataManager.h"
#include "minigames/FlatBirdManager.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/sound.h"
#include "platform/tween.h"

namespace game {

namespace t = submarine_tables;

PlayerMove::PlayerMove(platform::Scheduler* scheduler) : Manager(scheduler) {
  // StartCoroutine finds routines by these names, so the strings must match those used in the
  // calls below.
  RegisterRoutine("PlayerCorutine", [this](const platform::RoutineArg&) { return PlayerCorutine(); });
  RegisterRoutine("ScoreImgViewCorutine", [this](const platform::RoutineArg& arg) { return ScoreImgViewCorutine(arg.AsInt()); });
  RegisterRoutine("PlayerRePowerCorutine", [this](const platform::RoutineArg&) { return PlayerRePowerCorutine(); });
}

void PlayerMove::Awake() {
  // The callback is not tied to one body, so OnContact has to pick out the submarine's contacts
  // itself.
  services().engine->physics.AddContactCallback([this](const platform::ContactEvent& e) { OnContact(e); });
}

void PlayerMove::PlayerWait() {
  isClickMouseLeft = true;
  if (platform::Rigidbody2D* body = submarine.Get<platform::Rigidbody2D>()) body->gravityScale = t::kGravityScale;
  // The control loop never returns, so it is started once; a second loop would turn the submarine
  // twice per frame.
  if (!controlRunning_) StartCoroutine("PlayerCorutine");
}

void PlayerMove::Disarm() { isClickMouseLeft = false; }

platform::Routine PlayerMove::PlayerCorutine() {
  controlRunning_ = true;
  const FlatBirdManager& game = *scene().flatBirdManager;
  const platform::Input& input = services().engine->input;
  while (true) {
    co_await platform::NextFrame();
    // The loop idles instead of ending, so steering resumes by itself when the flag is cleared for
    // a new run.
    if (game.isGameOver) continue;
    if (!isClickMouseLeft) {
      // Holding the screen again after a stop takes the controls back.
      if (input.GetMouseButton(0) && game.RunInProgress()) isClickMouseLeft = true;
      continue;
    }
    platform::Rigidbody2D* body = submarine.Get<platform::Rigidbody2D>();
    if (!body) continue;
    float angle = submarine.localEulerAngles().z;
    if (input.touchCount() > 0) {
      const platform::TouchPhase phase = input.GetTouch(0).phase;
      if (phase == platform::TouchPhase::Moved || phase == platform::TouchPhase::Stationary) {
        // The speed is set, not added, so a held finger gives a steady climb however fast the
        // submarine was falling. Without a touch gravity takes over.
        body->velocity = {0, jumpPower};
        angle = eular;
      }
    }
    // Angles are read as 0 to 360, so 350 becomes -10. Easing towards -30 then turns 20 degrees
    // and not 320 the other way round.
    if (angle > 180) angle -= 360;
    // The share of the remaining angle covered this frame: 0.06 for a 0.02 s frame, so from 20
    // towards -30 the angle becomes 17. The cap of 1 keeps a frame longer than a third of a second
    // from overshooting.
    const float k = std::min(1.0f, 3 * GetScheduler()->Clock().deltaTime);
    submarine.SetLocalEulerAngles({0, 0, angle + (target - angle) * k});
  }
}

// The submarine may be either side of the pair, so both are tried. Solid contacts matter only with
// a "Block" tag; trigger contacts go to Pickup, which goes by layer.
void PlayerMove::OnContact(const platform::ContactEvent& e) {
  if (!submarine) return;
  platform::GameObject other;
  if (e.a == submarine) {
    other = e.b;
  } else if (e.b == submarine) {
    other = e.a;
  } else {
    return;
  }
  if (scene().flatBirdManager->isGameOver) return;
  if (e.trigger) {
    Pickup(other);
  } else if (other.tag() == "Block") {
    Crash();
  }
}

void PlayerMove::Pickup(platform::GameObject other) {
  const std::string& layer = other.layer();
  // Zero points means the layer is not water, and the magnet is tried next.
  if (const int points = t::WaterPoints(layer)) {
    if (!other.activeSelf()) return;
    services().sound->PostEvent("WaterGet");
    inGameScore += points;
    ScoreImgView(t::WaterSprite(layer));
    other.SetActive(false);  // a drop counts once
  } else if (layer == "Magnet") {
    services().sound->PostEvent("Magent");
    // Hidden by alpha, because deactivating the magnet would also hide the drops that are its
    // children. They fly to where the submarine was at the touch and score only through their own
    // contacts.
    if (platform::Image* image = other.GetImage()) image->color.a = 0;
    const platform::Vec3 at = submarine.position();
    for (int i = 0; i < other.childCount(); ++i) services().tweens->DOMove(other.GetChild(i), at, 1.0f);
  }
}

void PlayerMove::Crash() {
  FlatBirdManager& game = *scene().flatBirdManager;
  // Set first, so no further contact can score or crash again while the run is closed.
  game.isGameOver = true;
  if (platform::Rigidbody2D* body = submarine.Get<platform::Rigidbody2D>()) {
    body->velocity = {0, 0};
    body->angularVelocity = 0;
    body->simulated = false;
  }
  if (game.plusBtns.size() > 1) game.plusBtns[1].SetInteractable(true);
  submarine.SetLocalEulerAngles({0, 0, -90});
  game.FlatBirdGameTimeStop();
  services().sound->PostEvent("FlatBirdDead");
  endPanel.SetActive(true);
  game.EndPanelUIInit();
  scoreTxt.SetText(std::to_string(inGameScore));
  FlatBirdDataManager& data = *scene().flatBirdDataManager;
  // MedalDisplay reads the score from the data manager, so it must be stored before that call.
  data.score = inGameScore;
  MedalDisplay();
}

void PlayerMove::MedalDisplay() {
  FlatBirdDataManager& data = *scene().flatBirdDataManager;
  // Equalling the best score does not count as a new one.
  if (data.score > data.bestScore) {
    data.bestScore = data.score;
    newImg.SetActive(true);
  } else {
    newImg.SetActive(false);
  }
  endScoreTxt.SetText(std::to_string(data.score));
  bestScoreTxt.SetText(std::to_string(data.bestScore));
  // 10 or more is gold, 5 to 9 silver, and anything lower, even 0, bronze.
  medal.SetSprite(data.score >= 10 ? "Effect/GoldMedal" : data.score >= 5 ? "Effect/SilverMedal" : "Effect/BronzeMedal");
}

void PlayerMove::ScoreImgView(int index) { StartCoroutine("ScoreImgViewCorutine", index); }

platform::Routine PlayerMove::ScoreImgViewCorutine(int index) {
  // An index without a sprite shows no pop-up; the points have been added already.
  if (index < 0 || index >= static_cast<int>(playerScoreSprite.size())) co_return;
  platform::GameObject pop = services().engine->objects.Clone(playerSocreImg, submarine);
  pop.SetLocalPosition({0, 135, 0});
  pop.SetLocalEulerAngles({0, 0, 0});
  pop.SetSprite(playerScoreSprite[static_cast<size_t>(index)]);
  pop.SetActive(true);
  services().tweens->DOLocalMoveY(pop, 180, 0.4f);
  // As long as the rise from 135 to 180, so the clone is destroyed when its tween ends; change
  // both times together.
  co_await platform::Wait(0.4f);
  services().engine->objects.Destroy(pop);
}

void PlayerMove::PlayerRePower() { StartCoroutine("PlayerRePowerCorutine"); }

// The shield works by making the submarine's collider a trigger: rocks then report trigger
// contacts, which go to Pickup instead of Crash, and no longer stop it.
platform::Routine PlayerMove::PlayerRePowerCorutine() {
  platform::Collider2D* collider = submarine.Get<platform::Collider2D>();
  if (collider) collider->isTrigger = true;
  shielded = true;
  playerProTection.SetActive(true);
  co_await platform::Wait(t::kShieldSeconds);
  playerProTection.SetActive(false);
  // Fetched again, since the pointer from before the wait may be stale by now.
  if (platform::Collider2D* c = submarine.Get<platform::Collider2D>()) c->isTrigger = false;
  shielded = false;
}

void PlayerMove::DestroyRigidBody2DForBlock() {
  platform::GameObject parent = scene().flatBirdManager->patenCreateRectTransForm;
  // Backwards, so removing a child does not shift the indices still to be visited.
  for (int i = parent.childCount() - 1; i >= 0; --i) services().engine->objects.Destroy(parent.GetChild(i));
}

// Ends the run without a crash: the patterns are cleared and the body is frozen, but no end panel,
// score or medal is handled here.
void PlayerMove::FlatBirdComplete() {
  scene().flatBirdManager->isGameOver = true;
  DestroyRigidBody2DForBlock();
  if (platform::Rigidbody2D* body = submarine.Get<platform::Rigidbody2D>()) {
    body->velocity = {0, 0};
    body->angularVelocity = 0;
    body->simulated = false;
  }
}

// Builds one strip of four segments under the parent, with only segment 0 active; the others stay
// hidden until switched on. Each piece is placed relative to its segment, whose number must be 0
// to 3, as it is not checked.
platform::GameObject PlayerMove::BuildPattern(const t::Pattern& pattern, platform::GameObject parent) {
  platform::World& w = services().engine->objects;
  platform::GameObject strip = w.Create("Paten", parent);
  std::array<platform::GameObject, 4> segments;
  for (int s = 0; s < 4; ++s) {
    segments[static_cast<size_t>(s)] = w.Create("Segment" + std::to_string(s), strip);
    segments[static_cast<size_t>(s)].SetActive(s == 0);
  }
  for (const t::Piece& piece : pattern.pieces) {
    platform::GameObject o = w.Create(piece.layer, segments[static_cast<size_t>(piece.segment)]);
    o.SetLocalPosition({piece.x, piece.y, 0});
    o.SetSizeDelta({piece.w, piece.h});
    platform::Image& image = o.Add<platform::Image>();
    image.raycastTarget = false;
    if (piece.layer == "Block") {
      image.sprite = "Minigame/Rock";
      image.color = {1, 1, 1, 1};
      o.SetTag("Block");
      o.SetLayer("Block");
      // Solid, unlike the pickups, so touching it without the shield is a crash.
      o.Add<platform::Collider2D>() = platform::Collider2D::Box({piece.w, piece.h});
      continue;
    }
    o.SetLayer(piece.layer);
    o.Add<platform::Collider2D>() = platform::Collider2D::Box({piece.w, piece.h}, true);
    if (piece.layer == "Magnet") {
      image.sprite = "Minigame/Magnet";
      image.color = {1, 1, 1, 1};
      // The water a magnet carries: a ring of drops that flies to the submarine when it is touched.
      const platform::Vec3 ring[4] = {{0, 150, 0}, {150, 0, 0}, {0, -150, 0}, {-150, 0, 0}};
      for (int i = 0; i < 4; ++i) {
        // Children of the magnet, which is how Pickup finds them to pull in. Each needs its own
        // layer and trigger collider to be scored like a loose drop.
        platform::GameObject drop = w.Create("ItemWater2", o);
        drop.SetLocalPosition(ring[i]);
        drop.SetSizeDelta({70, 70});
        platform::Image& dropImage = drop.Add<platform::Image>();
        dropImage.sprite = "Minigame/ItemWater2";
        dropImage.color = {1, 1, 1, 1};
        dropImage.raycastTarget = false;
        drop.SetLayer("ItemWater2");
        drop.Add<platform::Collider2D>() = platform::Collider2D::Box({70, 70}, true);
      }
    } else {
      // The layer name doubles as the sprite name, so a new kind of pickup needs a picture of the
      // same name.
      image.sprite = "Minigame/" + piece.layer;
      image.color = {1, 1, 1, 1};
    }
  }
  return strip;
}

}  // namespace game
