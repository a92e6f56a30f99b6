/*
 * Passes one call on to the managers in managerOrder, so that callers name no room. Events go to
 * every manager, questions stop at the first manager that settles them, and lists are joined end
 * to end. The order of registration therefore decides which manager wins a lookup and where its
 * rows land. Nothing is cached between calls, so an answer follows the managers' present state.
 */
#include "scene/SceneContext.h"

#include "scene/Manager.h"

namespace game {

std::vector<std::string> SceneContext::Unset() const {
  // Each pointer is paired with its name by hand, so a new manager member needs a row here too, or
  // it can stay null unreported. The conversion to const void* works on classes that are only
  // declared, which is why no manager's own header is needed. fadeBlack and managerOrder are not
  // checked.
  const std::pair<const char*, const void*> members[] = {
      {"gameManager", gameManager},
      {"dataManager", dataManager},
      {"uIManager", uIManager},
      {"talkManager", talkManager},
      {"loadingManager", loadingManager},
      {"sceneMoveManager", sceneMoveManager},
      {"cloudSaveManager", cloudSaveManager},
      {"swipeControlsManager", swipeControlsManager},
      {"bookCafeManager", bookCafeManager},
      {"kitchenManager", kitchenManager},
      {"itemManager", itemManager},
      {"bagManager", bagManager},
      {"arbeitManager", arbeitManager},
      {"missionManager", missionManager},
      {"questManager", questManager},
      {"quizManager", quizManager},
      {"guestCatManager", guestCatManager},
      {"catStoryManager", catStoryManager},
      {"comicBookManager", comicBookManager},
      {"groupRoomManager", groupRoomManager},
      {"garretManager", garretManager},
      {"silverVineManager", silverVineManager},
      {"miniGameManager", miniGameManager},
      {"flatBirdManager", flatBirdManager},
      {"flatBirdDataManager", flatBirdDataManager},
      {"playerMove", playerMove},
      {"moleGameManager", moleGameManager},
      {"fishGameManager", fishGameManager},
      {"ddongVoidManager", ddongVoidManager},
      {"adManager", adManager},
      {"adRewardManager", adRewardManager},
      {"adFullPageManager", adFullPageManager},
      {"cashShopManager", cashShopManager},
      {"iAPManager", iAPManager},
      {"inAppManager", inAppManager},
      {"dayCheckManager", dayCheckManager},
      {"cameraResolution", cameraResolution},
      {"captureShare", captureShare},
      {"timeServer", timeServer},
  };
  std::vector<std::string> unset;
  for (const auto& [name, pointer] : members) {
    if (!pointer) unset.push_back(name);
  }
  return unset;
}

void SceneContext::EnterPlace(const std::string& place) const {
  // Every manager hears of every place, so a hook has to compare the name itself. No hook may add
  // to or remove from managerOrder, here or in the other loops, since that can invalidate the
  // iteration.
  for (Manager* manager : managerOrder) manager->OnPlaceEnter(place);
}

void SceneContext::CatchUpResume(int32_t secondsAway) const {
  // The clamp keeps the hook's promise of a value that is never negative: -30 arrives as 0, while
  // 45 arrives unchanged.
  for (Manager* manager : managerOrder) manager->OnResumeCatchUp(secondsAway < 0 ? 0 : secondsAway);
}

void SceneContext::AfterRestore() const {
  for (Manager* manager : managerOrder) manager->OnRestored();
}

bool SceneContext::PopUpsHeldOff() const {
  // The first yes settles it and later managers are not asked, so a hook like this must not do
  // work that has to happen on each call. With no managers the answer is no.
  for (const Manager* manager : managerOrder) {
    if (manager->HoldsOffPopUps()) return true;
  }
  return false;
}

void SceneContext::NewDay() const {
  for (Manager* manager : managerOrder) manager->OnNewDay();
}

bool SceneContext::CheckInHeldOff() const {
  for (const Manager* manager : managerOrder) {
    if (manager->HoldsOffCheckIn()) return true;
  }
  return false;
}

bool SceneContext::TipJarHeld() const {
  for (const Manager* manager : managerOrder) {
    if (manager->HoldsTipJar()) return true;
  }
  return false;
}

bool SceneContext::TipJarCapRaised() const {
  for (const Manager* manager : managerOrder) {
    if (manager->RaisesTipJarCap()) return true;
  }
  return false;
}

bool SceneContext::PlaceOpen(std::string_view place) const {
  for (const Manager* manager : managerOrder) {
    if (manager->IsOpenPlace(place)) return true;
  }
  return false;
}

void SceneContext::LanguageChanged() const {
  for (Manager* manager : managerOrder) manager->OnLanguageChanged();
}

void SceneContext::DimTapped() const {
  for (Manager* manager : managerOrder) manager->OnDimTapped();
  // Hiding the dim last means it goes even when no room had a window open, and also when a hook
  // has just shown it again.
  fadeBlack.SetActive(false);
}

std::vector<WindowRow> SceneContext::Windows() const {
  std::vector<WindowRow> rows;
  for (const Manager* manager : managerOrder) {
    // The span only borrows the manager's rows. They are copied into the result, but the text
    // behind each row's `close` is still the manager's.
    const std::span<const WindowRow> own = manager->Windows();
    rows.insert(rows.end(), own.begin(), own.end());
  }
  return rows;
}

std::vector<const char*> SceneContext::NewGameKeys() const {
  std::vector<const char*> keys;
  for (const Manager* manager : managerOrder) {
    const std::span<const char* const> own = manager->NewGameKeys();
    // Only the pointers are copied, so the key texts must outlive the list. A key named by two
    // managers appears twice.
    keys.insert(keys.end(), own.begin(), own.end());
  }
  return keys;
}

std::vector<PlaceMarkRow> SceneContext::PlaceMarks() const {
  std::vector<PlaceMarkRow> rows;
  for (const Manager* manager : managerOrder) {
    const std::span<const PlaceMarkRow> own = manager->PlaceMarks();
    rows.insert(rows.end(), own.begin(), own.end());
  }
  return rows;
}

std::vector<ItemFamilyRow> SceneContext::ItemFamilies() const {
  std::vector<ItemFamilyRow> rows;
  for (const Manager* manager : managerOrder) {
    const std::span<const ItemFamilyRow> own = manager->ItemFamilies();
    rows.insert(rows.end(), own.begin(), own.end());
  }
  return rows;
}

const ItemFamilyRow* SceneContext::ItemFamilyOf(int itemId) const {
  for (const Manager* manager : managerOrder) {
    // The result points into the manager's own rows, not into a copy, so ItemFamilies must return
    // rows that stay in place after the call. Both ends of a run count: a family from 100 to 109
    // holds 109 but not 110. Where runs overlap, the earlier row wins.
    for (const ItemFamilyRow& row : manager->ItemFamilies())
      if (row.Holds(itemId)) return &row;
  }
  return nullptr;
}

std::vector<UpgradePageRow> SceneContext::UpgradePages() const {
  std::vector<UpgradePageRow> rows;
  for (const Manager* manager : managerOrder) {
    const std::span<const UpgradePageRow> own = manager->UpgradePages();
    rows.insert(rows.end(), own.begin(), own.end());
  }
  return rows;
}

const UpgradePageRow* SceneContext::UpgradePage(std::string_view page) const {
  for (const Manager* manager : managerOrder) {
    // The name must match exactly, and the first match wins. As with the item families, the
    // pointer returned is good only as long as the manager's rows are.
    for (const UpgradePageRow& row : manager->UpgradePages())
      if (row.page == page) return &row;
  }
  return nullptr;
}

ServingLists SceneContext::Serving() const {
  for (Manager* manager : managerOrder) {
    const ServingLists lists = manager->Serving();
    // The test is on the pointers, not on the vectors' sizes, so a manager whose lists are still
    // empty counts as serving. One list is enough to end the search: with recipes alone, `books`
    // comes back with null members that the caller must check.
    if (lists.books.count || lists.recipes.count) return lists;
  }
  return {};
}

void SceneContext::BackgroundLook(std::string_view place, bool special) const {
  for (Manager* manager : managerOrder) manager->OnBackgroundLook(place, special);
}

bool SceneContext::SwipesHeldOff(bool sideways) const {
  for (const Manager* manager : managerOrder) {
    if (manager->HoldsOffSwipes(sideways)) return true;
  }
  return false;
}

void SceneContext::MainLesson(LessonCue cue) const {
  for (Manager* manager : managerOrder) manager->OnMainLesson(cue);
}

platform::GameObject SceneContext::MainLessonSpot(LessonSpot spot) const {
  for (const Manager* manager : managerOrder) {
    // A null object tests false and passes the question on to the next manager.
    if (platform::GameObject piece = manager->MainLessonSpot(spot)) return piece;
  }
  return {};
}

bool SceneContext::PieceShown(int itemId) const {
  const ItemFamilyRow* family = ItemFamilyOf(itemId);
  // The tests run left to right, so an id outside every family, or a family with no `shown`
  // function, gives false before anything is called through null.
  return family && family->shown && family->shown(*this, itemId);
}

bool SceneContext::CheckedInToday() const {
  for (const Manager* manager : managerOrder) {
    if (manager->CheckedInToday()) return true;
  }
  return false;
}

void SceneContext::CheckInDue() const {
  // Every manager is told, not just the first with a board, so each hook decides whether it
  // applies.
  for (Manager* manager : managerOrder) manager->OnCheckInDue();
}

void SceneContext::Advert(AdvertAsk ask) const {
  for (Manager* manager : managerOrder) manager->OnAdvert(ask);
}

const std::vector<bool>& SceneContext::GuestCatsCome() const {
  for (const Manager* manager : managerOrder) {
    // Null means that this manager does not keep the list; an empty vector is still an answer and
    // ends the search.
    if (const std::vector<bool>* come = manager->GuestCatsCome()) return *come;
  }
  // The method returns a reference, so the fallback has to outlive the call. It has no elements,
  // so callers must check the size before indexing by guest.
  static const std::vector<bool> kNone;
  return kNone;
}

void SceneContext::Report(const Progress& what) const {
  for (Manager* manager : managerOrder) manager->OnProgress(what);
}

}  // namespace game
