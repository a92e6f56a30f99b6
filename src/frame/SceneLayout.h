#pragma once
// The game scene's screen: the canvas, the places and the shared shell (top bar, tip jar, notice,
// dimming panel) in the 1080 x 1920 reference canvas. Places fill in their own furniture.
#include "platform/object.h"

namespace game {

class GameScene;

struct SceneLayout {
  platform::GameObject canvas;
  platform::GameObject bookCafeSet, kitchenSet, groupRoomSet, comicBookSet, launderetteSet, garretSet, silverVineSet;
  platform::GameObject topBar;
  platform::GameObject moneyTxt, popularityTxt, cashMoneyTxt;
  platform::GameObject autoMoneyTipBtn, autoMoneyTxt;
  platform::GameObject autoMoneySet, autoMoneyUITxt, autoMoneyGetBtn, autoMoneyAdBtn, autoMoneyExitBtn;
  platform::GameObject autoMoneyMoveBox;
  platform::GameObject noticeSet, cuponTxt, warningTxt, cuponConfirmBtn;
  platform::GameObject fadeBlack;
  platform::GameObject placeButtons;
};

SceneLayout BuildSceneLayout(platform::World& world);
// Hooks the shell's buttons to the managers' operations.
void BindSceneButtons(const SceneLayout& layout, GameScene& scene);

}  // namespace game
