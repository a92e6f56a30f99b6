#include "catalogue/GuestCatManager.h"

#include "catalogue/guest_cat_table.h"
#include "frame/UIManager.h"
#include "platform/localization.h"

namespace game {

namespace {
constexpr size_t kSavedListSize = 500;
}  // namespace

GuestCatManager::GuestCatManager(platform::Scheduler* scheduler) : Manager(scheduler) {}

void GuestCatManager::Awake() {
  if (guestCatList.empty()) guestCatList = BuildGuestCatList();
}

void GuestCatManager::Start() {
  if (catMedalGrade.empty()) catMedalGrade.assign(kSavedListSize, 0);
  if (catStoryLockBool.empty()) catStoryLockBool.assign(kSavedListSize, 0);
}

std::string GuestCatManager::GuestCatSelect(int num, const std::string& type) {
  if (num < 0 || static_cast<size_t>(num) >= guestCatList.size()) return {};
  const GuestCatVO& cat = guestCatList[static_cast<size_t>(num)];
  const std::string& language = services().localization->CurrentLanguage();
  const std::string* text = nullptr;
  if (type == "Name") text = cat.Name(language);
  else if (type == "FirstTalk") text = cat.FirstVisitTalk(language);
  return text ? *text : std::string();
}

void GuestCatManager::CatDictionaryUICall() {}

void GuestCatManager::CatDictionaryUIExit() {
  scene().uIManager->catDictionary.SetActive(false);
  platform::Vec3 at = scrollViewContent.localPosition();
  at.y = -450.0f;
  scrollViewContent.SetLocalPosition(at);
}

void GuestCatManager::BottomDictionryExImgInit() {
  for (platform::GameObject& badge : bottomDictionryExImg) badge.SetActive(false);
}

void GuestCatManager::SelectGuestCatPopUp(int /*catId*/) {}
void GuestCatManager::DescPopUpExit() {}
void GuestCatManager::CatStoryQuestListUICall() {}
void GuestCatManager::CatStoryQuestListUIExit() {}
void GuestCatManager::CatStoryQuestAccept() {}
platform::Routine GuestCatManager::CatStoryLockOpenCorutine(int /*index*/) { co_return; }
void GuestCatManager::PictureDiaryUiCall() {}

}  // namespace game
