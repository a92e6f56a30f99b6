#pragma once
// The group room: bought and upgraded in four levels, rented to groups of guest cats from a daily list
// of reservations, one timed visit at a time, paying into its money box.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "scene/Manager.h"
#include "group_rooms/ReservationVO.h"
#include "platform/object.h"
#include "platform/scheduler.h"

namespace platform {
class KeyValueStore;
class Localization;
class Sound;
class Tweens;
}  // namespace platform

namespace game {

class GroupRoomManager : public Manager {
 public:
  static constexpr int kReservationRows = 20;
  static constexpr int kTutorialFinished = 1000;

  explicit GroupRoomManager(platform::Scheduler* scheduler = nullptr);

  // Tutorial step over the key "ReservationTalkIndex" (0 when missing); 1000 = finished.
  int ReservationTalkIndex() const;
  void SetReservationTalkIndex(int value);
  // Date of the last list refresh over the key "ExitDate"; today's network date when missing.
  std::string ExitDate() const;
  void SetExitDate(const std::string& value);

  // Catch-up on resume: the running visit loses the time away.
  void GroupRoomPauseTrue();
  void OnPlaceEnter(const std::string& place) override;
  void OnResumeCatchUp(int32_t secondsAway) override;
  void OnRestored() override;
  // Quit: today's network date becomes the stored day of the list and of the daily missions.
  void OnApplicationQuit() override;

  // Tutorial.
  void QuestProgress();
  void ReservationTutorialTalkStart();
  void DayMissionOpenPopUpUIInit();

  // Visits.
  void ReservationStart(int reservationId);
  void GroupRoomGuestOut(int reservationId);
  void SandTimeItemUse();

  // Level purchase and the upgrade shop.
  void GroupRoomBuyUpgrade();
  void GroupRoomBuyItemPopUp();

  // Show-tier operations, called by the shop with the bought item id; an id of another slot does nothing.
  void GroupRoomExTendBuyUpgrade(int itemId);
  void GroupRoomTableBuyUpgrade(int itemId);
  void GroupRoomSittingCushionBuyUpgrade(int itemId);
  void GroupRoomFlowerPotBuyUpgrade(int itemId);
  void MassageChairBuyUpgrade(int itemId);
  void GroupRoomFootHoldBuyUpgrade(int itemId);

  // Closing operations used by the close-all behind the dim panel.
  void ReservationPopUpExit();
  void GroupRoomOpenUIExit();

  // Set by the scene.

  // State; all but the table and the flags marked otherwise is saved.
  int buyPopUpLevel = 0;      // never saved
  int groupRoomBuyLevel = 0;  // 0 = not bought, then 1-4
  std::vector<ReservationVO> reservationList;  // not saved, rebuilt at start
  std::vector<float> reservationTime = std::vector<float>(kReservationRows, 0.0f);  // seconds left
  int reservationIdSave = 0;
  float reservationRewardTime = 0;
  std::vector<std::int32_t> groupRoomBoxMoney = std::vector<std::int32_t>(kReservationRows, 0);
  bool talkBool = false;  // a group's arrival line is on screen
  bool reservationTutorialBool = false;
  bool reservationListLevel1Bool = false;
  std::vector<bool> reservationSetBool = std::vector<bool>(kReservationRows, false);
  std::vector<bool> reservationOrgSetBool;
  std::vector<bool> groupCatFirstTalkBool;
  bool ticketResaleUseBool = false;
  std::vector<bool> catQuestShotCutBool;
  bool sandItemUseBool = false;  // the hourglass bag is open (not saved)

  // The tutorial's lines, five languages per step.
  std::map<int, std::array<std::string, 5>> reservationTutorial;

  // Screen objects, set by the scene.
  platform::GameObject catQuestShotCutFadeBlack;  // shown = a group story scene is on screen
  platform::GameObject groupRoomMoveExImg;
  platform::GameObject reservationBtnExImg;
  platform::GameObject groupRoomBuyPopUp;
  platform::GameObject reservationTableBtn;
  platform::GameObject reservationPopUp;
  platform::GameObject reservationContent;
  platform::GameObject groupRoomOpenSet;
  platform::GameObject groupRoomOpenSetFadeBlack;
  std::vector<platform::GameObject> reservationSet;            // by list row
  std::vector<platform::GameObject> groupRoomInteriorItemSet;  // shop page per level
  std::vector<platform::GameObject> groupRoomExTend;
  std::vector<platform::GameObject> groupRoomTable;
  std::vector<platform::GameObject> groupRoomSittingCushion;
  std::vector<platform::GameObject> groupRoomFlowerPot;
  std::vector<platform::GameObject> groupRoomMassageChair;
  std::vector<platform::GameObject> groupRoomFootHold;
  std::vector<platform::GameObject> groupRoomWatch;

 private:
  void ShowTier(std::vector<platform::GameObject> GroupRoomManager::*pieces, int itemId);
  int TimeAway() const;
};

}  // namespace game
