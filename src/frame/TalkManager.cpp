/*
 * Shows one line of dialogue at a time and, when the player taps it away, passes control to
 * whoever owns that line. CatTalkStart and CatStoryTalkStart fill the box, record the line's type
 * and start the text routine; CatTalkEnd closes the box and uses the recorded type to choose the
 * calls that follow. Rooms add their own types through RegisterTalkType, which must happen before
 * a line of that type is tapped away for their step to run.
 */
#include "frame/TalkManager.h"

#include <utility>

#include "missions/QuestManager.h"
#include "platform/tween.h"

namespace game {

using talk_tables::StoryPortrait;

namespace {

// Returns null for an index outside the list; ShowPortrait then leaves the previous picture in
// place.
const std::string* SpriteAt(const std::vector<std::string>& sprites, int index) {
  if (index < 0 || static_cast<size_t>(index) >= sprites.size()) return nullptr;
  return &sprites[static_cast<size_t>(index)];
}

// The quest whose step points at the kitchen's menu: every tap moves the pointer there.
constexpr int kKitchenMenuQuest = 1018;

}  // namespace

TalkManager::TalkManager(platform::Scheduler* scheduler) : Manager(scheduler) {
  // Registered under its name because both start methods launch it by that string, with the line's
  // text as the argument.
  RegisterRoutine("CatTalkCorutine", [this](const platform::RoutineArg& a) { return CatTalkCorutine(a.AsString()); });
}

void TalkManager::ShowPortrait(const std::string* sprite) {
  if (sprite) catImg.SetSprite(*sprite);
}

void TalkManager::SetNarratorAnimator(bool enabled) {
  // BuildTalkScreens makes the portrait and the narrator's animator the same object, so this
  // switch decides whether the narrator's animation runs on the picture being shown.
  if (platform::Animator* animator = ruzuCatAnimator.GetAnimator()) animator->enabled = enabled;
}

// The whole line shows at once (a text tween of no duration, colour tags kept).
platform::Routine TalkManager::CatTalkCorutine(std::string text) {
  if (platform::Text* label = catTalkTxt.GetText()) label->richText = true;
  services().tweens->DOText(catTalkTxt, text, 0.0f);
  co_await platform::NextFrame();
}

void TalkManager::CatTalkStart(int spriteIndex, const std::string& catName, const std::string& catTalk,
                               const std::string& type) {
  scene().questManager->questPoint.SetActive(false);
  talkTypeBool = type == "tutorial" || type == "quest";
  talkType = type;
  talkSet.SetActive(true);
  // Null for a type nobody registered; such a line takes its portrait from catSprite.
  const TalkTypeSteps* steps = StepsOf(type);
  if (steps && steps->workerPortrait) {
    SetNarratorAnimator(false);
    ShowPortrait(SpriteAt(arbeitCatSprite, spriteIndex));
  } else {
    ShowPortrait(SpriteAt(catSprite, spriteIndex));
    SetNarratorAnimator(spriteIndex == 0);
    if (spriteIndex == 0) {
      if (platform::Animator* animator = ruzuCatAnimator.GetAnimator()) animator->SetBool("Greet", true);
    }
  }
  catNameTxt.SetText(catName);
  catTalkTxt.SetText("");
  StartCoroutine("CatTalkCorutine", catTalk);
}

void TalkManager::CatStoryTalkStart(int questId, int spriteIndex, int talkIndex, const std::string& catName,
                                    const std::string& catTalk, int length) {
  talkSet.SetActive(true);
  SetNarratorAnimator(false);
  catStoryIndex = questId;
  catStoryTalkIndex = talkIndex;
  const std::string* sprite = SpriteAt(catSprite, spriteIndex);
  // Index 0 keeps the narrator's own picture. For a cat, some quests replace the portrait found by
  // index, and Usual keeps it.
  if (spriteIndex != 0) {
    switch (talk_tables::StoryPortraitOf(questId)) {
      case StoryPortrait::WarmCold: sprite = &catWarmColdSprite; break;
      case StoryPortrait::CryingBerry: sprite = &catCryingBerrySprite; break;
      case StoryPortrait::FatStar: sprite = &catFatStarSprite; break;
      case StoryPortrait::MakeUpTongTong: sprite = &catMakeUpTongTongSprite; break;
      case StoryPortrait::Usual: break;
    }
  }
  ShowPortrait(sprite);
  platform::Vec3 at = catImg.localPosition();
  at.x = spriteIndex != 0 ? talk_tables::kCatPortraitX : talk_tables::kNarratorPortraitX;
  catImg.SetLocalPosition(at);
  catTalkLength = length;
  // The type leads the tap to the steps registered as "CatStory", and the cleared flag below keeps
  // QuestProgress from running for a story line.
  talkType = "CatStory";
  talkTypeBool = false;
  catNameTxt.SetText(catName);
  catTalkTxt.SetText("");
  StartCoroutine("CatTalkCorutine", catTalk);
}

void TalkManager::CatTalkEnd() {
  // Emptied first, so the list holds the calls of this tap alone.
  lastHandBack.clear();
  QuestManager& quest = *scene().questManager;
  // The closed line's type: an owner that starts its next line below must not redirect this tap.
  const std::string type = talkType;
  // A std::map keeps its elements in place, so this pointer stays valid if a step below registers
  // another type.
  const TalkTypeSteps* steps = StepsOf(type);
  if (quest.tutorialSkipUISet.activeSelf()) quest.tutorialSkipUISet.SetActive(false);
  // The box closes before any owner is called; closing it later would hide a next line that an
  // owner had just opened.
  talkSet.SetActive(false);
  catNameTxt.SetText("");
  catTalkTxt.SetText("");
  if (talkTypeBool) {
    if (platform::Animator* animator = ruzuCatAnimator.GetAnimator()) animator->SetBool("Greet", false);
    HandBack("QuestManager.QuestProgress");
    quest.QuestProgress();
  }
  if (steps && steps->beforeMenuPointer && steps->closed) steps->closed();
  if (type == "tutorialComplete") {
    HandBack("QuestManager.TutorialComplete");
    quest.TutorialComplete();
  }
  // Read after the quest calls and the early steps, so a quest they have just switched to counts
  // for this same tap.
  if (quest.nextQuest.questID == kKitchenMenuQuest) {
    HandBack("QuestManager.QuestMenuPointMove");
    quest.QuestMenuPointMove();
  }
  if (steps && !steps->beforeMenuPointer && steps->closed) steps->closed();
}

void TalkManager::RegisterTalkType(const std::string& type, TalkTypeSteps steps) {
  // Registering a type again replaces its earlier steps.
  talkTypes_[type] = std::move(steps);
}

const TalkManager::TalkTypeSteps* TalkManager::StepsOf(const std::string& type) const {
  auto it = talkTypes_.find(type);
  return it == talkTypes_.end() ? nullptr : &it->second;
}

}  // namespace game
