#pragma once
// Every manager of the game scene (and the few kept across scenes), declared so that managers can hold
// pointers to one another without pulling in each other's headers. Include the real header in .cpp files.

namespace game {

struct SaveData;

// Game frame, economy and persistence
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

// Guest cat catalogue and story views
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

// Cash shop, adverts and daily check-in
class AdManager;
class AdRewardManager;
class AdFullPageManager;
class CashShopManager;
class DayCheckManager;
class InAppManager;
class IAPManager;

}  // namespace game
