/*
 * Builds the mission window, its reward pop-ups and the quiz as object trees under one canvas, and
 * stores the handles in the managers' fields. Widgets that depend on game state start hidden or
 * disabled, and the managers' passes switch them on later. The list builders append in row order,
 * so a row's index links its widgets, its listener and the manager's tables. The managers, the
 * money display and the bottom menus must exist before the build. Listeners hold references to the
 * managers and the scene context, which therefore have to outlive the buttons.
 */
#include "missions/MissionScreens.h"

#include <string>

#include <array>
#include <optional>

#include <nlohmann/json.hpp>

#include "frame/GameManager.h"
#include "frame/UIManager.h"
#include "items/ItemManager.h"
#include "missions/MissionManager.h"
#include "missions/QuestManager.h"
#include "missions/QuizManager.h"
#include "missions/mission_tables.h"
#include "platform/localized_text.h"
#include "platform/data_documents.h"
#include "platform/localization.h"
#include "platform/ui_kit.h"

namespace game {

using platform::Color;
using platform::GameObject;
using platform::World;
using platform::kCanvasHeight;
using platform::kCanvasWidth;
using namespace platform::ui;

namespace {


// The quiz: a start button on the cafe floor, and a pop-up over its own dim panel with the quiz cat's
// line, the countdown, the O and X buttons and the two outcomes.
void BuildQuiz(World& w, GameObject canvas, QuizManager& quiz, GameObject bookCafe) {
  // On the floor under the check-in button, clear of the cat tower and the tables.
  quiz.startBtn = ButtonBox(w, "QuizStartBtn", bookCafe, {-440, 240, 0}, {130, 130}, kBlueButton, "O X");
  // The listener captures the manager by reference, so the quiz manager must live as long as the
  // button can be tapped.
  quiz.startBtn.GetButton()->AddListener([&quiz] { quiz.QuizStart(); });

  // The dim panel takes the taps behind the pop-up and closes nothing: the quiz ends by its buttons.
  quiz.quizFadeBlack = Panel(w, "QuizFadeBlack", canvas, {0, 0, 0}, {kCanvasWidth, kCanvasHeight}, kDim);
  quiz.quizFadeBlack.Add<platform::Button>();
  quiz.quizFadeBlack.SetActive(false);

  // The pop-up hangs from this one object: switching it off hides the cat, the countdown and
  // whichever answer buttons are still active inside it.
  quiz.quizUiSet = WindowFrame(w, "QuizUiSet", canvas, {0, 60, 0}, {900, 980});
  Panel(w, "QuizCatImg", quiz.quizUiSet, {0, 300, 0}, {260, 260}, kWhite, "CatIcon/1001");
  quiz.quizCountTxt = Label(w, "QuizCountTxt", quiz.quizUiSet, {360, 400, 0}, {140, 140}, 96,
                            {0.85f, 0.3f, 0.25f, 1}, "5");
  quiz.quizTalkTxt = Label(w, "QuizTalkTxt", quiz.quizUiSet, {0, 10, 0}, {820, 300}, 36);

  // An empty parent, so that O and X can be switched together. It sits at y -300, the same spot as
  // the reward button and the wrong-answer button below. The three must therefore take turns, and
  // the latter two start hidden.
  quiz.startSet = w.Create("QuizAnswerSet", quiz.quizUiSet);
  quiz.startSet.SetLocalPosition({0, -300, 0});
  GameObject oBtn = ButtonBox(w, "QuizOBtn", quiz.startSet, {-200, 0, 0}, {260, 200}, kBlueButton, "O");
  GameObject xBtn = CloseButton(w, "QuizXBtn", quiz.startSet, {200, 0, 0}, {260, 200}, kRedButton);
  // Both answers go through one method: true stands for O and false for X.
  oBtn.GetButton()->AddListener([&quiz] { quiz.QuizOXSelect(true); });
  xBtn.GetButton()->AddListener([&quiz] { quiz.QuizOXSelect(false); });

  quiz.quizRewardBtn =
      ButtonBox(w, "QuizRewardBtn", quiz.quizUiSet, {0, -300, 0}, {320, 150}, kGreenButton, {}, "UI/Coin");
  // The box was given an empty caption and a coin picture, so its OK is a child label of the same
  // size.
  Label(w, "QuizRewardBtnTxt", quiz.quizRewardBtn, {0, 0, 0}, {320, 150}, 48, kWhite, "OK");
  quiz.quizRewardBtn.GetButton()->AddListener([&quiz] { quiz.QuizReward(true); });
  quiz.quizRewardBtn.SetActive(false);
  quiz.quizWrongAnswer = ButtonBox(w, "QuizWrongAnswer", quiz.quizUiSet, {0, -300, 0}, {320, 150}, kRedButton, "OK");
  quiz.quizWrongAnswer.GetButton()->AddListener([&quiz] { quiz.QuizExit(); });
  quiz.quizWrongAnswer.SetActive(false);
  quiz.quizUiSet.SetActive(false);

  // The reward flight: nine coins in a small heap over the pop-up's place.
  quiz.quizRewardMoneyBox = w.Create("QuizRewardMoneyBox", canvas);
  quiz.quizRewardMoneyBox.SetLocalPosition({0, -150, 0});
  for (int i = 0; i < 9; ++i) {
    // Column i % 3 and row i / 3, each shifted by one to centre the heap: coin 0 lies at (-70,
    // -70), coin 4 at (0, 0) and coin 5 at (70, 0). Both sums are done on ints, so the row is a
    // whole number before the cast.
    const platform::Vec3 place{static_cast<float>((i % 3 - 1) * 70), static_cast<float>((i / 3 - 1) * 70), 0};
    GameObject coin = Panel(w, "QuizCoin" + std::to_string(i), quiz.quizRewardMoneyBox, place, {64, 64}, kWhite,
                            "UI/Coin");
    // The coins lie where the pop-up was; with raycasts off they do not take a tap meant for
    // something beneath them.
    coin.GetImage()->raycastTarget = false;
  }
  quiz.quizRewardMoneyBox.SetActive(false);
}

constexpr Color kTabOn = kOrange;
constexpr float kRowWidth = 920;

// The window's own labels, in the current language (data/missions/mission_window.json).
class WindowLabels {
 public:
  // Keeps a reference to the language, which must outlive this object. If the document cannot be
  // read, doc_ stays JSON null and lookups return empty strings, so the window is still built,
  // without those captions.
  explicit WindowLabels(const platform::Localization& language) : language_(language) {
    if (std::optional<nlohmann::json> doc = platform::ReadDataDocument("missions/mission_window.json")) {
      doc_ = std::move(*doc);
    }
  }
  // Reads the text once, for the language of this moment; use Keep for a label that has to follow
  // a later switch. A negative index is raised to 0, which is the "ko" column.
  std::string operator()(const char* key) const { return In(key, std::max(language_.CurrentIndex(), 0)); }
  // Writes the key's text on the label and keeps its five texts there, so a switch of language rewrites it.
  GameObject Keep(GameObject label, const char* key) const {
    std::array<std::string, 5> texts;
    // Slot i holds the language at kKeys[i], so the order of that array must match the language
    // indices used elsewhere. A language missing from the document leaves an empty slot.
    for (size_t i = 0; i < texts.size(); ++i) texts[i] = In(key, static_cast<int>(i));
    return platform::Localize(label, texts, language_.CurrentLanguage());
  }

