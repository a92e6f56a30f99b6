#pragma once
// The silver-vine garden: seven plants that are watered, level up and yield fruits which invite the
// garret's later cats.
#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "garret/LanguageTexts.h"
#include "scene/Manager.h"
#include "platform/kept_text.h"
#include "platform/object.h"
#include "platform/scheduler.h"

namespace game {

class SilverVineManager : public Manager {
 public:
  static constexpr int kPlants = 7;  // 0 red ... 6 purple
  static constexpr float kRestSeconds = 43'200.0f;

  explicit SilverVineManager(platform::Scheduler* scheduler = nullptr);

  void Awake() override;
  std::span<const WindowRow> Windows() const override;
  bool HoldsOffSwipes(bool sideways) const override;
  void Start() override;
  void OnPlaceEnter(const std::string& place) override;
  void OnNewDay() override;
  void OnNutrients(int cans) override;

  // ---- Opening and plants ----
  void SliverVineOpenRoomOpenUICall();
  void SliverVineOpenRoomOpenUIExit();
  void SliverVineOpenConFirm();
  void SilverVineBuyUICall(int index);
  void SilverVineBuyUIExit();
  void SilverVineBuyConFirm();
  void FlatBirdGameArbeitWakeUpUICall();
  void FlatBirdGameArbeitWakeUpUIExit();
  void silverVineLockInit();
  // The picture of plant i by its waterings and rest: 6 bare, 0-4 its level, 5 ripe.
  int PlantImage(int i) const;

  // ---- Watering ----
  void SilverVineWaterUICall(int index);
  void SilverVineWaterUIExit();
  void WaterPlusMinus(int index);  // 0 plus, 1 minus
  // Waters the selected plant: "free" uses its free watering, anything else spends water items.
  void SilverVineWater(const std::string& kind);
  // Suspend and resume the garden's per-frame refresh of its gauges and rest times.
  void SilverVineWaterCorutineStop();
  void SilverVineWaterCorutineStart();
  // The growth level of a number of waterings: 5, 10, 15 and 20 start levels 1 to 4.
  static int LevelOf(int waterings);

  // ---- Harvest and rest ----
  void SilverVineGetUICall();
  // Harvests the selected plant: one fruit of its colour, two after an advert.
  void SilverVineFruitGet(bool adBool);
  void SilverVineGetUIExit();
  void SilverVineRestTimeSetUICall();
  void SilverVineRestTimeSetUIExit();
  void SilverVineRestTimeStartCheck();
  // "Resting : 12hour 0minute" in the current language; empty for a language outside the five.
  std::string RestText(float rest);

  // ---- Tutorial ----
  // Tutorial: runs step silverVineTutorialTalkIndex and moves to the next one.
  void QuestProgress();
  // A restart in the middle of the tutorial: the locks again, and the step it left, in the garden.
  void ResumeTutorial();
  static int ResumeStep(int index);
  bool TutorialUnderWay() const;
  void SilverVineTutorialTalkStart();

  // Set with the scene.
  int silverVineOpenMoney = 0;
  int silverVineOpenPopulty = 0;
  std::array<int, kPlants> silverVineOpenNeedMoney{};
  std::array<int, kPlants> silverVineOpenNeedPopulty{};
  std::array<int, 5> silverVineWaterSection{};

  // Saved state, lists by plant index.
  bool silverVineOpenBool = false;
  std::vector<bool> silverVineBuyBool;
  std::vector<std::int32_t> silverVineWater;
  std::vector<std::int32_t> silverVineWaterLevel;
  std::vector<std::int32_t> freeWaterItem;  // free waterings left today
  std::vector<float> silverVineRestTime;
  bool silverVineTutorialBool = false;  // the garden tutorial runs; left and right swipes wait
  int silverVineTutorialTalkIndex = 0;
  bool silverVineTutorialCompleteBool = false;
  int waterItem = 0;  // watering cans, one stock for all plants
  // Cans poured in from the bag's water bottles: the stock and its counter.
  void AddWater(int cans);

  // Not saved.
  std::map<int, std::array<std::string, 5>> silverVineTutorial;  // 16 steps, five languages each
  int silverVineSelect = 0;
  int silverVineFruitSelect = 0;
  int waterPlusMinusCnt = 0;
  int hours = 0, minute = 0, second = 0;
  platform::RoutineHandle silverVineWaterCorutine;  // the per-frame garden refresh

