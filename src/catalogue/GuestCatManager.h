#pragma once
// The guest cat catalogue and its windows: the dictionary with medals, the cat description pop-up, the
// per-cat story window with its locks, and the picture diaries.
#include <string>
#include <vector>

#include "catalogue/GuestCatVO.h"
#include "scene/Manager.h"
#include "platform/object.h"
#include "platform/scheduler.h"

namespace platform {
class Localization;
}  // namespace platform

namespace game {

class GuestCatManager : public Manager {
 public:
  explicit GuestCatManager(platform::Scheduler* scheduler = nullptr);

  // Gives the two saved lists their 500 entries when the save did not bring them.
  void Start();
  // Scene creation: the catalogue rows.
  void Awake() override;

  // Name ("Name") or first-visit greeting ("FirstTalk") of guest cat `num` in the current language;
  // empty for any other type, language or index.
  std::string GuestCatSelect(int num, const std::string& type);
  void CatDictionaryUICall();
  void CatDictionaryUIExit();
  void BottomDictionryExImgInit();
  void SelectGuestCatPopUp(int catId);
  void DescPopUpExit();
  void CatStoryQuestListUICall();
  void CatStoryQuestListUIExit();
  void CatStoryQuestAccept();
  platform::Routine CatStoryLockOpenCorutine(int index);
  void PictureDiaryUiCall();



  std::vector<GuestCatVO> guestCatList;  // 39 rows by guest cat index
  std::vector<int> catMedalGrade;        // by guest cat index: story quests rewarded, 0-3; saved
  std::vector<int> catStoryLockBool;     // by guest cat index: story locks opened, 0-3; saved
  int selectCatID = 0;
  int questIndex = 0;  // cat quest index offered by the story window

  platform::GameObject scrollViewContent;  // the dictionary's scrolling grid
  std::vector<platform::GameObject> catDictionryExImg = std::vector<platform::GameObject>(39);
  std::vector<platform::GameObject> bottomDictionryExImg;
  platform::GameObject catStoryQuestPoint;  // the dictionary's pointer hand, animation flag "isMove"
  platform::GameObject catStoryQuestListFadeBlack;
  platform::GameObject descPopupFadeBlack;
  platform::GameObject pictureDiarySet;
};

}  // namespace game
