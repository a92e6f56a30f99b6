#pragma once
// The guest cat catalogue and its windows: the dictionary with medals, the cat description pop-up, the
// per-cat story window with its locks, and the picture diaries.
#include <array>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "catalogue/GuestCatVO.h"
#include "scene/Manager.h"
#include "platform/object.h"
#include "platform/scheduler.h"

namespace platform {
class Localization;
class Tweens;
}  // namespace platform

namespace game {

class GuestCatManager : public Manager {
 public:
  explicit GuestCatManager(platform::Scheduler* scheduler = nullptr);

  // Gives the two saved lists their 500 entries when the save did not bring them.
  void Start() override;
  std::span<const WindowRow> Windows() const override;
  // Scene creation: the catalogue rows.
  void Awake() override;
  void OnDimTapped() override;
  std::optional<GuestCatFace> FaceOfGuestCat(int index, std::string_view language) const override;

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
  void SayWhyQuestShut(int part);
  void CatStoryQuestAccept();
  void CatStoryQuestBtnInit();
  void CatStoryQuestListViewInit();
  void CatStoryQuestListView(int index);
  void CatStoryLockOpen(int index);
  // One lock's opening for the cat selected at the tap (0.8 s, then a 0.5 s fade).
  platform::Routine CatStoryLockOpenCorutine(int index, int guestCat);
  void MedalDescPopupUiCall();
  void MedalDescPopupUiExit();
  void CatStoryDictionryExImg();
  // The picture diaries.
  void PictureDiaryGenerate();
  void PictureDiaryUiCall();
  void PictureDiary2UiCall();
  void PictureDiaryCommon();
  void PictureDiaryUiExit();
  void PictureDiaryMove(int index);
  void PictureDiaryBuMove(int index);
  // Lock k's condition text for guest cat g in `language` ("?????" for a cat without a story).
  std::string LockCondition(int guestCat, int lock, const std::string& language) const;

  std::vector<GuestCatVO> guestCatList;  // 39 rows by guest cat index
  std::vector<int> catMedalGrade;        // by guest cat index: story quests rewarded, 0-3; saved
  std::vector<int> catStoryLockBool;     // by guest cat index: story locks opened, 0-3; saved
  int selectCatID = 0;
  int questIndex = 0;  // cat quest index offered by the story window

  // Picture diary texts by story-cat index, five languages each.
  std::map<int, std::array<std::string, 5>> PictureDiaryDesc, PictureDiaryDesc2, PictureDiaryTitle, PictureDiaryTitle2;

  // Dictionary window.
  std::vector<platform::GameObject> guestCatImg = std::vector<platform::GameObject>(39);
  std::vector<platform::GameObject> guestCatNameTxt = std::vector<platform::GameObject>(39);
  platform::GameObject scrollViewContent;  // the dictionary's scrolling grid
  std::vector<platform::GameObject> catDictionryExImg = std::vector<platform::GameObject>(39);
  std::vector<platform::GameObject> bottomDictionryExImg;
  platform::GameObject catStoryQuestPoint;  // the dictionary's pointer hand, animation flag "isMove"
  platform::GameObject catStoryQuestListFadeBlack;
  platform::GameObject descPopupFadeBlack;
  platform::GameObject pictureDiarySet;

  // Cat description pop-up and medal help.
  platform::GameObject descPopUpSet, descPopUpCatImg, descPopUpCatName, descPopUpCatDesc, descPopUpCatLikeBook,
      descPopUpCatLikeCook, descPopUpCatVisitCondition, catVisitCondition, catStandardMedalImg, metalSet,
      pictureDiaryBtn, medalDescSet, medalDescFadeBlack;
  std::array<platform::GameObject, 3> catMedalImg;

  // Cat story window: entries 0-2 carry story parts 1-3.
  platform::GameObject catStoryQuestList;
  std::array<platform::GameObject, 6> catStoryQuestListObj;
  std::array<platform::GameObject, 3> catStoryQuestListObjBack, catStoryQuestListObjImg, catStoryQuestListObjRead,
      catStoryQuestListObjTitle, catStoryQuestListObjTalk, catStoryQuestListObjView, catStoryQuestListObjMinus;
  std::array<std::string, 2> catStoryQuestListBackSprite;
  std::array<platform::GameObject, 3> catStoryQuestTitleTxt, catStoryQuestTalkTxt;
  platform::GameObject catStory2Img;
  std::array<std::string, 32> catStory2Sprite;
  std::array<platform::GameObject, 3> catStoryQuestBtn, catStoryQuestBtnEximg, catStoryQuestBtnTxt;
  std::array<platform::GameObject, 3> catStoryLockBack, catStoryLockHand, catStoryLockTitleTxt, catStoryLockTalkTxt;
  std::string catStoryLockBackInitSprite;

  // Picture diary window.
  platform::GameObject pictureDiarySetFadeBlack, pictureDiaryOpenSet, pictureDiaryNoOpenSet, pictureDiaryNoOpenTxt,
      pictureDiaryNoOpenFadeBlack, pictureDiaryMoveBtnSet, pictureDiaryInimg, pictureDiaryTitleTxt,
      pictureDiaryDescTxt, pictureDiaryEnTitleTxt, pictureDiaryEnDescTxt;
  std::array<platform::GameObject, 2> pictureDiary, pictureDiaryMoveBtn, pictureDiaryOpenImg;
  std::array<platform::GameObject, 3> pictureDiaryBuImg;
  std::array<std::string, 8> pictureDiarySpriteTwo, pictureDiarySpriteThree;
  std::array<std::string, 32> pictureDiaryInSprite, pictureDiaryInSprite2;

 private:
  void GuestCatUIInit();
  platform::Routine QuestPointAnimator();
  void NextLockRule();
  void WriteTranscripts(int guestCat, const std::string& language);
  void FillDiary(bool second);
  void TalkBox(platform::Tweens& tweens, size_t entry, platform::Vec2 size, bool fitted);
};

}  // namespace game