  // Screen objects, set by the scene.
  platform::GameObject workImg;  // the closed garden's cover
  platform::GameObject silverVineBack;
  std::array<std::string, 2> sliverVineBackSprite;
  platform::GameObject silverVineRoomOpenBtn;
  platform::GameObject silverVineOpenMoneyTxt;
  platform::GameObject silverVineOpenPopultyTxt;
  platform::GameObject silverVineOpenSet;
  platform::GameObject silverVineOpenSetFadeBlack;
  platform::GameObject silverVineOpenSetMoneyTxt;
  platform::GameObject silverVineGroup;
  std::vector<platform::GameObject> needSilveVineSet = std::vector<platform::GameObject>(kPlants);
  std::vector<platform::GameObject> lockSilverVineMoneyTxt = std::vector<platform::GameObject>(kPlants);
  std::vector<platform::GameObject> lockSilverVinePopultyTxt = std::vector<platform::GameObject>(kPlants);
  std::vector<platform::GameObject> silveVine = std::vector<platform::GameObject>(kPlants);
  std::vector<platform::GameObject> silveVineImg = std::vector<platform::GameObject>(kPlants);
  std::vector<std::array<std::string, 7>> silverVineSprite = std::vector<std::array<std::string, 7>>(kPlants);
  platform::GameObject silverVineLockOpenSet;
  platform::GameObject silverVineLockOpenSetFadeBlack;
  platform::GameObject silverVineBuyDescTxt;
  platform::GameObject silverVineBuyMoneyTxt;
  platform::GameObject silverVineBuyBtn;
  platform::GameObject flatBirdMiniGameBtn;
  std::vector<platform::GameObject> silverVineSlider = std::vector<platform::GameObject>(kPlants);
  std::vector<platform::GameObject> silverVineSliderTxt = std::vector<platform::GameObject>(kPlants);
  std::vector<platform::GameObject> silverVineLevelUpEffect = std::vector<platform::GameObject>(kPlants);
  std::vector<platform::GameObject> watringAnimator = std::vector<platform::GameObject>(kPlants);
  platform::GameObject silverVineWaterSet;
  platform::GameObject silverVineWaterFadeBlackSet;
  platform::GameObject silverVineWaterFreeBtn;
  platform::GameObject silverVineWaterFreeBtnTxt;
  platform::GameObject silverVineWaterBtn;
  std::array<platform::GameObject, 2> waterPlusMinusBtn;
  platform::GameObject waterPlusMinusCntTxt;
  platform::GameObject waterItemResourceTxt;
  platform::GameObject silverVineGet;
  platform::GameObject silverVineGetFadeBlack;
  platform::GameObject silverVineFruitGetImg;
  std::vector<std::string> silverVineFruitSprite = std::vector<std::string>(kPlants);
  std::vector<platform::GameObject> silverVineFruitGetBtn;
  std::array<platform::GameObject, 2> fruitGetBtn;
  std::vector<platform::GameObject> restTimeBubbleImg = std::vector<platform::GameObject>(kPlants);
  platform::GameObject silverVineRestTimeSet;
  platform::GameObject silverVineRestTimeFadeBlackSet;
  platform::GameObject silverVineRestTimeTxt;
  platform::GameObject arbeitWakeUpSet;  // the submarine prompt
  platform::GameObject arbeitWakeUpSetFadeBlack;
  platform::GameObject silverVineTutoFadeBlack;
  platform::GameObject groupRoomPlaceMoveBtn;
  std::vector<platform::GameObject> silverVineTutoBuyBtn = std::vector<platform::GameObject>(kPlants);
  platform::GameObject silverVineTutorialWhite;
  platform::GameObject silverVineTuto0;  // plant 0's button
  std::array<platform::GameObject, 2> miniGameTutoBtn;
  platform::GameObject silverVinePoint;  // the tutorial's pointing hand over the garden
  LanguageTexts languageTexts;           // the screens' fixed labels

 private:
  // Runs that step of the tutorial again (a window of the next step closed, a restart).
  void StepBackTo(int step);
  void SilverVineTutorialGenerate();
  bool Resting(int i) const;
  bool HoldsOffOpening() const;
  int& Fruits(int colour);
  void SetPlantImage(int i, int k);
  void PointAt(platform::GameObject target, int sprite);
  void FrameAround(platform::GameObject target);
  void SetTutorialLocks(bool usable);
  friend struct GardenTutorialSteps;
  platform::Routine SilverVineTutorialCheck();
  platform::Routine SilverVineWaterCorutine();
  platform::Routine SilverVineRestTimeCheckCorutine();
  platform::Routine WorkImgFadeCorutine();
  platform::Routine SilverVineBuyCorutine(int plant);
  platform::Routine WateringCorutine(int plant);
  platform::Routine SilverVineLevelUpEffectCorutine(int plant);
  platform::Routine SilverVineFruitRewardMove();
  platform::Routine LanguageWatchCorutine();

  bool restCountdownStarted_ = false;
  // The gauges' labels, made from (0, waterings, section) growing or (1, language, whole seconds) resting,
  // and the cans' count: written again only when those change.
  std::array<platform::KeptText<std::array<int64_t, 3>>, kPlants> gaugeTexts_;
  // Each gauge's slider and label widgets, looked up once while both objects live (a widget stays with
  // its object until the object goes).
  struct GaugeWidgets {
    bool known = false;
    platform::Slider* slider = nullptr;
    platform::Text* text = nullptr;
  };
  std::array<GaugeWidgets, kPlants> gaugeWidgets_;
  GaugeWidgets& Gauge(size_t plant);
  platform::KeptText<int> cansText_;
};

}  // namespace game
