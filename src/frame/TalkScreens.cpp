#include "frame/TalkScreens.h"

#include <string>

#include "frame/TalkManager.h"
#include "missions/QuestManager.h"
#include "platform/render/viewport.h"
#include "platform/ui_kit.h"

namespace game {

using platform::Color;
using platform::GameObject;
using platform::World;
using namespace platform::ui;

namespace {

// Dialogue sprite indices: 0 the narrator, 1-39 the guest cats (guest cat index + 1), then the later
// garret cats up to 53, then the comic room's boss cat.
constexpr int kDialogueSprites = 55;
constexpr int kGuestCats = 39;
constexpr int kBossCat = 54;

std::string DialogueSprite(int index) {
  if (index == 0) return "Talk/Ruzu";
  if (index <= kGuestCats) return "CatIcon/" + std::to_string(1000 + index);
  if (index == kBossCat) return "Talk/Ceo";
  return "Talk/GarretCat" + std::to_string(index);
}

}  // namespace

void BuildTalkScreens(World& w, GameObject canvas, SceneContext& scene) {
  TalkManager& talk = *scene.talkManager;
  // The whole screen takes the tap that closes the line, so nothing behind it is pressed by mistake.
  talk.talkSet = Panel(w, "TalkSet", canvas, {0, 0, 0}, {platform::kCanvasWidth, platform::kCanvasHeight},
                       {0, 0, 0, 0.25f});
  talk.talkSet.Add<platform::Button>().AddListener([&talk] { talk.CatTalkEnd(); });

  // The speaker stands on the box's top edge: the narrator on the right, a cat on the left in stories.
  talk.catImg = Panel(w, "CatImg", talk.talkSet, {350, -230, 0}, {340, 340}, kWhite, DialogueSprite(0));
  talk.catImg.GetImage()->raycastTarget = false;
  talk.catImg.GetImage()->preserveAspect = true;
  talk.ruzuCatAnimator = talk.catImg;
  talk.ruzuCatAnimator.Add<platform::Animator>().controller = "RuzuCat";
  scene.questManager->talkCatImg = talk.catImg;  // the quest line hides it while the player speaks

  GameObject box = Panel(w, "TalkBox", talk.talkSet, {0, -640, 0}, {1000, 440}, {0.99f, 0.95f, 0.87f, 0.97f});
  box.GetImage()->raycastTarget = false;
  GameObject nameBack = Panel(w, "CatNameBack", box, {-300, 200, 0}, {380, 90}, {0.42f, 0.27f, 0.17f, 1});
  nameBack.GetImage()->raycastTarget = false;
  talk.catNameTxt = Label(w, "CatNameTxt", nameBack, {0, 0, 0}, {360, 80}, 40, kWhite);
  talk.catNameTxt.GetText()->bestFit = true;  // a long name shrinks onto its plate
  talk.catTalkTxt = Label(w, "CatTalkTxt", box, {0, -30, 0}, {900, 320}, 44, kInk);
  talk.catTalkTxt.GetText()->alignment = platform::TextAnchor::UpperLeft;
  // The tap prompt in the box's corner.
  Label(w, "TalkNextTxt", box, {430, -180, 0}, {80, 60}, 40, kDarkBrown, "▼");
  talk.talkSet.SetActive(false);

  talk.catSprite.clear();
  for (int i = 0; i < kDialogueSprites; ++i) talk.catSprite.push_back(DialogueSprite(i));
  talk.arbeitCatSprite = {"Talk/ArbeitHodu", "Talk/ArbeitStraw", "Talk/ArbeitTori", "Talk/ArbeitRatte"};
  talk.catWarmColdSprite = "Talk/WarmCold";
  talk.catCryingBerrySprite = "Talk/CryingBerry";
  talk.catFatStarSprite = "Talk/FatStar";
  talk.catMakeUpTongTongSprite = "Talk/MakeUpTongTong";
}

}  // namespace game
