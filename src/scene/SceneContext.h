#pragma once
// The game scene's managers as rule code reaches them: `scene().questManager->QuestProgress()`.
// Members are named as the rules name their reference fields. The scene fills every member when it
// creates its managers and refuses to build while any is unset, so rule code needs no null guards.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object.h"

namespace game {

struct SaveData;
struct WindowRow;
struct ItemFamilyRow;
struct PlaceMarkRow;
struct UpgradePageRow;
struct ServingLists;
struct Progress;
enum class LessonCue;
enum class LessonSpot;
enum class AdvertAsk;

// Game frame, economy and persistence
class Manager;
class GameManager;
class TimeServer;
class DataManager;
class UIManager;
class TalkManager;
class LoadingManager;
class SceneMoveManager;
class CloudSaveManager;
class SwipeControlsManager;
class CameraResolution;
class CaptureShare;
// Book cafe floor and kitchen
class BookCafeManager;
class KitchenManager;
// Item catalogue, upgrade shop and bag
class ItemManager;
class BagManager;
// Part-time worker cats
class ArbeitManager;
// Missions, quest line and quiz
class MissionManager;
class QuestManager;
class QuizManager;
// Guest cat catalogue
class GuestCatManager;
// Cat stories
class CatStoryManager;
// Comic book room
class ComicBookManager;
// Group rooms
class GroupRoomManager;
// Garret and silver-vine garden
class GarretManager;
class SilverVineManager;
// Mini games
class MiniGameManager;
class FishGameManager;
class MoleGameManager;
class DdongVoidManager;
class FlatBirdManager;
class FlatBirdDataManager;
class PlayerMove;
// Cash shop, adverts and daily check-in
class AdManager;
class AdRewardManager;
class AdFullPageManager;
class CashShopManager;
class DayCheckManager;
class InAppManager;
class IAPManager;

struct SceneContext {
  GameManager* gameManager = nullptr;
  DataManager* dataManager = nullptr;
  UIManager* uIManager = nullptr;
  TalkManager* talkManager = nullptr;
  LoadingManager* loadingManager = nullptr;
  SceneMoveManager* sceneMoveManager = nullptr;
  CloudSaveManager* cloudSaveManager = nullptr;
  SwipeControlsManager* swipeControlsManager = nullptr;
  BookCafeManager* bookCafeManager = nullptr;
  KitchenManager* kitchenManager = nullptr;
  ItemManager* itemManager = nullptr;
  BagManager* bagManager = nullptr;
  ArbeitManager* arbeitManager = nullptr;
  MissionManager* missionManager = nullptr;
  QuestManager* questManager = nullptr;
  QuizManager* quizManager = nullptr;
  GuestCatManager* guestCatManager = nullptr;
  CatStoryManager* catStoryManager = nullptr;
  ComicBookManager* comicBookManager = nullptr;
  GroupRoomManager* groupRoomManager = nullptr;
  GarretManager* garretManager = nullptr;
  SilverVineManager* silverVineManager = nullptr;
  MiniGameManager* miniGameManager = nullptr;
  FlatBirdManager* flatBirdManager = nullptr;
  FlatBirdDataManager* flatBirdDataManager = nullptr;
  PlayerMove* playerMove = nullptr;
  MoleGameManager* moleGameManager = nullptr;
  FishGameManager* fishGameManager = nullptr;
  DdongVoidManager* ddongVoidManager = nullptr;
  AdManager* adManager = nullptr;
  AdRewardManager* adRewardManager = nullptr;
  AdFullPageManager* adFullPageManager = nullptr;
  CashShopManager* cashShopManager = nullptr;
  IAPManager* iAPManager = nullptr;
  InAppManager* inAppManager = nullptr;
  DayCheckManager* dayCheckManager = nullptr;
  CameraResolution* cameraResolution = nullptr;
  CaptureShare* captureShare = nullptr;
  // The network clock outlives the scene (the session owns it).
  TimeServer* timeServer = nullptr;
  // The dimming panel every window shares (built with the top bar); a tap on it closes the open windows.
  platform::GameObject fadeBlack;

  // The names of the members still unset; the scene's build step refuses to go on while any is.
  std::vector<std::string> Unset() const;

  // Every manager in the scene's order (the order of registration). The doors below call one hook on
  // each in turn: the place switch, the catch-up on resume and the restore name no room.
  std::vector<Manager*> managerOrder;
  void EnterPlace(const std::string& place) const;
  void CatchUpResume(int32_t secondsAway) const;
  void AfterRestore() const;
  bool PopUpsHeldOff() const;
  // The day turned: every room resets its daily allowances, in the scene's order.
  void NewDay() const;
  // Whether any room's lesson or story holds the day's check-in board back.
  bool CheckInHeldOff() const;
  // Whether any room holds the tip jar's counter, and whether any raises its cap.
  bool TipJarHeld() const;
  bool TipJarCapRaised() const;
  // Whether the room of that place says it is open.
  bool PlaceOpen(std::string_view place) const;
  void LanguageChanged() const;
  // A tap on the shared dim: every room closes its windows, then the dim goes.
  void DimTapped() const;
  // What the rooms add to the shell, gathered in the scene's order: every window, the store keys a new
  // game forgets, whether any room holds the place swipes now.
  std::vector<WindowRow> Windows() const;
  std::vector<const char*> NewGameKeys() const;
  // Every room's item families, in the scene's order; and the one holding `itemId` (null for none).
  std::vector<ItemFamilyRow> ItemFamilies() const;
  const ItemFamilyRow* ItemFamilyOf(int itemId) const;
  std::vector<PlaceMarkRow> PlaceMarks() const;
  // Every room's page in the upgrade window; and the one of that lower tab (null for none).
  std::vector<UpgradePageRow> UpgradePages() const;
  const UpgradePageRow* UpgradePage(std::string_view page) const;
  // The first room's serving lists (empty when no room serves).
  ServingLists Serving() const;
  void BackgroundLook(std::string_view place, bool special) const;
  bool SwipesHeldOff(bool sideways) const;
  // The main lesson's moment, done by every room that takes part in it (in the scene's order), and the
  // piece of a room its hand points at.
  void MainLesson(LessonCue cue) const;
  platform::GameObject MainLessonSpot(LessonSpot spot) const;
  // Whether the id's tier stands on show, as its family says.
  bool PieceShown(int itemId) const;
  // The day's check-in board: checked in today, and opened when it is due.
  bool CheckedInToday() const;
  void CheckInDue() const;
  void Advert(AdvertAsk ask) const;
  // The guest cats that have come for the first time, by guest index.
  const std::vector<bool>& GuestCatsCome() const;
  // The one sink of progress: a room says what happened, every manager that counts decides what moves.
  void Report(const Progress& what) const;
};

}  // namespace game
