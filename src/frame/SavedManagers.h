#pragma once
// The managers whose state is saved, in the save record's order: the local save and the cloud save
// both reach every one of them.
#include "frame/Managers.h"

namespace game {

struct SavedManagers {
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
};

}  // namespace game
