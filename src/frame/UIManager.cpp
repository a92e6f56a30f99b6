#include "frame/UIManager.h"

namespace game {

UIManager::UIManager(platform::Scheduler* scheduler) : Manager(scheduler) {}

void UIManager::MovePlace(const std::string& Place) {
  nowPlace = Place;
  platform::GameObject root;
  if (Place == "Kitchen") root = kitchenSet;
  else if (Place == "BookCafe") root = bookCafeSet;
  else if (Place == "GroupRoom") root = groupRoomSet;
  else if (Place == "ComicBook") root = comicBookSet;
  else if (Place == "Launderette") root = launderetteSet;
  else if (Place == "Garret") root = garretSet;
  else if (Place == "SilverVine") root = silverVineSet;
  root.SetAsLastSibling();
}

void UIManager::TopTabChange(int /*Position*/) {}

void UIManager::NoticeSetUICall() {
  noticeSetFadeBlack.SetActive(true);
  noticeSet.SetActive(true);
}

void UIManager::ApplyLanguage(const std::string& /*_Language*/) {}

void UIManager::OptionUIExit() { optionSet.SetActive(false); }

void UIManager::SaveNExitUIExit() { saveExitFadeBlack.SetActive(false); }

void UIManager::CloudUIExit() { cloudUISet.SetActive(false); }

}  // namespace game
