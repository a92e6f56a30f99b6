#pragma once
// The local save: copies every manager's saved state into the save record and the file
// "morvelinData.json", and back into the managers when the game scene is created.
#include "frame/Managers.h"
#include "frame/SaveData.h"
#include "platform/scheduler.h"

namespace game {

class DataManager : public platform::Behaviour {
 public:
  explicit DataManager(platform::Scheduler* scheduler = nullptr);

  void SaveDataToJson();
  void LoadPlayerDataToJson();
  void SaveDataGenerate();
  void LoadDataGenerate();
  void InteriorLoad(const SaveData& saveData);

  // The managers whose state is saved, set with the scene.
  GameManager* gameManager = nullptr;
  QuestManager* questManager = nullptr;
  MissionManager* missionManager = nullptr;
  ItemManager* itemManager = nullptr;
  UIManager* uIManager = nullptr;
  ArbeitManager* arbeitManager = nullptr;
  BookCafeManager* bookCafeManager = nullptr;
  KitchenManager* kitchenManager = nullptr;
  GroupRoomManager* groupRoomManager = nullptr;
  ComicBookManager* comicBookManager = nullptr;
  QuizManager* quizManager = nullptr;
  MiniGameManager* miniGameManager = nullptr;
  CatStoryManager* catStoryManager = nullptr;
  GuestCatManager* guestCatManager = nullptr;
  DayCheckManager* dayCheckManager = nullptr;
  FishGameManager* fishGameManager = nullptr;
  DdongVoidManager* ddongVoidManager = nullptr;
  MoleGameManager* moleGameManager = nullptr;
  BagManager* bagManager = nullptr;
  GarretManager* garretManager = nullptr;
  CashShopManager* cashShopManager = nullptr;
  AdManager* adManager = nullptr;
  SilverVineManager* silverVineManager = nullptr;
  FlatBirdManager* flatBirdManager = nullptr;

  SaveData saveData;
};

}  // namespace game
