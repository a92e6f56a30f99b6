// The silver-vine garden: the closed garden's cover and opening, seven plots with their locks and plants,
// the buy, watering, harvest, rest and submarine windows, and the tutorial's hand.
#include <string>

#include "frame/TalkManager.h"
#include "frame/UIManager.h"
#include "garret/GarretScreens.h"
#include "garret/SilverVineManager.h"
#include "garret/garden_tables.h"
#include "minigames/FlatBirdManager.h"
#include "missions/QuestManager.h"
#include "platform/format.h"
#include "platform/localization.h"
#include "garret/LanguageTexts.h"
#include "platform/ui_kit.h"
#include "shop/AdRewardManager.h"

namespace game {

using platform::Color;
using platform::GameObject;
using platform::Vec3;
using platform::World;
using namespace platform::ui;
namespace gd = garden_tables;

namespace {

// Indexed by plot number. Columns are 315 apart and rows 390, so plots of 290 by 350 leave gaps of
// 25 and 40. The seventh plot stands alone in the middle column.
constexpr Vec3 kPlotAt[gd::kPlants] = {{-300, 300, 0}, {15, 300, 0},  {330, 300, 0}, {-300, -90, 0},
                                       {15, -90, 0},    {330, -90, 0}, {15, -480, 0}};
constexpr platform::Vec2 kPlotSize{290, 350};

// Pairs the language index read at build time with the manager's text keeper, so a builder can
// write t(five) for a label. The pointer leads into the manager and is not owned here.
struct Texts {
  int language;
  LanguageTexts* kept;
  std::string operator()(const gd::Five& five) const { return kept->Say(five, language); }
};

// The title is placed from the window's size: 60 below the top edge and 120 narrower than the
// window. A 780 by 600 window gets its title at y 240, 660 wide. The window is returned inactive,
// so what the caller then builds inside it stays unseen until it is opened.
GameObject Window(World& w, const std::string& name, GameObject canvas, platform::Vec2 size, const std::string& title) {
  GameObject window = WindowFrame(w, name, canvas, {0, 0, 0}, size);
  NoTaps(Label(w, name + "Title", window, {0, size.y / 2 - 60, 0}, {size.x - 120, 70}, 40, kInk, title));
  window.SetActive(false);
  return window;
}

// The size is read back from the window, so the cross stays 50 in from the top right corner
// whatever size the window was given: (340, 250) for one of 780 by 600.
GameObject Close(World& w, const std::string& name, GameObject window, std::function<void()> onTap) {
  const platform::Vec2 size = window.sizeDelta();
  GameObject close = CloseButton(w, name, window, {size.x / 2 - 50, size.y / 2 - 50, 0});
  close.GetButton()->AddListener(std::move(onTap));
  return close;
}

// The picture takes no taps because it lies over a plant's button, and it starts inactive with its
// Animator attached, so activating the object is left to the manager.
GameObject Effect(World& w, const std::string& name, GameObject parent, Vec3 at, const std::string& sprite) {
  GameObject e = Panel(w, name, parent, at, {200, 200}, kWhite, sprite);
  NoTaps(e);
  e.Add<platform::Animator>();
  e.SetActive(false);
  return e;
}

// Builds the two faces of plot i in the same spot: the lock with its prices, active from the
// start, and the plant, inactive. The listeners hold the manager by reference and the plot number
// by value, so the manager must outlive the buttons.
void BuildPlot(World& w, GameObject group, SilverVineManager& g, int i, const Texts& t) {
  const size_t p = static_cast<size_t>(i);
  const std::string n = std::to_string(i);
  // Seven pictures for each plant, numbered from 0: plant 2 gets SilverVine/Plant2/0 to
  // SilverVine/Plant2/6. They must be filled in before the plant's image below, which starts with
  // number 6.
  for (int k = 0; k < 7; ++k) g.silverVineSprite[p][static_cast<size_t>(k)] = "SilverVine/Plant" + n + "/" + std::to_string(k);
  g.silverVineFruitSprite[p] = "Goods/SilverVineFruit" + n;

  // The lock: its soil picture (child 0) fades when the seed is bought.
  GameObject lock = Panel(w, "NeedSilveVineSet" + n, group, kPlotAt[p], kPlotSize, {1, 1, 1, 0});
  NoTaps(lock);
  g.needSilveVineSet[p] = lock;
  // Has to be created before the buy button to be the lock's first child; anything added to the
  // lock ahead of it would shift the index that the fade depends on.
  NoTaps(Panel(w, "NeedSilveVineImg" + n, lock, {0, 50, 0}, {250, 250}, kWhite, "SilverVine/Locked"));
  GameObject buy = ButtonBox(w, "SilverVineTutoBuyBtn" + n, lock, {0, -110, 0}, {260, 110}, kGreenButton);
  g.silverVineTutoBuyBtn[p] = buy;
  buy.GetButton()->AddListener([&g, i] { g.SilverVineBuyUICall(i); });
  NoTaps(Panel(w, "LockSilverVineMoneyIcon" + n, buy, {-100, 22, 0}, {34, 34}, kWhite, "UI/Coin"));
  g.lockSilverVineMoneyTxt[p] = Label(w, "LockSilverVineMoneyTxt" + n, buy, {15, 22, 0}, {200, 44}, 28, kWhite);
  NoTaps(Panel(w, "LockSilverVinePopularityIcon" + n, buy, {-100, -24, 0}, {30, 30}, kWhite, "UI/Heart"));
  g.lockSilverVinePopultyTxt[p] = Label(w, "LockSilverVinePopultyTxt" + n, buy, {15, -24, 0}, {200, 40}, 26, kWhite);
  // The price labels lie over the buy button, so they must not take the tap meant for it.
  NoTaps(g.lockSilverVineMoneyTxt[p]);
  NoTaps(g.lockSilverVinePopultyTxt[p]);
  (void)t;

  // The plant: a button over its picture, its gauge and its marks.
  GameObject plant = ButtonBox(w, "SilveVine" + n, group, kPlotAt[p], kPlotSize, {1, 1, 1, 0});
  // Shares the lock's position and size, so only one of the two should be active at a time. It is
  // a transparent button: what the player sees are the pictures built inside it.
  g.silveVine[p] = plant;
  plant.GetButton()->AddListener([&g, i] { g.SilverVineWaterUICall(i); });
  g.silveVineImg[p] = Panel(w, "SilveVineImg" + n, plant, {0, 40, 0}, {240, 240}, kWhite, g.silverVineSprite[p][6]);
  NoTaps(g.silveVineImg[p]);
  g.silverVineSlider[p] = Panel(w, "SilverVineSlider" + n, plant, {0, -115, 0}, {250, 28}, {1, 1, 1, 0});
  NoTaps(g.silverVineSlider[p]);
  // The slider serves only as a gauge; left interactable, it could be dragged by the player.
  g.silverVineSlider[p].Add<platform::Slider>().interactable = false;
  g.silverVineSliderTxt[p] = Label(w, "SilverVineSliderTxt" + n, plant, {0, -152, 0}, {290, 40}, 24);
  NoTaps(g.silverVineSliderTxt[p]);
  g.restTimeBubbleImg[p] = Panel(w, "RestTimeBubbleImg" + n, plant, {100, 140, 0}, {80, 80}, kWhite, "SilverVine/RestBubble");
  NoTaps(g.restTimeBubbleImg[p]);
  g.restTimeBubbleImg[p].SetActive(false);
  g.silverVineLevelUpEffect[p] = Effect(w, "SilverVineLevelUpEffect" + n, plant, {0, 40, 0}, "SilverVine/LevelUp");
  g.watringAnimator[p] = Effect(w, "WatringAnimator" + n, plant, {-60, 120, 0}, "SilverVine/Watering");
  plant.SetActive(false);
}

// Fills the garden itself, everything that hangs under the UI shell's silverVineSet. That object
// must already exist when this runs, since it is used as the parent throughout.
void BuildPlace(World& w, SceneContext& scene, SilverVineManager& g, const Texts& t) {
  UIManager& ui = *scene.uIManager;
  GameObject garden = ui.silverVineSet;
  // Closed is number 0 and open number 1. The background below starts with number 0, so the pair
  // must be set before the panel is created.
  g.sliverVineBackSprite = {"SilverVine/Closed", "SilverVine/Open"};
  g.silverVineBack = Panel(w, "SilverVineBack", garden, {0, 0, 0}, {platform::kCanvasWidth, platform::kCanvasHeight},
                           kWhite, g.sliverVineBackSprite[0]);
  NoTaps(g.silverVineBack);
  // Under the top bar's row of buttons, above the beds.
  PlatedLabel(w, "SilverVineTitle", garden, {0, 630, 0}, {520, 76}, 44, kInk, t(gd::kGardenTitle));
  g.groupRoomPlaceMoveBtn =
      ButtonBox(w, "SilverVineGroupRoomMoveBtn", garden, {-430, -850, 0}, {130, 130}, kWhite, {}, "UI/MoveGroupRoom");
  g.groupRoomPlaceMoveBtn.GetButton()->AddListener([&ui] { ui.MovePlace("GroupRoom"); });
  GameObject cans = Panel(w, "WaterItemResource", garden, {0, -850, 0}, {230, 80}, {0.98f, 0.94f, 0.86f, 1});
  NoTaps(cans);
  NoTaps(Panel(w, "WaterItemResourceIcon", cans, {-75, 0, 0}, {60, 60}, kWhite, "UI/WaterCan"));
  g.waterItemResourceTxt = Label(w, "WaterItemResourceTxt", cans, {30, 0, 0}, {150, 70}, 38, kInk, "0");
  NoTaps(g.waterItemResourceTxt);

  // One parent for all seven plots, so that a single SetActive shows or hides them together. Each
  // plot keeps its own active state for lock and plant under it.
  g.silverVineGroup = w.Create("SilverVineGroup", garden);
  for (int i = 0; i < gd::kPlants; ++i) BuildPlot(w, g.silverVineGroup, g, i, t);
  // Another handle to plant 0 and not a second object, so it can only be taken once the loop has
  // built the plots.
  g.silverVineTuto0 = g.silveVine[0];
  g.silverVineGroup.SetActive(false);

  g.flatBirdMiniGameBtn =
      ButtonBox(w, "FlatBirdMiniGameBtn", garden, {380, -800, 0}, {220, 170}, kWhite, {}, "SilverVine/Submarine");
  g.flatBirdMiniGameBtn.GetButton()->AddListener([&g] { g.FlatBirdGameArbeitWakeUpUICall(); });
  g.flatBirdMiniGameBtn.SetActive(false);

  // The closed garden's cover with its opening button.
  g.workImg = Panel(w, "WorkImg", garden, {0, -40, 0}, {1000, 1480}, kWhite, "SilverVine/Cover");
  NoTaps(g.workImg);
  // The opening button is a child of the cover, so hiding the cover takes the button, its title
  // and both prices with it.
  g.silverVineRoomOpenBtn = ButtonBox(w, "SilverVineRoomOpenBtn", g.workImg, {0, -250, 0}, {380, 200}, kWindowCream);
  NoTaps(Label(w, "SilverVineRoomOpenTitle", g.silverVineRoomOpenBtn, {0, 55, 0}, {360, 60}, 34, kInk, t(gd::kOpenConfirm)));
  NoTaps(Panel(w, "SilverVineOpenMoneyIcon", g.silverVineRoomOpenBtn, {-130, -5, 0}, {40, 40}, kWhite, "UI/Coin"));
  g.silverVineOpenMoneyTxt = Label(w, "SilverVineOpenMoneyTxt", g.silverVineRoomOpenBtn, {20, -5, 0}, {260, 50}, 32);
  NoTaps(Panel(w, "SilverVineOpenPopularityIcon", g.silverVineRoomOpenBtn, {-130, -60, 0}, {36, 36}, kWhite, "UI/Heart"));
  g.silverVineOpenPopultyTxt = Label(w, "SilverVineOpenPopultyTxt", g.silverVineRoomOpenBtn, {20, -60, 0}, {260, 50}, 30);
  NoTaps(g.silverVineOpenMoneyTxt);
  NoTaps(g.silverVineOpenPopultyTxt);
  g.silverVineRoomOpenBtn.GetButton()->AddListener([&g] { g.SliverVineOpenRoomOpenUICall(); });

  g.silverVineTutoFadeBlack = WindowDim(w, "SilverVineTutoFadeBlack", garden, DimTaps::PassThrough);
  // Replaces the dim's own colour with black at 30 % opacity, so the garden stays visible under it
  // during the lesson.
  g.silverVineTutoFadeBlack.GetImage()->color = {0, 0, 0, 0.3f};
}

// Builds the windows on the canvas, each one right after its dim. Window and dim are separate
// objects, both kept on the manager, so whoever opens or closes a window has to switch the two
// together. Labels created without a text here stay blank until the manager fills them in.
void BuildWindows(World& w, GameObject canvas, SceneContext& scene, SilverVineManager& g, const Texts& t) {
  // A window that asks for a choice (open, rent, water, the submarine) takes a tap beside it, as the other
  // rooms' windows do: only its X closes it, so a lesson waiting on it is not lost to a stray tap.
  g.silverVineOpenSetFadeBlack = WindowDim(w, "SilverVineOpenSetFadeBlack", canvas);
  g.silverVineOpenSet = Window(w, "SilverVineOpenSet", canvas, {780, 600}, t(gd::kOpenTitle));
  NoTaps(Label(w, "SilverVineOpenDesc", g.silverVineOpenSet, {0, 60, 0}, {700, 180}, 34, kInk, t(gd::kOpenDesc)));
  g.silverVineOpenSetMoneyTxt = Label(w, "SilverVineOpenSetMoneyTxt", g.silverVineOpenSet, {20, -90, 0}, {400, 60}, 40);
  NoTaps(Panel(w, "SilverVineOpenSetMoneyIcon", g.silverVineOpenSet, {-170, -90, 0}, {50, 50}, kWhite, "UI/Coin"));
  ButtonBox(w, "SilverVineOpenConfirmBtn", g.silverVineOpenSet, {0, -210, 0}, {300, 100}, kGreenButton, t(gd::kOpenConfirm))
      .GetButton()
      ->AddListener([&g] { g.SliverVineOpenConFirm(); });
  Close(w, "SilverVineOpenExitBtn", g.silverVineOpenSet, [&g] { g.SliverVineOpenRoomOpenUIExit(); });

  g.silverVineLockOpenSetFadeBlack = WindowDim(w, "SilverVineLockOpenSetFadeBlack", canvas);
  // One window serves all seven plots. Its confirm listener passes no plot number, so the manager
  // has to remember the one it was given by SilverVineBuyUICall(i).
  g.silverVineLockOpenSet = Window(w, "SilverVineLockOpenSet", canvas, {760, 540}, t(gd::kBuyTitle));
  g.silverVineBuyDescTxt = Label(w, "SilverVineBuyDescTxt", g.silverVineLockOpenSet, {0, 50, 0}, {680, 150}, 36);
  NoTaps(g.silverVineBuyDescTxt);
  g.silverVineBuyBtn = ButtonBox(w, "SilverVineBuyBtn", g.silverVineLockOpenSet, {0, -160, 0}, {400, 110}, kGreenButton);
  g.silverVineBuyMoneyTxt = Label(w, "SilverVineBuyMoneyTxt", g.silverVineBuyBtn, {0, 0, 0}, {390, 100}, 34, kWhite);
  NoTaps(g.silverVineBuyMoneyTxt);
  g.silverVineBuyBtn.GetButton()->AddListener([&g] { g.SilverVineBuyConFirm(); });
  Close(w, "SilverVineBuyExitBtn", g.silverVineLockOpenSet, [&g] { g.SilverVineBuyUIExit(); });

  g.silverVineWaterFadeBlackSet = WindowDim(w, "SilverVineWaterFadeBlackSet", canvas);
  g.silverVineWaterSet = Window(w, "SilverVineWaterSet", canvas, {780, 760}, t(gd::kWaterTitle));
  g.silverVineWaterFreeBtn = ButtonBox(w, "SilverVineWaterFreeBtn", g.silverVineWaterSet, {0, 170, 0}, {420, 130}, kGreenButton);
  g.silverVineWaterFreeBtnTxt = Label(w, "SilverVineWaterFreeBtnTxt", g.silverVineWaterFreeBtn, {0, 0, 0}, {410, 120}, 32, kWhite);
  NoTaps(g.silverVineWaterFreeBtnTxt);
  // Both ways of watering end in SilverVineWater, and the word passed tells them apart: "free"
  // here and "can" for the button below. A changed word has to be changed in that method too.
  g.silverVineWaterFreeBtn.GetButton()->AddListener([&g] { g.SilverVineWater("free"); });
  NoTaps(Panel(w, "SilverVineWaterCanIcon", g.silverVineWaterSet, {0, 10, 0}, {90, 90}, kWhite, "UI/WaterCan"));
  // Slot 1 is the minus button and slot 0 the plus button, although minus is built first.
  g.waterPlusMinusBtn[1] = ButtonBox(w, "WaterMinusBtn", g.silverVineWaterSet, {-220, -90, 0}, {100, 100}, kGreenButton, "-");
  g.waterPlusMinusCntTxt = Label(w, "WaterPlusMinusCntTxt", g.silverVineWaterSet, {0, -90, 0}, {260, 80}, 42);
  NoTaps(g.waterPlusMinusCntTxt);
  g.waterPlusMinusBtn[0] = ButtonBox(w, "WaterPlusBtn", g.silverVineWaterSet, {220, -90, 0}, {100, 100}, kGreenButton, "+");
  // The slot number is also the argument: 0 for plus, 1 for minus. It is captured by value,
  // because the loop variable is gone by the time a button is tapped.
  for (int k = 0; k < 2; ++k) g.waterPlusMinusBtn[static_cast<size_t>(k)].GetButton()->AddListener([&g, k] { g.WaterPlusMinus(k); });
  g.silverVineWaterBtn = ButtonBox(w, "SilverVineWaterBtn", g.silverVineWaterSet, {0, -240, 0}, {380, 100}, kGreenButton,
                                   t(gd::kWaterWithCans));
  g.silverVineWaterBtn.GetButton()->AddListener([&g] { g.SilverVineWater("can"); });
  Close(w, "SilverVineWaterExitBtn", g.silverVineWaterSet, [&g] { g.SilverVineWaterUIExit(); });

  g.silverVineGetFadeBlack = WindowDim(w, "SilverVineGetFadeBlack", canvas, DimTaps::PassThrough);
  // This window has no cross, and its dim is built with PassThrough and without a tap handler, so
  // the two buttons below are the only controls it offers.
  g.silverVineGet = Window(w, "SilverVineGet", canvas, {760, 640}, t(gd::kHarvestTitle));
  g.silverVineFruitGetImg = Panel(w, "SilverVineFruitGetImg", g.silverVineGet, {0, -10, 0}, {200, 200}, kWhite);
  NoTaps(g.silverVineFruitGetImg);
  GameObject harvest = ButtonBox(w, "SilverVineFruitGetBtn", g.silverVineGet, {-170, -220, 0}, {300, 100}, kGreenButton,
                                 t(gd::kHarvest));
  // The plain harvest passes false. The advert button does not harvest by itself: it only asks for
  // the advert under the key "FruitGet", which must match the key the advert manager knows.
  harvest.GetButton()->AddListener([&g] { g.SilverVineFruitGet(false); });
  GameObject advert = ButtonBox(w, "SilverVineFruitGetAdBtn", g.silverVineGet, {170, -220, 0}, {300, 100}, kWhite,
                                t(gd::kHarvestAd), "UI/AdButton");
  AdRewardManager& adverts = *scene.adRewardManager;
  advert.GetButton()->AddListener([&adverts] { adverts.Show("FruitGet"); });
  // The same two buttons are kept twice in opposite order: number 0 is the harvest button in
  // silverVineFruitGetBtn but the advert button in fruitGetBtn. Check which array is in use before
  // indexing it.
  g.silverVineFruitGetBtn = {harvest, advert};
  g.fruitGetBtn = {advert, harvest};

  // This window only tells the remaining rest and asks for no choice, so a tap beside it closes it
  // through the same method as its cross.
  g.silverVineRestTimeFadeBlackSet =
      TapDim(w, "SilverVineRestTimeFadeBlackSet", canvas, [&g] { g.SilverVineRestTimeSetUIExit(); });
  g.silverVineRestTimeSet = Window(w, "SilverVineRestTimeSet", canvas, {720, 440}, t(gd::kRestTitle));
  NoTaps(Panel(w, "SilverVineRestTimeImg", g.silverVineRestTimeSet, {-230, -10, 0}, {110, 110}, kWhite, "SilverVine/RestBubble"));
  g.silverVineRestTimeTxt = Label(w, "SilverVineRestTimeTxt", g.silverVineRestTimeSet, {60, -10, 0}, {520, 100}, 36);
  NoTaps(g.silverVineRestTimeTxt);
  Close(w, "SilverVineRestTimeExitBtn", g.silverVineRestTimeSet, [&g] { g.SilverVineRestTimeSetUIExit(); });

  g.arbeitWakeUpSetFadeBlack = WindowDim(w, "SilverVineSubmarinePromptFadeBlack", canvas);
  g.arbeitWakeUpSet = Window(w, "SilverVineSubmarinePrompt", canvas, {740, 480}, t(gd::kPromptTitle));
  NoTaps(Label(w, "SilverVineSubmarinePromptDesc", g.arbeitWakeUpSet, {0, 20, 0}, {660, 160}, 34, kInk, t(gd::kPromptDesc)));
  FlatBirdManager& submarine = *scene.flatBirdManager;
  // The listener captures both managers by reference; submarine is a reference to the scene's
  // manager, not a local copy, so it stays usable after this function returns.
  ButtonBox(w, "SilverVineSubmarineGoBtn", g.arbeitWakeUpSet, {0, -150, 0}, {280, 100}, kGreenButton, t(gd::kPromptGo))
      .GetButton()
      ->AddListener([&g, &submarine] {
        // The prompt's exit comes first, so that the prompt and its dim do not remain behind when
        // the submarine's window is called up.
        g.FlatBirdGameArbeitWakeUpUIExit();
        submarine.FlatBirdGameUICall();
      });
  Close(w, "SilverVineSubmarinePromptExitBtn", g.arbeitWakeUpSet, [&g] { g.FlatBirdGameArbeitWakeUpUIExit(); });

  // The lesson's last steps point at the submarine window's start and close buttons.
  g.miniGameTutoBtn[0] = submarine.startBtn;
  g.miniGameTutoBtn[1] = submarine.exitBtn;
}

}  // namespace

// Builds the whole garden in a fixed order: the place, the windows, then the lesson's frame and
// hand. Collecting the texts comes after that, because it walks objects that must already exist.
// It relies on the shell's silverVineSet and the submarine's window having been built before, and
// should run once, since every call would create all objects again.
void BuildGardenScreens(World& w, GameObject canvas, SceneContext& scene) {
  SilverVineManager& g = *scene.silverVineManager;
  // The language is read once, for the first texts only. The object lives just for this call, and
  // no listener captures it.
  const Texts t{g.services().localization->CurrentIndex(), &g.languageTexts};
  BuildPlace(w, scene, g, t);
  BuildWindows(w, canvas, scene, g, t);
  // The frame and the hand get a layer of their own instead of a place inside a window, so closing
  // a window does not hide them.
  GameObject pointers = w.Create("SilverVinePointLayer", canvas);
  g.silverVineTutorialWhite = TutorialFrame(w, "SilverVineTutorialWhite", pointers, {1, 0.95f, 0.6f, 0.9f});
  g.silverVinePoint = TutorialHand(w, "SilverVinePoint", pointers, "Quest/Hand0");
  scene.questManager->pointer.AddHand(g.silverVinePoint);
  // Each root hands its labels to languageTexts. A new window of the garden has to be added to
  // this list. The submarine's window belongs to another manager, but its texts are kept here as
  // well.
  for (GameObject root : {scene.uIManager->silverVineSet, g.silverVineOpenSet, g.silverVineLockOpenSet, g.silverVineWaterSet,
                          g.silverVineGet, g.silverVineRestTimeSet, g.arbeitWakeUpSet, scene.flatBirdManager->flatBirdBack})
    g.languageTexts.Collect(root);
  TalkManager& talk = *scene.talkManager;
  // Tells the talk manager what to do for talks of this type. The captured references are to scene
  // managers, which must live as long as the registration.
  talk.RegisterTalkType("silverVineTutorial", {[&talk, &g] {
                          // Goes on only while a lesson line is left: with five lines, indices 0
                          // to 4 pass and 5 does nothing. The cast keeps the comparison signed, so
                          // a negative index would not turn into a huge number.
                          if (g.silverVineTutorialTalkIndex < static_cast<int>(g.silverVineTutorial.size())) {
                            talk.HandBack("SilverVineManager.QuestProgress");
                            g.QuestProgress();
                          }
                        }});
}

}  // namespace game