 private:
  // The index is not checked, so callers must pass 0 to 4. A missing key, an entry that is not an
  // object, a missing language and a value that is not a string each give an empty string.
  std::string In(const char* key, int index) const {
    static constexpr std::array<const char*, 5> kKeys = {"ko", "en", "ja", "zh_hans", "zh_hant"};
    // The contains test must come before the subscript: on a const json, operator[] with an absent
    // key is undefined behaviour rather than a null result.
    if (!doc_.is_object() || !doc_.contains(key) || !doc_[key].is_object()) return {};
    const nlohmann::json& texts = doc_[key];
    auto it = texts.find(kKeys[static_cast<size_t>(index)]);
    return it != texts.end() && it->is_string() ? it->get<std::string>() : std::string();
  }

  const platform::Localization& language_;
  nlohmann::json doc_;
};

// Starts hidden, as the managers' passes light it when something can be claimed. Its image ignores
// raycasts, because badges overlap buttons and tabs that must still take the tap.
GameObject Badge(World& w, const std::string& name, GameObject parent, platform::Vec3 position) {
  GameObject badge = Panel(w, name, parent, position, {52, 52}, kBadgeRed);
  Label(w, name + "Txt", badge, {0, 0, 0}, {52, 52}, 34, kWhite, "!");
  badge.GetImage()->raycastTarget = false;
  badge.SetActive(false);
  return badge;
}

// The position is the centre of the box, so the text starts half a width to its left. A 560 wide
// title at x -40 begins at -320, exactly where the row's 130 wide picture at x -385 ends.
GameObject LeftLabel(World& w, const std::string& name, GameObject parent, platform::Vec3 position, platform::Vec2 size,
                     int fontSize) {
  GameObject label = Label(w, name, parent, position, size, fontSize);
  label.GetText()->alignment = platform::TextAnchor::MiddleLeft;
  return label;
}

// A progress bar made from a slider the player cannot drag. Its range and value are left unset
// here, since the list passes write both through SetSlider.
GameObject Bar(World& w, const std::string& name, GameObject parent, platform::Vec3 position) {
  GameObject bar = w.Create(name, parent);
  bar.SetLocalPosition(position);
  bar.SetSizeDelta({540, 34});
  bar.Add<platform::Slider>().interactable = false;
  return bar;
}

// A tab: the selected look over the unselected one; only the unselected look takes taps.
void Tab(World& w, const std::string& name, GameObject parent, float x, const WindowLabels& labels, const char* key,
         std::vector<GameObject>& looks, MissionManager& missions, int position) {
  GameObject tab = w.Create(name, parent);
  tab.SetLocalPosition({x, 640, 0});
  // The slots are assigned, not appended, so the vector must already hold two elements. Index 0 is
  // the selected look and index 1 the unselected one, the order TopTabChange relies on.
  looks[0] = Panel(w, name + "On", tab, {0, 0, 0}, {300, 110}, kTabOn);
  labels.Keep(Label(w, name + "OnTxt", looks[0], {0, 0, 0}, {290, 110}, 32, kWhite), key);
  looks[1] = ButtonBox(w, name + "Off", tab, {0, 0, 0}, {300, 110}, kTabOff);
  labels.Keep(Label(w, name + "OffTxt", looks[1], {0, 0, 0}, {290, 110}, 32, kInk), key);
  // The position is captured by value because the parameter is gone once this call returns.
  looks[1].GetButton()->AddListener([&missions, position] { missions.TopTabChange(position); });
}

// Each widget list gets one entry per row, so element k belongs to row k; catkindVisitBWImg is the
// exception, as only rows with a cat add to it. Rows are created at y 0, and MissionListPass later
// orders and spaces them.
void BuildCumulativeRows(World& w, MissionManager& m) {
  const int rows = mission_tables::kMissionRowCount;
  for (int k = 0; k < rows; ++k) {
    const std::string id = std::to_string(k);
    GameObject row = Panel(w, "MissionSet" + id, m.missionContent, {0, 0, 0}, {kRowWidth, 164}, kEntryCream);
    m.missionSet.push_back(row);
    m.missionImg.push_back(
        Panel(w, "MissionImg" + id, row, {-385, 0, 0}, {130, 130}, kWhite, "MissionIcon/" + std::to_string(1000 + k)));
    // A negative kind marks a row without a cat. For a cat row the portrait covers the mission
    // picture and is tinted black, so it shows as a silhouette until MissionListPass paints it
    // white. A guest index of 4 gives the picture CatIcon/1005.
    if (const int cat = mission_tables::CatKindOfRow(k); cat >= 0) {
      const int guest = mission_tables::GuestIndexOfCatKind(cat);
      m.catkindVisitBWImg.push_back(Panel(w, "CatKindVisitBWImg" + std::to_string(cat), row, {-385, 0, 0}, {130, 130},
                                          {0, 0, 0, 1}, "CatIcon/" + std::to_string(1001 + guest)));
    }
    m.missionTitleTxt.push_back(LeftLabel(w, "MissionTitleTxt" + id, row, {-40, 48, 0}, {560, 50}, 30));
    GameObject bar = Bar(w, "MissionSlider" + id, row, {-50, 0, 0});
    m.missionSlider.push_back(bar);
    m.missionSliderTxt.push_back(Label(w, "MissionSliderTxt" + id, bar, {0, 0, 0}, {540, 34}, 24));
    Panel(w, "MissionRewardIcon" + id, row, {-295, -50, 0}, {40, 40}, kWhite, "UI/Coin").GetImage()->raycastTarget =
        false;
    m.missionRewardTxt.push_back(LeftLabel(w, "MissionRewardTxt" + id, row, {-30, -50, 0}, {480, 44}, 28));
    GameObject button = ButtonBox(w, "MissionRewardBtn" + id, row, {355, 0, 0}, {190, 110}, kGreenButton);
    button.SetInteractable(false);
    m.missionRewardBtn.push_back(button);
    m.missionRewardBtnTxt.push_back(Label(w, "MissionRewardBtnTxt" + id, button, {0, 0, 0}, {190, 110}, 28, kWhite));
    // k is copied into each listener, so a button keeps claiming its own row after the loop has
    // moved on.
    button.GetButton()->AddListener([&m, k] { m.MissionRewardCharge(k); });
  }
  // The per-cat portraits are kept by story-cat index.
  std::vector<GameObject> byCat(mission_tables::kStoryCatCount);
  // The copy keeps the order of pushing and drops portraits past kStoryCatCount, so there must be
  // at least that many cat rows. MissionListPass looks portraits up by cat kind, which fits as
  // long as the cat rows come in cat-kind order.
  for (int s = 0; s < mission_tables::kStoryCatCount; ++s) byCat[s] = m.catkindVisitBWImg[s];
  m.catkindVisitBWImg = byCat;
}

void BuildDailyRows(World& w, MissionManager& m, const WindowLabels& labels) {
  for (int i = 0; i < mission_tables::kDayMissionRowCount; ++i) {
    const std::string id = std::to_string(i);
    // Daily rows get their final place here, since no pass reorders them. Row 0 is centred at y
    // -88 and row 1 at -264; with panels 164 high and a step of 176, a gap of 12 remains.
    GameObject row = Panel(w, "DayMissionSet" + id, m.dayMissionContent, {0, -176.0f * (i + 0.5f), 0},
                           {kRowWidth, 164}, kEntryCream);
    // A daily row has its own picture: its id shares the cumulative rows' numbers, not their meaning.
    Panel(w, "DayMissionImg" + id, row, {-385, 0, 0}, {130, 130}, kWhite, "MissionIcon/Day" + id);
    m.dayMissionTitleTxt.push_back(LeftLabel(w, "DayMissionTitleTxt" + id, row, {-40, 48, 0}, {560, 50}, 30));
    GameObject bar = Bar(w, "DayMissionSlider" + id, row, {-50, 0, 0});
    m.dayMissionSlider.push_back(bar);
    m.dayMissionSliderTxt.push_back(Label(w, "DayMissionSliderTxt" + id, bar, {0, 0, 0}, {540, 34}, 24));
    Panel(w, "DayMissionRewardIcon" + id, row, {-295, -50, 0}, {40, 40}, kWhite, "UI/Coin");
    m.dayMissionRewardTxt.push_back(LeftLabel(w, "DayMissionRewardTxt" + id, row, {-30, -50, 0}, {480, 44}, 28));
    GameObject button = ButtonBox(w, "DayMissionRewardBtn" + id, row, {355, 0, 0}, {190, 110}, kGreenButton);
    button.SetInteractable(false);
    m.dayMissionRewardBtn.push_back(button);
    m.dayMissionRewardBtnTxt.push_back(
        Label(w, "DayMissionRewardBtnTxt" + id, button, {0, 0, 0}, {190, 110}, 24, kWhite));
    button.GetButton()->AddListener([&m, i] { m.DayMissionRewardCharge(i); });
    // The stamp shares the claim button's spot. DayMissionListPass shows the button while the row
    // is unclaimed and the stamp once it is claimed.
    GameObject stamp = Panel(w, "DayMissionCompleteImg" + id, row, {355, 0, 0}, {150, 150}, {1, 1, 1, 1}, "UI/Stamp");
    Label(w, "DayMissionCompleteImgTxt" + id, stamp, {0, 0, 0}, {150, 150}, 60, kBadgeRed, "OK");
    stamp.SetActive(false);
    m.dayMissionCompleteImg.push_back(stamp);

    // Rows 0 to 5 need no room, so they are finished at this point and get no cover.
    if (i < 6) continue;
    // Rows 6 and 7 wait under a cover until their room is ready and the player opens it.
    const int lock = i - 6;
    // The cover has the full size of the row and is itself a button, so it lies over the claim
    // button until the lock is opened.
    GameObject cover = ButtonBox(w, "DayMissionLockBack" + std::to_string(lock), row, {0, 0, 0}, {kRowWidth, 164},
                                 {0.22f, 0.18f, 0.16f, 0.88f});
    cover.Add<platform::Animator>();
    // MissionUIPopUpCall makes the cover tappable once its room is open; until then a tap does
    // nothing.
    cover.SetInteractable(false);
    cover.GetButton()->AddListener([&m, lock] { m.DayMissionLockOpen(lock); });
    Panel(w, "DayMissionLockIcon" + std::to_string(lock), cover, {-385, 0, 0}, {110, 110}, kWhite, "UI/Lock");
    // No list pass rewrites the hint, so it is registered through Keep to follow a switch of
    // language.
    GameObject hint = labels.Keep(Label(w, "DayMissionOpenTxt" + std::to_string(lock), cover, {60, 0, 0}, {760, 120}, 32,
                                        kWhite),
                                  lock == 0 ? "groupRoomHint" : "comicRoomHint");
    (lock == 0 ? m.dayMissionGroupRoomOpenTxt : m.dayMissionComicBookOpenTxt).push_back(hint);
    m.dayMissionLockBack[lock] = cover;
    m.dayMissionOpenPopUpLockHand[lock] = Panel(w, "DayMissionOpenPopUpLockHand" + std::to_string(lock), cover,
                                                {330, -30, 0}, {110, 110}, kWhite, "UI/PointHand");
    // The hand points at the cover and lies on top of it, so it must let the tap through.
    m.dayMissionOpenPopUpLockHand[lock].GetImage()->raycastTarget = false;
    m.dayMissionOpenPopUpLockHand[lock].SetActive(false);
    m.dayMissionOpenPopUpEx[lock] = Badge(w, "DayMissionOpenPopUpEx" + std::to_string(lock), cover, {430, 55, 0});
  }
}

// Builds two buttons on the same spot: a plain one for fish cans alone, and a plus one that adds
// money once the group room's row is open. Both call the same method, which picks the reward from
// the two room flags, so the passes must keep just one of them visible.
void BuildAllCompleteBar(World& w, GameObject popUp, MissionManager& m) {
  m.dayMissionCompleteSet = Panel(w, "DayMissionCompleteSet", popUp, {0, -700, 0}, {960, 130}, {0.93f, 0.86f, 0.74f, 1});
  GameObject bar = m.dayMissionCompleteSet;
  m.dayMissionCompleteRewardBtn = ButtonBox(w, "DayMissionCompleteRewardBtn", bar, {0, 0, 0}, {700, 104}, kBlueButton);
  m.dayMissionCompleteTxt = Label(w, "DayMissionCompleteTxt", m.dayMissionCompleteRewardBtn, {-30, 0, 0}, {620, 100}, 34,
                                  kWhite);
  m.dayMissionCashImg = Panel(w, "DayMissionCashImg", m.dayMissionCompleteRewardBtn, {300, 0, 0}, {70, 70}, kWhite,
                              "UI/FishCan");
  m.dayMissionCompleteRewardBtn.SetInteractable(false);
  m.dayMissionCompleteRewardBtn.GetButton()->AddListener([&m] { m.DayMissionCompleteRewardCash(); });

  m.dayMissionCompleteRewardMoneyPlusBtn =
      ButtonBox(w, "DayMissionCompleteRewardMoneyPlusBtn", bar, {0, 0, 0}, {700, 104}, kBlueButton);
  GameObject plus = m.dayMissionCompleteRewardMoneyPlusBtn;
  // Label 0 carries the wording with the can count and label 1 the money line. Label 2 spans the
  // whole button for the taken text and replaces the other two, which is why it starts hidden.
  m.dayMissionRewardPlusCompleteTxt[0] = Label(w, "DayMissionRewardPlusCompleteTxt0", plus, {-110, 0, 0}, {460, 100}, 32,
                                               kWhite);
  m.dayMissionRewardPlusCompleteTxt[1] = Label(w, "DayMissionRewardPlusCompleteTxt1", plus, {210, 0, 0}, {200, 100}, 30,
                                               kWhite);
  m.dayMissionRewardPlusCompleteTxt[2] = Label(w, "DayMissionRewardPlusCompleteTxt2", plus, {0, 0, 0}, {660, 100}, 34,
                                               kWhite);
  m.dayMissionRewardPlusCompleteTxt[2].SetActive(false);
  m.dayMissionPlusRewadImg[0] = Panel(w, "DayMissionPlusRewadImg0", plus, {120, 0, 0}, {64, 64}, kWhite, "UI/FishCan");
  m.dayMissionPlusRewadImg[1] = Panel(w, "DayMissionPlusRewadImg1", plus, {300, 0, 0}, {64, 64}, kWhite, "UI/Coin");
  plus.SetInteractable(false);
  plus.SetActive(false);
  plus.GetButton()->AddListener([&m] { m.DayMissionCompleteRewardCash(); });

  // The flights' icons and amounts rest over the bar until a reward sends them off.
  m.dayMissionRewardCashMove = Panel(w, "DayMissionRewardCashMove", bar, {300, 0, 0}, {70, 70}, kWhite, "UI/FishCan");
  m.dayMissionRewardCashMove.SetActive(false);
  // These two cans start at x 110 and 150. The flight with two cans uses both, and the flight of
  // one can plus money uses index 0 alone.
  for (int i = 0; i < 2; ++i) {
    m.dayMissionRewardCashMove2[i] = Panel(w, "DayMissionRewardCashMove2_" + std::to_string(i), bar,
                                           {110.0f + 40 * i, 0, 0}, {70, 70}, kWhite, "UI/FishCan");
    m.dayMissionRewardCashMove2[i].SetActive(false);
  }
  for (int i = 0; i < 5; ++i) {
    GameObject coin = Panel(w, "DayMissionRewardMoneyMove" + std::to_string(i), bar, {260.0f + 20 * i, 0, 0}, {60, 60},
                            kWhite, "UI/Coin");
    coin.SetActive(false);
    m.dayMissionRewardMoneyMove.push_back(coin);
  }
  // Amounts shown above the bar at x -200, 0 and 200. RewardFlight uses index 0 for a reward of
  // cans alone, and indices 1 and 2 together for cans and money.
  for (int i = 0; i < 3; ++i) {
    m.plusTxt[i] = Label(w, "DayMissionPlusTxt" + std::to_string(i), bar, {-200.0f + 200 * i, 110, 0}, {240, 80}, 44,
                         {0.95f, 0.55f, 0.15f, 1});
    m.plusTxt[i].SetActive(false);
  }
}

void BuildNewCatRows(World& w, MissionManager& m) {
  for (int i = 0; i < mission_tables::kNewCatMissionCount; ++i) {
    const std::string id = std::to_string(i);
    const std::string picture = "CatIcon/" + std::to_string(1001 + mission_tables::GuestIndexOfCatKind(i));
    // Row i must stand for entry i of catVisitMissionList, as NewCatMissionPass addresses these
    // widgets by that index. The rows are spaced later by StackRows.
    GameObject row = Panel(w, "NewCatMissionSet" + id, m.newCatMissionContent, {0, 0, 0}, {kRowWidth, 226}, kEntryCream);
    m.newCatMissionSet.push_back(row);
    m.newCatMissionImgSprite.push_back(picture);
    m.newCatMissionImg.push_back(Panel(w, "NewCatMissionImg" + id, row, {-375, 20, 0}, {150, 150}, kWhite, picture));
    // The same picture, tinted almost black and laid exactly over the coloured one.
    // NewCatMissionPass hides this shade when the cat has come and its books and dishes are owned.
    GameObject shade = Panel(w, "NewCatMissionBwImg" + id, row, {-375, 20, 0}, {150, 150}, {0, 0, 0, 0.85f}, picture);
    shade.GetImage()->raycastTarget = false;
    m.newCatMissionBwImg.push_back(shade);
    m.newCatMissionNameTxt.push_back(Label(w, "NewCatMissionNameTxt" + id, row, {-375, -80, 0}, {240, 64}, 22));
    // Cat names differ in length from language to language, so the text may shrink to fit its 240
    // by 64 box.
    m.newCatMissionNameTxt.back().GetText()->bestFit = true;
    m.newCatMissionConditionTxt.push_back(
        LeftLabel(w, "NewCatMissionConditionTxt" + id, row, {20, 0, 0}, {520, 200}, 23));
    m.newCatMissionRewardImg.push_back(
        Panel(w, "NewCatMissionRewardImg" + id, row, {365, 55, 0}, {64, 64}, kWhite, "UI/FishCan"));
    GameObject button = ButtonBox(w, "NewCatMissionRewardBtn" + id, row, {365, -35, 0}, {180, 100}, kGreenButton);
    button.SetInteractable(false);
    m.newCatMissionRewardBtn.push_back(button);
    m.newCatMissionRewardBtnTxt.push_back(
        Label(w, "NewCatMissionRewardBtnTxt" + id, button, {0, 0, 0}, {180, 100}, 26, kWhite));
    button.GetButton()->AddListener([&m, i] { m.NewCatMissionReward(i); });
    m.newCatMissionExImg.push_back(Badge(w, "NewCatMissionExImg" + id, row, {435, 90, 0}));
  }
  m.newCatMissionRewardSprite[0] = "UI/FishCan";
}

// The additional-reward pop-up of daily rows 6 and 7, over its own dim panel.
void BuildAddReward(World& w, GameObject canvas, MissionManager& m, const WindowLabels& labels) {
  m.addRewardFadeBlack = Panel(w, "AddRewardFadeBlack", canvas, {0, 0, 0}, {kCanvasWidth, kCanvasHeight}, kDim);
  // The button has no listener: it catches taps beside the pop-up, so the reward is taken with the
  // confirm button and cannot be dismissed by accident.
  m.addRewardFadeBlack.Add<platform::Button>();
  m.addRewardFadeBlack.SetActive(false);
  m.addRewardSet = WindowFrame(w, "AddRewardSet", canvas, {0, 0, 0}, {820, 720});
  // The order follows addRewardIndex: 0 is the money of the group room's row and 1 the fish can of
  // the comic book room's row.
  m.addRewardSprite = {"UI/Coin", "UI/FishCan"};
  m.addRewardImg = Panel(w, "AddRewardImg", m.addRewardSet, {0, 220, 0}, {150, 150}, kWhite, "UI/Coin");
  m.addRewardDescTxt[0] = Label(w, "AddRewardDescTxt0", m.addRewardSet, {0, 50, 0}, {740, 150}, 30);
  m.addRewardDescTxt[1] = Label(w, "AddRewardDescTxt1", m.addRewardSet, {0, -110, 0}, {740, 150}, 28);
  GameObject button = ButtonBox(w, "AddRewardBtn", m.addRewardSet, {0, -270, 0}, {320, 110}, kGreenButton);
  // This caption is read once and not kept, because DayMissionRewardCharge overwrites it with the
  // amount before it opens the pop-up.
  m.addRewardBtnTxt = Label(w, "AddRewardBtnTxt", button, {0, 0, 0}, {320, 110}, 38, kWhite, labels("confirm"));
  button.GetButton()->AddListener([&m] { m.AddReward(); });
  m.addRewardSet.SetActive(false);
}

// The unlock-reward pop-up that the rooms and the worker tutorial fill and open.
void BuildUnlockReward(World& w, GameObject canvas, MissionManager& m, const WindowLabels& labels) {
  // This pop-up has no dim panel of its own; SandItemRewardMove switches off the shared fadeBlack
  // when it closes.
  m.dayMissionOpenPopup = WindowFrame(w, "DayMissionOpenPopup", canvas, {0, 0, 0}, {840, 920});
  m.dayMissionOpenPopUpTitleTxt = Label(w, "DayMissionOpenPopUpTitleTxt", m.dayMissionOpenPopup, {0, 380, 0},
                                        {780, 80}, 36);
  // The picture: 0 the group room's new daily row, 1 a reward (the comic room's new row, the staff lesson's gift).
  m.dayMissionOpenPopUpSprite = {"MissionIcon/OpenGroupRoom", "MissionIcon/OpenReward"};
  // The reward icons: kind 1 shows three of its hourglasses, kind 0 the cat vitamins.
  m.dayMissionOpenRewardSprite = {"Goods/SandWatch5Min", "Goods/SandWatch10Min", "Goods/SandWatch30Min", "Goods/VitaNang"};
  m.dayMissionOpenPopUpImg = Panel(w, "DayMissionOpenPopUpImg", m.dayMissionOpenPopup, {0, 170, 0}, {280, 280}, kWhite,
                                   m.dayMissionOpenPopUpSprite[1]);
  m.dayMissionOpenPopUpDescTxt = Label(w, "DayMissionOpenPopUpDescTxt", m.dayMissionOpenPopup, {0, -70, 0},
                                       {760, 200}, 30);
  // The icons stand at x 170, 235 and 300, closer than their width of 90, so they overlap like a
  // fan. SandItemRewardMove flies these same objects to the bag and then returns them to these
  // places.
  for (int i = 0; i < 3; ++i) {
    GameObject icon = Panel(w, "DayMissionOpenRewardImg" + std::to_string(i), m.dayMissionOpenPopup,
                            {170.0f + 65 * i, 60, 0}, {90, 90}, kWhite, "UI/Hourglass");
    icon.GetImage()->raycastTarget = false;
    m.dayMissionOpenRewardImg[i] = icon;
  }
  m.dayMissionOpenConfirmBtn = labels.Keep(ButtonBox(w, "DayMissionOpenConfirmBtn", m.dayMissionOpenPopup,
                                                     {0, -360, 0}, {320, 110}, kGreenButton, labels("confirm")),
                                           "confirm");
  m.dayMissionOpenConfirmBtn.GetButton()->AddListener([&m] { m.DayMissionOpenPopUpExit(); });
  m.dayMissionOpenPopup.SetActive(false);
}

void BuildMissionWindow(World& w, GameObject canvas, SceneContext& scene, const WindowLabels& labels) {
  MissionManager& m = *scene.missionManager;
  // RewardFlight sends the fish cans to this label's position. The handle is taken once, so the
  // money display must be built before this window.
  m.cashResourcePosition = scene.gameManager->cashMoneyTxt;

  // The missions button is the bottom menu's third, in the cafe and in the kitchen; its badge lights when
  // any row can be claimed.
  QuestManager& quests = *scene.questManager;
  for (const GameObject& menu : {quests.bottomBtns[2], quests.kitchenBottomBtns[2]}) {
    // Both menus open the same window; a menu entry without a Button component is passed over.
    if (platform::Button* button = menu.GetButton()) button->AddListener([&m] { m.MissionUIPopUpCall(); });
  }
  // The badge is attached to the cafe's menu button alone; the kitchen's button gets none.
  m.missionExclamationMark = Badge(w, "MissionExclamationMark", quests.bottomBtns[2], {65, 60, 0});

  m.missionPopUpSet = WindowFrame(w, "MissionPopUpSet", canvas, {0, -30, 0}, {1000, 1580});
  GameObject popUp = m.missionPopUpSet;
  GameObject close = CloseButton(w, "MissionPopUpExitBtn", popUp, {450, 745, 0});
  ItemManager& items = *scene.itemManager;
  // MissionUIPopUpExit leaves the shared dim switched on, so the close button is bound to
  // ItemManager's exit rather than to that method directly.
  close.GetButton()->AddListener([&items] { items.FadeBlickExit(); });
  // The last argument is the tab's position. Positions 0, 1 and 2 must match the order of
  // missionContents, because TopTabChange uses one number for both.
  Tab(w, "MissionTab", popUp, -320, labels, "tabCumulative", m.missionTab, m, 0);
  Tab(w, "DayMissionTab", popUp, 0, labels, "tabDaily", m.dayMissionTab, m, 1);
  Tab(w, "NewCatMissionTab", popUp, 320, labels, "tabNewCat", m.newCatMissionTab, m, 2);
  // Mark 0 belongs to the cumulative tab and mark 1 to the daily tab, each 130 to the right of its
  // tab's centre: -320 + 130 = -190.
  m.missionCheckMark[0] = Badge(w, "MissionCheckMark0", popUp, {-190, 680, 0});
  m.missionCheckMark[1] = Badge(w, "MissionCheckMark1", popUp, {130, 680, 0});
  m.newCatMissionTabExImg = Badge(w, "NewCatMissionTabExImg", popUp, {450, 680, 0});

  m.missionScrollView = Panel(w, "MissionScrollView", popUp, {0, -10, 0}, {960, 1190}, {0.95f, 0.90f, 0.82f, 1});
  m.missionScrollView.Add<platform::ScrollRect>();
  // The lists hang from the scroll view's top edge; their rows stack downwards from y 0.
  GameObject top = w.Create("MissionListTop", m.missionScrollView);
  // Half the scroll view's height of 1190 is 595, which puts this parent on the top edge.
  top.SetLocalPosition({0, 595, 0});
  m.missionContent = w.Create("MissionContent", top);
  m.dayMissionContent = w.Create("DayMissionContent", top);
  m.newCatMissionContent = w.Create("NewCatMissionContent", top);
  // The order is the tab order. The second list holds the same three objects; TopTabChange goes
  // through it to move each list back to its top.
  m.missionContents = {m.missionContent, m.dayMissionContent, m.newCatMissionContent};
  m.missionScrollViewContent = m.missionContents;
  // The row builders parent their rows to the three content objects, so they have to run after
  // those are created.
  BuildCumulativeRows(w, m);
  BuildDailyRows(w, m, labels);
  BuildNewCatRows(w, m);
  BuildAllCompleteBar(w, popUp, m);

  m.missionAllAdCompleteBtn = ButtonBox(w, "MissionAllAdCompleteBtn", popUp, {-300, 745, 0}, {360, 70}, kGameOrange);
  labels.Keep(Label(w, "MissionAllAdCompleteBtnTxt", m.missionAllAdCompleteBtn, {0, 0, 0}, {360, 70}, 26, kWhite),
              "claimAll");
  m.missionAllAdCompleteBtn.SetInteractable(false);
  // The capture refers to the scene context itself, so the context must outlive the button. The
  // button asks for an advert and claims nothing by itself; MissionListPass enables it while a
  // cumulative row can be claimed.
  m.missionAllAdCompleteBtn.GetButton()->AddListener([&scene] { scene.Advert(AdvertAsk::FullPage); });
  popUp.SetActive(false);
  m.newCatMissionTabExImg.SetActive(false);

  BuildAddReward(w, canvas, m, labels);
  BuildUnlockReward(w, canvas, m, labels);
}

}  // namespace

void BuildMissionScreens(World& w, GameObject canvas, SceneContext& scene) {
  // Needed only during the build: no listener captures it, and labels registered through Keep hold
  // their own texts.
  const WindowLabels labels(*scene.missionManager->services().localization);
  BuildMissionWindow(w, canvas, scene, labels);
  // The start button becomes a child of bookCafeSet, so the cafe must have been built by now.
  BuildQuiz(w, canvas, *scene.quizManager, scene.uIManager->bookCafeSet);
}

}  // namespace game
