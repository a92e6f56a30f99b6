#include "workers/WorkerScreens.h"

#include <string>

#include "frame/UIManager.h"
#include "platform/path_agent.h"
#include "platform/ui_kit.h"
#include "platform/physics.h"
#include "workers/ArbeitCat.h"
#include "workers/ArbeitManager.h"

namespace game {

using platform::GameObject;
using platform::Vec3;
using platform::World;
using namespace platform::ui;

namespace {

void NoTaps(GameObject o) {
  if (platform::Image* image = o.GetImage()) image->raycastTarget = false;
}

GameObject Point(World& w, const std::string& name, GameObject place, Vec3 at) {
  GameObject o = w.Create(name, place);
  o.SetLocalPosition(at);
  o.SetSizeDelta({0, 0});
  return o;
}

// Way points. The floor has the counter along the top and two rows of tables with an aisle between them;
// the workers keep to the counter, the aisle and the bottom wall, where they sleep. Points 7 and 9 are
// where a new worker walks in from the door; the kitchen's figures use them too (both places share the
// canvas). Points 2-5 stand spare.
constexpr Vec3 kCafePoints[10] = {{-150, 390, 0}, {150, 390, 0},  {-300, -20, 0}, {0, -20, 0},
                                  {300, -20, 0},  {0, -560, 0},  {-200, -740, 0}, {-380, -430, 0},
                                  {40, -740, 0},  {380, -430, 0}};
constexpr Vec3 kStrawPoints[2] = {{-430, -20, 0}, {430, -20, 0}};
// Kitchen: the cook walks along the cooking line at the top; the dish washer between the middle of the
// floor and the sink on the right; both sleep by the bottom wall.
constexpr Vec3 kToriPoints[4] = {{-300, 300, 0}, {0, 300, 0}, {300, 300, 0}, {-380, -700, 0}};
constexpr Vec3 kRattePoints[4] = {{-250, -180, 0}, {200, -180, 0}, {400, 80, 0}, {380, -700, 0}};
constexpr Vec3 kDoor{-470, -430, 0};

GameObject Figure(World& w, ArbeitManager& arbeit, int worker, GameObject place) {
  GameObject cat = Panel(w, "ArbeitCat" + std::to_string(worker), place, kDoor, {130, 130}, kWhite,
                         "ArbeitCatIcon/" + std::to_string(1001 + worker));
  NoTaps(cat);
  cat.Add<platform::Animator>();
  cat.Add<platform::PathAgent>();
  // The sleep bubble rides over the figure's head.
  GameObject bubble = Label(w, "ArbeitCatSleep" + std::to_string(worker), cat, {55, 95, 0}, {110, 60}, 40,
                            {0.30f, 0.35f, 0.75f, 1}, "Zzz");
  bubble.Add<platform::Animator>();
  bubble.SetActive(false);
  arbeit.arbeitCatSleepAnimator[static_cast<size_t>(worker)] = bubble;
  cat.SetActive(false);
  return cat;
}

void BuildFigures(World& w, ArbeitManager& arbeit, UIManager& ui) {
  GameObject cafe = ui.bookCafeSet;
  GameObject kitchen = ui.kitchenSet;
  for (size_t i = 0; i < arbeit.bookCafeArebeitMovePoint.size(); ++i)
    arbeit.bookCafeArebeitMovePoint[i] = Point(w, "ArbeitMovePoint" + std::to_string(i), cafe, kCafePoints[i]);
  for (size_t i = 0; i < arbeit.bookCafeArebeitStrawMovePoint.size(); ++i)
    arbeit.bookCafeArebeitStrawMovePoint[i] = Point(w, "ArbeitStrawMovePoint" + std::to_string(i), cafe, kStrawPoints[i]);
  for (size_t i = 0; i < arbeit.kitchenArebeitToriMovePoint.size(); ++i)
    arbeit.kitchenArebeitToriMovePoint[i] = Point(w, "ArbeitToriMovePoint" + std::to_string(i), kitchen, kToriPoints[i]);
  for (size_t i = 0; i < arbeit.kitchenArebeitRatteMovePoint.size(); ++i)
    arbeit.kitchenArebeitRatteMovePoint[i] = Point(w, "ArbeitRatteMovePoint" + std::to_string(i), kitchen, kRattePoints[i]);

  arbeit.bookCafeArbeitCat[0] = Figure(w, arbeit, 0, cafe);
  arbeit.bookCafeArbeitCat[1] = Figure(w, arbeit, 1, cafe);
  arbeit.bookCafeArbeitCat[2] = Figure(w, arbeit, 2, kitchen);
  arbeit.bookCafeArbeitCat[3] = Figure(w, arbeit, 3, kitchen);
  arbeit.toriInitParent = kitchen;

  // The cook passes the rice cooker on its round: a trigger on its figure tells it when.
  GameObject cook = arbeit.bookCafeArbeitCat[2];
  platform::Rigidbody2D& body = cook.Add<platform::Rigidbody2D>();
  body.bodyType = platform::BodyType::Kinematic;
  body.gravityScale = 0;
  cook.Add<platform::Collider2D>() = platform::Collider2D::Box({90, 90}, true);
  ArbeitCat& order = cook.Add<ArbeitCat>();
  order.arbeitCatTransform = cook;
  order.riceCookerParent = arbeit.riceCookerParent;
  order.toriInitParent = arbeit.toriInitParent;
  order.runner = &arbeit;

  // The kitchen's dimming panel while a new kitchen worker walks in.
  arbeit.kitchenBlack = Panel(w, "KitchenBlack", kitchen, {0, 0, 0}, {platform::kCanvasWidth, platform::kCanvasHeight},
                              {0, 0, 0, 0.55f});
  arbeit.kitchenBlack.SetActive(false);
}

}  // namespace

void BuildWorkerScreens(World& w, GameObject /*canvas*/, SceneContext& scene) {
  BuildFigures(w, *scene.arbeitManager, *scene.uIManager);
}

}  // namespace game
