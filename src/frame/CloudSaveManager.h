#pragma once
// The cloud copy of the save record, "Brindlewick.bin" in the saved-games service.
#include <string>

#include "frame/Managers.h"
#include "frame/SaveData.h"
#include "platform/scheduler.h"

namespace game {

class CloudSaveManager : public platform::Behaviour {
 public:
  explicit CloudSaveManager(platform::Scheduler* scheduler = nullptr);

  // Status "Y" asks for the result pop-up.
  void Save(const std::string& status);
  void Load(const std::string& status);
  void SaveDataGenerate();
  void LoadDataGenerate();

  // The managers of DataManager, in its order, with dataManager after groupRoomManager.
  GameManager* gameManager = nullptr;
  QuestManager* questManager = nullptr;
  MissionManager* missionManager = nullptr;
  ItemManager* itemManager = nullptr;
  UIManager* uIManager = nullptr;
  ArbeitManager* arbeitManager = nullptr;
  BookCafeManager* bookCafeManager = nullptr;
  KitchenManager* kitchenManager = nullptr;
  GroupRoomManager* groupRoomManager = nullptr;
  DataManager* dataManager = nullptr;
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

  static constexpr const char* FILE_NAME = "Brindlewick.bin";
  SaveData myData;
  std::string loadStatus;
  std::string saveStatus;
  bool isSaving = false;
};

}  // namespace game
