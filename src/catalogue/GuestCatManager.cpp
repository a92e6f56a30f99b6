/*
 * Fills the guest cat catalogue when the scene starts, sizes the two saved progress lists and
 * shuts the dictionary window. Awake has to build the rows before GuestCatUIInit, which takes each
 * row's icon and paints the cell as a black silhouette with a masked name; CatDictionaryUICall
 * later uncovers the cats already met. Lookups by cat index are range-checked and answer an index
 * outside the rows with an empty result.
 */
#include "catalogue/GuestCatManager.h"

#include <algorithm>

#include "catalogue/guest_cat_table.h"
#include "stories/CatStoryManager.h"
#include "frame/UIManager.h"
#include "platform/localization.h"

namespace game {

namespace {
constexpr size_t kSavedListSize = 500;
}  // namespace

GuestCatManager::GuestCatManager(platform::Scheduler* scheduler) : Manager(scheduler) {
  // The name is the key by which CatDictionaryUICall starts this routine, so the two strings must
  // stay the same.
  RegisterRoutine("QuestPointAnimator", [this](const platform::RoutineArg&) { return QuestPointAnimator(); });
}

void GuestCatManager::Awake() {
  PictureDiaryGenerate();
  if (guestCatList.empty()) guestCatList = BuildGuestCatList();
  GuestCatUIInit();
}

void GuestCatManager::GuestCatUIInit() {
  for (size_t i = 0; i < guestCatList.size() && i < guestCatImg.size(); ++i) {
    guestCatImg[i].SetSprite(guestCatList[i].catIcon);
    guestCatNameTxt[i].SetText("- ????? -");
    guestCatImg[i].SetColor({0, 0, 0, 1});
  }
}

platform::Routine GuestCatManager::QuestPointAnimator() {
  co_await platform::Wait(0.1f);
  if (platform::Animator* animator = catStoryQuestPoint.GetAnimator()) animator->SetBool("isMove", true);
}

void GuestCatManager::Start() {
  // A list brought by the save keeps its own length, so code that indexes it still has to check
  // size().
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

void GuestCatManager::CatDictionaryUIExit() {
  CatStoryManager& stories = *scene().catStoryManager;
  // Either a cat with a pending diary notice or a dictionary cell with its badge still on counts
  // as news. The bottom badges are just lit here; SelectGuestCatPopUp puts them out.
  bool news = std::find(stories.catDiaryDescExImgBool.begin(), stories.catDiaryDescExImgBool.end(), true) !=
              stories.catDiaryDescExImgBool.end();
  for (const platform::GameObject& badge : catDictionryExImg) news = news || badge.activeSelf();
  if (news) {
    for (platform::GameObject& badge : stories.bottomCatDiaryExImg) badge.SetActive(true);
  }
  scene().uIManager->catDictionary.SetActive(false);
  // x and z are kept; y returns to -450, so the next opening starts from the same scroll position.
  platform::Vec3 at = scrollViewContent.localPosition();
  at.y = -450.0f;
  scrollViewContent.SetLocalPosition(at);
  scene().catStoryManager->PointTheWayOn();
}

void GuestCatManager::BottomDictionryExImgInit() {
  for (platform::GameObject& badge : bottomDictionryExImg) badge.SetActive(false);
}

// A tap on the shared dim closes this room's windows.
// The catnip pop-up's picture of a listed guest: its icon and its name in the language.
std::optional<GuestCatFace> GuestCatManager::FaceOfGuestCat(int index, std::string_view language) const {
  if (index < 0 || static_cast<size_t>(index) >= guestCatList.size()) return std::nullopt;
  const GuestCatVO& cat = guestCatList[static_cast<size_t>(index)];
  // A language without texts still gives a face with the icon; the name alone stays empty.
  GuestCatFace face{cat.catIcon, std::nullopt};
  if (const std::string* name =
          platform::Pick(language, cat.catName, cat.catEnName, cat.catJaName, cat.catCh0Name, cat.catCh1Name))
    face.name = *name;
  return face;
}

void GuestCatManager::OnDimTapped() {
  CatDictionaryUIExit();
}

}  // namespace game
