#pragma once
// The UI shell around the places: place navigation, the item panel's tabs, notices, options and the
// rating prompt.
#include <string>
#include <vector>

#include "frame/place_tables.h"
#include "scene/Manager.h"
#include "platform/object.h"
#include "platform/scheduler.h"

namespace game {

class UIManager : public Manager {
 public:
  explicit UIManager(platform::Scheduler* scheduler = nullptr);

  // "Kitchen", "BookCafe", "GroupRoom", "ComicBook", "Launderette", "Garret" or "SilverVine".
  void MovePlace(const std::string& Place);
  // 0 interior, 1 recipes, 2 comic books, 3 backgrounds.
  void TopTabChange(int Position);
  void NoticeSetUICall();
  void NoticeSetUIExit();
  // The store refused a change: tells the player, in the notice, that progress cannot be saved.
  void SaveFailNoticeCall();
  void ApplyLanguage(const std::string& _Language);
  void OptionUIExit();
  void SaveNExitUIExit();
  void CloudUIExit();


  std::string nowPlace;  // empty until the first move

  // The seven places, siblings under one parent; the one drawn last is on screen.
  platform::GameObject kitchenSet;
  platform::GameObject bookCafeSet;
  platform::GameObject groupRoomSet;
  platform::GameObject comicBookSet;
  platform::GameObject launderetteSet;
  platform::GameObject garretSet;
  platform::GameObject silverVineSet;
  std::vector<platform::GameObject> boxColliders;

  // Item panel: tab panels, side tabs, and per tab [0] the unselected and [1] the selected look.
  platform::GameObject KitchenInteriorSet;
  platform::GameObject RecipeSet;
  platform::GameObject BookSet;
  platform::GameObject backGroundSet;
  platform::GameObject leftTabSet;
  std::vector<platform::GameObject> interiorTab = std::vector<platform::GameObject>(2);
  std::vector<platform::GameObject> recipeTab = std::vector<platform::GameObject>(2);
  std::vector<platform::GameObject> comicBookTab = std::vector<platform::GameObject>(2);
  std::vector<platform::GameObject> backGroundTab = std::vector<platform::GameObject>(2);

  platform::GameObject catDictionary;  // root of the guest cat dictionary window
  platform::GameObject noticeSet;
  platform::GameObject noticeSetFadeBlack;
  platform::GameObject saveFailTxt;  // in the notice: progress cannot be saved
  platform::GameObject optionSet;
  platform::GameObject saveExitSet;
  platform::GameObject saveExitFadeBlack;
  platform::GameObject cloudUISet;

  // Saved.
  bool appraisalBool = false;   // the rating prompt has been shown
  float appraisalTime = 0.0f;   // play time counted towards the rating prompt
  std::string lastCloudSaveDate;
  bool noticeBool107 = false;   // the player has closed the notice
  bool alramBool = false;       // notifications switched on

 private:
  platform::GameObject PlaceRoot(place_tables::Place place) const;
};

}  // namespace game
