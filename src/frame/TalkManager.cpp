#include "frame/TalkManager.h"

#include "cafe/BookCafeManager.h"
#include "missions/QuestManager.h"

namespace game {

namespace {

bool IsWorkerTalk(const std::string& type) {
  return type == "bookCafeArbeit" || type == "bookCafeArbeitStraw" || type == "bookCafeArbeitTori" ||
         type == "bookCafeArbeitRatte";
}

const std::string* SpriteAt(const std::vector<std::string>& sprites, int index) {
  if (index < 0 || static_cast<size_t>(index) >= sprites.size()) return nullptr;
  return &sprites[static_cast<size_t>(index)];
}

}  // namespace

TalkManager::TalkManager(platform::Scheduler* scheduler) : Manager(scheduler) {}

void TalkManager::ShowPortrait(const std::string& sprite) { catImg.SetSprite(sprite); }

void TalkManager::SetNarratorGreet(bool enabled, bool greet) {
  if (platform::Animator* animator = ruzuCatAnimator.GetAnimator()) {
    animator->enabled = enabled;
    if (enabled) animator->SetBool("Greet", greet);
  }
}

void TalkManager::CatTalkStart(int spriteIndex, const std::string& catName, const std::string& catTalk,
                               const std::string& type) {
  scene().questManager->questPoint.SetActive(false);
  talkTypeBool = type == "tutorial" || type == "quest";
  talkType = type;
  talkSet.SetActive(true);
  if (IsWorkerTalk(type)) {
    SetNarratorGreet(false, false);
    if (const std::string* sprite = SpriteAt(arbeitCatSprite, spriteIndex)) ShowPortrait(*sprite);
  } else {
    if (const std::string* sprite = SpriteAt(catSprite, spriteIndex)) ShowPortrait(*sprite);
    SetNarratorGreet(spriteIndex == 0, true);
  }
  catNameTxt.SetText(catName);
  catTalkTxt.SetText(catTalk);
}

void TalkManager::CatStoryTalkStart(int questId, int spriteIndex, int talkIndex, const std::string& catName,
                                    const std::string& catTalk, int length) {
  talkSet.SetActive(true);
  SetNarratorGreet(false, false);
  catStoryIndex = questId;
  catStoryTalkIndex = talkIndex;
  const std::string* sprite = SpriteAt(catSprite, spriteIndex);
  if (spriteIndex != 0) {
    // Four story scenes show their cat in a look of its own.
    if (questId == 79) sprite = &catWarmColdSprite;
    if (questId == 80) sprite = &catCryingBerrySprite;
    if (questId == 90) sprite = &catFatStarSprite;
    if (questId == 91) sprite = &catMakeUpTongTongSprite;
  }
  if (sprite) ShowPortrait(*sprite);
  // The cat speaks from the left, the narrator from the right.
  platform::Vec3 at = catImg.localPosition();
  at.x = spriteIndex != 0 ? -350.0f : 350.0f;
  catImg.SetLocalPosition(at);
  catTalkLength = length;
  talkType = "CatStory";
  talkTypeBool = false;
  catNameTxt.SetText(catName);
  catTalkTxt.SetText(catTalk);
}

void TalkManager::CatTalkEnd() {
  if (scene().questManager->tutorialSkipUISet.activeSelf()) scene().questManager->tutorialSkipUISet.SetActive(false);
  talkSet.SetActive(false);
  catNameTxt.SetText("");
  catTalkTxt.SetText("");
  // The quest line takes its lines back.
  QuestManager& quest = *scene().questManager;
  if (talkTypeBool) {
    if (platform::Animator* animator = ruzuCatAnimator.GetAnimator()) animator->SetBool("Greet", false);
    quest.QuestProgress();
  }
  if (talkType == "FirstTalkTutorialSuccess") scene().bookCafeManager->GuestCatMoveInvoke();
  if (talkType == "tutorialComplete") quest.TutorialComplete();
  if (quest.nextQuest.questID == 1018) quest.QuestMenuPointMove();
}

}  // namespace game
