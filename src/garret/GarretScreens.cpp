// The garret: seven rooms on the attic floor, the way up from the cafe's cat tower, the dictionary, the
// windows of the opening, the room purchase, the description and the time cut, and the tutorial's hands.
#include "frame/TalkManager.h"
#include "garret/GarretScreens.h"

#include <string>

#include "cafe/BookCafeManager.h"
#include "frame/UIManager.h"
#include "garret/GarretManager.h"
#include "garret/garret_tables.h"
#include "items/ItemManager.h"
#include "missions/QuestManager.h"
#include "platform/format.h"
#include "platform/localization.h"
#include "garret/LanguageTexts.h"
#include "platform/ui_kit.h"

namespace game {

using platform::Color;
using platform::GameObject;
using platform::Vec3;
using platform::World;
using namespace platform::ui;
namespace gt = garret_tables;

namespace {

// The rooms show their own wallpaper untinted: a cool wall a pale coat stands out on.
const Color kRoomWall{1, 1, 1, 1};
const Color kPlate{0.36f, 0.25f, 0.18f, 0.92f};

// Room 0 stands at the bottom left, room 6 alone at the top, as the stairs come up from the cafe.
constexpr Vec3 kRoomAt[gt::kRooms] = {{-265, -590, 0}, {265, -590, 0}, {-265, -215, 0}, {265, -215, 0},
                                      {-265, 160, 0},  {265, 160, 0},  {0, 535, 0}};
// Shared by a room and its lock plate, so the plate covers the room exactly. The positions above
// leave gaps: columns are 530 apart for a width of 500 and rows 375 apart for a height of 340,
// which gives 30 and 35.
constexpr platform::Vec2 kRoomSize{500, 340};

// Picks the text for a label while the screens are built, in the language current at that moment.
// Going through LanguageTexts::Say, and not indexing the five directly, involves the object that
// LanguageWatchCorutine later asks to rewrite the labels. The kept pointer is not owned; it points
// into the GarretManager.
struct Texts {
  int language;
  LanguageTexts* kept;
  std::string operator()(const gt::Five& five) const { return kept->Say(five, language); }
};

// Starts hidden, for other code to switch on. It lets taps through, because it can sit on a button
// and would otherwise swallow taps meant for it.
GameObject Mark(World& w, const std::string& name, GameObject parent, Vec3 at) {
  GameObject mark = Panel(w, name, parent, at, {44, 44}, kNewMarkRed, "UI/NewMark");
  NoTaps(mark);
  mark.SetActive(false);
  return mark;
}

// The garret cats 0-6, once met, stand in the aisle between the counter and the first row of tables, clear
// of the seats, the side buttons and the way up; their pictures let taps through to the floor.
constexpr Vec3 kRoomCatAt[7] = {{-300, 345, 0}, {-200, 315, 0}, {-100, 345, 0}, {0, 315, 0},
                                {100, 345, 0},  {200, 315, 0},  {300, 345, 0}};

// Builds two pictures per cat, plain and hanok, on the same spot and both hidden, and stores them
// in BookCafeManager. Whoever shows a cat has to pick one of them, or the two would overlap.
void BuildCafeRoomCats(World& w, UIManager& ui, BookCafeManager& cafe) {
  for (size_t k = 0; k < 7; ++k) {
    const std::string n = std::to_string(k);
    GameObject plain = Panel(w, "RoomCat" + n, ui.bookCafeSet, kRoomCatAt[k], {130, 130}, kWhite, "GarretCatBody/" + n);
    GameObject hanok =
        Panel(w, "RoomCatHanok" + n, ui.bookCafeSet, kRoomCatAt[k], {130, 130}, kWhite, "GarretCatBody/Hanok" + n);
    for (GameObject figure : {plain, hanok}) {
      NoTaps(figure);
      figure.SetActive(false);
    }
    cafe.roomCat[k] = plain;
    cafe.roomCatHanok[k] = hanok;
  }
}

// The open button and the move button overlap, at x 400 and 420 on the same y of 540, so one of
// them should be visible at a time: Start chooses by garretOpenBool and GarretOpenConFirm swaps
// them.
void BuildCafeEntry(World& w, SceneContext& scene, GarretManager& g, const Texts& t) {
  UIManager& ui = *scene.uIManager;
  BuildCafeRoomCats(w, ui, *scene.bookCafeManager);
  // The way up stands over the cafe's cat tower.
  g.openGarretBtn = ButtonBox(w, "OpenGarretBtn", ui.bookCafeSet, {400, 540, 0}, {230, 170}, kWindowCream);
  GameObject icon = Panel(w, "OpenGarretIcon", g.openGarretBtn, {-70, 30, 0}, {80, 80}, kWhite, "UI/Place/Garret");
  NoTaps(icon);
  GameObject title = Label(w, "OpenGarretTitle", g.openGarretBtn, {40, 40, 0}, {140, 60}, 30, kInk, t(gt::kGarretTitle));
  NoTaps(title);
  g.garretOpenMoneyTxt = Label(w, "GarretOpenMoneyTxt", g.openGarretBtn, {0, -20, 0}, {220, 44}, 28);
  g.garretOpenPopultyTxt = Label(w, "GarretOpenPopultyTxt", g.openGarretBtn, {0, -60, 0}, {220, 40}, 26);
  Panel(w, "GarretOpenMoneyIcon", g.openGarretBtn, {-95, -20, 0}, {34, 34}, kWhite, "UI/Coin");
  Panel(w, "GarretOpenPopularityIcon", g.openGarretBtn, {-95, -60, 0}, {30, 30}, kWhite, "UI/Heart");
  // The listeners in these builders capture the manager by reference, so it has to outlive the
  // buttons.
  g.openGarretBtn.GetButton()->AddListener([&g] { g.GarretOpen(); });

  g.garretMoveBtn = ButtonBox(w, "GarretMoveBtn", ui.bookCafeSet, {420, 540, 0}, {130, 130}, kWhite, {}, "UI/MoveGarret");
  g.garretMoveBtn.GetButton()->AddListener([&ui] { ui.MovePlace("Garret"); });
  g.garretMoveExImg = Mark(w, "GarretMoveExImg", g.garretMoveBtn, {48, 48, 0});
  g.garretMoveBtn.SetActive(false);
  // PassThrough keeps this dim from taking taps, so a button beneath it can still be pressed
  // during the tour.
  g.garretTutoFadeBlack = WindowDim(w, "GarretTutoFadeBlack", ui.bookCafeSet, DimTaps::PassThrough);
  g.garretTutoFadeBlack.GetImage()->color = {0, 0, 0, 0.3f};
}

// Builds room r with everything on it and stores the objects at index r in the manager's lists.
// The listeners take r by value: they run long after this call has returned, when a reference to
// it would be dangling.
void BuildRoom(World& w, GameObject garret, GarretManager& g, int r) {
  const size_t i = static_cast<size_t>(r);
  const std::string n = std::to_string(r);
  GameObject room = ButtonBox(w, "GarretRoom" + n, garret, kRoomAt[i], kRoomSize, kRoomWall, {}, "Garret/Room");
  g.garretRoom[i] = room;
  room.GetButton()->AddListener([&g, r] { g.GarretCatBatchUICall(r); });
  PlatedLabel(w, "GarretRoomNumber" + n, room, {-205, 135, 0}, {56, 50}, 32, kInk, std::to_string(r + 1));
  g.garretRoomUseTimeTxt[i] = Label(w, "GarretRoomUseTimeTxt" + n, room, {-60, -135, 0}, {260, 50}, 34);
  NoTaps(g.garretRoomUseTimeTxt[i]);
  g.garretRoomUseTimeTxt[i].SetActive(false);
  g.garretRoomCatAblityImg[i] = Panel(w, "GarretRoomCatAblityImg" + n, room, {190, 120, 0}, {70, 70}, kWhite);
  NoTaps(g.garretRoomCatAblityImg[i]);
  g.garretRoomCatAblityImg[i].SetActive(false);
  g.garretUseExImg[i] = Mark(w, "GarretUseExImg" + n, room, {-140, 135, 0});
  g.garretRoomMoneyPosition[i] = w.Create("GarretRoomMoneyPosition" + n, room);
  g.garretRoomMoneyPosition[i].SetLocalPosition({170, 60, 0});
  GameObject box = ButtonBox(w, "GarretRoomMoneyBox" + n, room, {170, -90, 0}, {120, 100}, kWhite, {}, "Garret/MoneyBox");
  g.garretRoomMoneyBox[i] = box;
  box.SetInteractable(false);
  box.GetButton()->AddListener([&g, r] { g.GarretRoomMoneyBoxGet(r); });
  // The box's first child is its label; the coins land after it.
  g.roomMoneyPlusTxt[i] = Label(w, "RoomMoneyPlusTxt" + n, box, {0, 80, 0}, {220, 50}, 34, {0.85f, 0.55f, 0.05f, 1});
  NoTaps(g.roomMoneyPlusTxt[i]);
  g.roomMoneyPlusTxt[i].SetActive(false);

  // The plate spans the whole room, so a locked room answers with the purchase window instead of
  // the placing of a cat. Its two texts are left empty here: GarretRoomOpenCheckCorutine writes
  // them and sets whether the plate takes taps, while GarretRoomStartInit and GarretRoomOpen hide
  // it for open rooms.
  GameObject plate = ButtonBox(w, "LockGarretRoom" + n, room, {0, 0, 0}, kRoomSize, kPlate);
  g.lockGarretRoom[i] = plate;
  plate.GetButton()->AddListener([&g, r] { g.GarretRoomOpenUICall(r); });
  NoTaps(Panel(w, "LockGarretRoomIcon" + n, plate, {0, 60, 0}, {90, 90}, kWhite, "UI/Lock"));
  NoTaps(Panel(w, "LockGarretMoneyIcon" + n, plate, {-110, -40, 0}, {40, 40}, kWhite, "UI/Coin"));
  g.lockGarretMoneyTxt[i] = Label(w, "LockGarretMoneyTxt" + n, plate, {20, -40, 0}, {220, 50}, 34, kWhite);
  NoTaps(Panel(w, "LockGarretPopularityIcon" + n, plate, {-110, -100, 0}, {36, 36}, kWhite, "UI/Heart"));
  g.lockGarretPopultyTxt[i] = Label(w, "LockGarretPopultyTxt" + n, plate, {20, -100, 0}, {220, 50}, 32, kWhite);
}

void BuildGarretPlace(World& w, SceneContext& scene, GarretManager& g, const Texts& t) {
  GameObject garret = scene.uIManager->garretSet;
  // Between the top bar's buttons, above the top room.
  PlatedLabel(w, "GarretTitle", garret, {75, 775, 0}, {230, 66}, 42, kInk, t(gt::kGarretTitle));
  g.bookCafePlaceMoveBtn =
      ButtonBox(w, "GarretBookCafeMoveBtn", garret, {430, -850, 0}, {130, 130}, kWhite, {}, "UI/MoveBookCafe");
  UIManager& ui = *scene.uIManager;
  g.bookCafePlaceMoveBtn.GetButton()->AddListener([&ui] { ui.MovePlace("BookCafe"); });
  for (int r = 0; r < gt::kRooms; ++r) BuildRoom(w, garret, g, r);
  for (int k = 0; k < 7; ++k) g.garretRoomCatAblitySprite[static_cast<size_t>(k)] = "Garret/Ability" + std::to_string(k);
  // Figures are children of the garret, not of a room, since the same cat can stay in different
  // rooms. They start hidden at the origin; GarretRoomStartInit calls PlaceFigure for the cats
  // that are staying.
  for (int id = 0; id < gt::kCats; ++id) {
    GameObject figure = Panel(w, "GarretRoomCat" + std::to_string(id), garret, {0, 0, 0}, {220, 220}, kWhite,
                              "GarretCatBody/" + std::to_string(id));
    NoTaps(figure);
    figure.SetActive(false);
    g.garretRoomCat[static_cast<size_t>(id)] = figure;
  }
  g.garretRoomMoneyClone = Panel(w, "GarretRoomMoneyClone", garret, {0, 0, 0}, {50, 50}, kWhite, "UI/Coin");
  NoTaps(g.garretRoomMoneyClone);
  g.garretRoomMoneyClone.SetActive(false);
  g.garretCatDictionary =
      ButtonBox(w, "GarretCatDictionary", garret, {-420, -850, 0}, {170, 150}, kWhite, {}, "UI/DictionaryMenu");
  g.garretCatDictionary.GetButton()->AddListener([&g] { g.GarretCatDictionaryUICall(); });
  g.catExclamationMarkImg = Mark(w, "CatExclamationMarkImg", g.garretCatDictionary, {60, 55, 0});
  // The third bottom button is looked up once, so the quest buttons have to be built before this
  // runs. With fewer than three of them missionBtn stays an empty handle instead of reading past
  // the end.
  g.missionBtn = scene.questManager->bottomBtns.size() > 2 ? scene.questManager->bottomBtns[2] : GameObject{};
  g.garretFadeBlack = WindowDim(w, "GarretFadeBlack", garret, DimTaps::PassThrough);
  g.garretFadeBlack.GetImage()->color = {0, 0, 0, 0.3f};
}

void BuildOpenWindows(World& w, GameObject canvas, GarretManager& g, ItemManager& items, const Texts& t) {
  // Copied into the close button's listener, so it may outlive this function. The dim behind
  // garretOpenSet is the scene's shared fadeBlack, not one built here, and the closing goes
  // through ItemManager.
  auto closeAll = [&items] { items.FadeBlickExit(); };
  g.garretOpenSet = WindowFrame(w, "GarretOpenSet", canvas, {0, 0, 0}, {780, 600});
  Label(w, "GarretOpenTitle", g.garretOpenSet, {0, 220, 0}, {700, 70}, 44, kInk, t(gt::kOpenTitle));
  Label(w, "GarretOpenDesc", g.garretOpenSet, {0, 60, 0}, {700, 200}, 34, kInk, t(gt::kOpenDesc));
  // Formatted once, while the window is built. The amount is there because the constructor has
  // already set garretOpenMoney; a later change would not reach this label.
  GameObject price = Label(w, "GarretOpenPrice", g.garretOpenSet, {0, -90, 0}, {600, 60}, 38, kInk,
                           platform::FormatN0(g.garretOpenMoney));
  NoTaps(Panel(w, "GarretOpenPriceIcon", price, {-170, 0, 0}, {50, 50}, kWhite, "UI/Coin"));
  GameObject confirm = ButtonBox(w, "GarretOpenConfirmBtn", g.garretOpenSet, {0, -210, 0}, {300, 100}, kGreenButton,
                                 t(gt::kOpenConfirm));
  confirm.GetButton()->AddListener([&g] { g.GarretOpenConFirm(); });
  CloseButton(w, "GarretOpenExitBtn", g.garretOpenSet, {340, 250, 0}).GetButton()->AddListener(closeAll);
  g.garretOpenSet.SetActive(false);

  g.garretWarningSet = WindowFrame(w, "GarretWarningSet", canvas, {0, 0, 0}, {760, 480});
  Label(w, "GarretWarningTitle", g.garretWarningSet, {0, 160, 0}, {700, 70}, 42, kInk, t(gt::kWarningTitle));
  Label(w, "GarretWarningDesc", g.garretWarningSet, {0, 10, 0}, {680, 180}, 34, kInk, t(gt::kWarningDesc));
  ButtonBox(w, "GarretWarningOkBtn", g.garretWarningSet, {0, -160, 0}, {260, 90}, kGreenButton, t(gt::kOk))
      .GetButton()
      ->AddListener([&g] { g.GarretWarningUIExit(); });
  g.garretWarningSet.SetActive(false);

  g.garretOpenEffect = Panel(w, "GarretOpenEffect", canvas, {0, 0, 0}, {500, 500}, kWhite, "Effect/Buy");
  NoTaps(g.garretOpenEffect);
  // OpenEffectCorutine sets isEffect on this animator; without the component it would skip that
  // and just show and hide the picture.
  g.garretOpenEffect.Add<platform::Animator>();
  g.garretOpenEffect.SetActive(false);

  // This window has a dim of its own, and a tap on it closes the window like the close button.
  // GarretRoomOpenUICall and GarretRoomOpenUIExit switch dim and window together, so neither is
  // left behind alone.
  g.garretLockOpenSetFadeBlack = WindowDim(w, "GarretLockOpenSetFadeBlack", canvas);
  g.garretLockOpenSetFadeBlack.Add<platform::Button>().AddListener([&g] { g.GarretRoomOpenUIExit(); });
  g.garretLockOpenSet = WindowFrame(w, "GarretLockOpenSet", canvas, {0, 0, 0}, {760, 560});
  // Created without text: title, question and price depend on the room, and GarretRoomOpenUICall
  // writes them when the window opens.
  g.lockOpenUITitleText = Label(w, "LockOpenUITitleText", g.garretLockOpenSet, {0, 200, 0}, {700, 70}, 40);
  g.lockOpenUIDescText = Label(w, "LockOpenUIDescText", g.garretLockOpenSet, {0, 50, 0}, {680, 160}, 34);
  GameObject buy = ButtonBox(w, "GarretRoomOpenBtn", g.garretLockOpenSet, {0, -170, 0}, {380, 110}, kGreenButton);
  g.lockOpenUIMoneyText = Label(w, "LockOpenUIMoneyText", buy, {0, 0, 0}, {370, 100}, 36, kWhite);
  NoTaps(g.lockOpenUIMoneyText);
  // Passes no room number: GarretRoomOpen uses selectGarretRoom, set when the plate was tapped.
  buy.GetButton()->AddListener([&g] { g.GarretRoomOpen(); });
  CloseButton(w, "GarretLockOpenExitBtn", g.garretLockOpenSet, {330, 230, 0}).GetButton()->AddListener([&g] {
    g.GarretRoomOpenUIExit();
  });
  g.garretLockOpenSet.SetActive(false);
}

// Builds the dictionary as two windows: a list of the cats and, opened from a picture in it, the
// description of one cat with its action at the bottom. The picture's listener tells the manager
// which cat was tapped; after that the manager has to remember the choice itself, as the action
// buttons pass no id.
void BuildDictionary(World& w, GameObject canvas, GarretManager& g, const Texts& t) {
  g.garretCatDictionarySet = WindowFrame(w, "GarretCatDictionarySet", canvas, {0, -20, 0}, {960, 1480});
  Label(w, "GarretCatDictionaryTitle", g.garretCatDictionarySet, {0, 680, 0}, {800, 70}, 44, kInk, t(gt::kDictionaryTitle));
  g.warningTxt = Label(w, "GarretWarningTxt", g.garretCatDictionarySet, {0, 620, 0}, {860, 50}, 30,
                       kReasonRed, t(gt::kPlaceHint));
  g.warningTxt.SetActive(false);
  CloseButton(w, "GarretCatDictionaryExitBtn", g.garretCatDictionarySet, {430, 690, 0}).GetButton()->AddListener([&g] {
    g.GarretCatDictionaryUIExit();
  });
  g.garretCatDictionaryContent = w.Create("GarretCatDictionaryContent", g.garretCatDictionarySet);
  for (int id = 0; id < gt::kCats; ++id) {
    const size_t i = static_cast<size_t>(id);
    const std::string n = std::to_string(id);
    // Three columns and seven rows hold the 21 cats. The column is id % 3 shifted to -1, 0 or 1,
    // and the integer division id / 3 gives the row. Cat 7 lands in the middle column of row 2, at
    // x 0 and y 500 - 370 = 130; the last, cat 20, at x 300 and y 500 - 1110 = -610.
    const Vec3 at{static_cast<float>((id % 3) - 1) * 300.0f, 500.0f - static_cast<float>(id / 3) * 185.0f, 0};
    g.gCatDictionaryCatImgBack[i] = Panel(w, "GCatDictionaryCatImgBack" + n, g.garretCatDictionaryContent, at,
                                          {280, 170}, {0.93f, 0.85f, 0.72f, 1});
    NoTaps(g.gCatDictionaryCatImgBack[i]);
    g.gCatDictionaryDescCatSprite[i] = "GarretCatIcon/" + n;
    g.gCatDictionaryCatImg[i] = ButtonBox(w, "GCatDictionaryCatImg" + n, g.garretCatDictionaryContent,
                                          {at.x, at.y + 20, 0}, {120, 120}, kWhite, {}, g.gCatDictionaryDescCatSprite[i]);
    g.gCatDictionaryCatImg[i].GetButton()->AddListener([&g, id] { g.GarretCatDictionaryDescUICall(id); });
    g.garretCatDictionaryNmTxt[i] = Label(w, "GarretCatDictionaryNmTxt" + n, g.garretCatDictionaryContent,
                                          {at.x, at.y - 65, 0}, {280, 40}, 22);
    NoTaps(g.garretCatDictionaryNmTxt[i]);
    g.batchCheckImg[i] = Panel(w, "BatchCheckImg" + n, g.garretCatDictionaryContent, {at.x - 100, at.y + 50, 0},
                               {50, 50}, kWhite, "Garret/Staying");
    NoTaps(g.batchCheckImg[i]);
    g.batchCheckImg[i].SetActive(false);
    g.garretCatDiaryExclamImg[i] = Mark(w, "GarretCatDiaryExclamImg" + n, g.garretCatDictionaryContent,
                                        {at.x + 100, at.y + 55, 0});
  }
  g.garretCatDictionarySet.SetActive(false);

  g.GarretCatDictionaryDescFadeBlack = WindowDim(w, "GarretCatDictionaryDescFadeBlack", canvas);
  g.GarretCatDictionaryDescFadeBlack.Add<platform::Button>().AddListener([&g] { g.GarretCatDictionaryDescUIExit(); });
  g.GarretCatDictionaryDesc = WindowFrame(w, "GarretCatDictionaryDesc", canvas, {0, 0, 0}, {820, 1000});
  GameObject d = g.GarretCatDictionaryDesc;
  g.gCatDictionaryDescCatImg = Panel(w, "GCatDictionaryDescCatImg", d, {0, 300, 0}, {260, 260}, kWhite);
  NoTaps(g.gCatDictionaryDescCatImg);
  g.gCatDictionaryDescCatNmTxt = Label(w, "GCatDictionaryDescCatNmTxt", d, {0, 130, 0}, {760, 60}, 38);
  g.gCatDictionaryDescCatDescTxt = Label(w, "GCatDictionaryDescCatDescTxt", d, {0, 10, 0}, {740, 170}, 28);
  g.gCatDictionaryDescCatAblityTxt =
      Label(w, "GCatDictionaryDescCatAblityTxt", d, {0, -110, 0}, {740, 60}, 30, {0.20f, 0.45f, 0.20f, 1});
  g.gCatDictionaryDescCatVisitTxt =
      Label(w, "GCatDictionaryDescCatVisitTxt", d, {0, -180, 0}, {740, 60}, 26, {0.45f, 0.30f, 0.20f, 1});
  for (GameObject o : {g.gCatDictionaryDescCatNmTxt, g.gCatDictionaryDescCatDescTxt, g.gCatDictionaryDescCatAblityTxt,
                       g.gCatDictionaryDescCatVisitTxt})
    NoTaps(o);
  // Four objects share the spot at y -330: placing, inviting, inviting for fruit, and the
  // cool-down left. They are hidden together below, and the code that opens the description has to
  // show the one that fits the cat, since they would cover each other.
  g.batchBtn = ButtonBox(w, "GarretBatchBtn", d, {0, -330, 0}, {320, 110}, kGreenButton, t(gt::kPlace));
  g.batchBtn.GetButton()->AddListener([&g] { g.GarretCatBatch(); });
  // A tap while the button is not interactable still gets an answer: onRefused leads to
  // SayWhyNoPlace instead of GarretCatBatch.
  g.batchBtn.GetButton()->onRefused = [&g] { g.SayWhyNoPlace(); };
  g.garretCatComeBtn = ButtonBox(w, "GarretCatComeBtn", d, {0, -330, 0}, {320, 110}, kGreenButton, t(gt::kInvite));
  g.garretCatComeBtn.GetButton()->AddListener([&g] { g.GarretRoomCatCome(); });
  g.garretCatSilverVineFruitComeBtn =
      ButtonBox(w, "GarretCatSilverVineFruitComeBtn", d, {0, -330, 0}, {360, 110}, kGreenButton);
  g.silverVineFruitImg = Panel(w, "SilverVineFruitImg", g.garretCatSilverVineFruitComeBtn, {-120, 0, 0}, {80, 80}, kWhite);
  NoTaps(g.silverVineFruitImg);
  g.silverVineFruitCntTxt =
      Label(w, "SilverVineFruitCntTxt", g.garretCatSilverVineFruitComeBtn, {10, 0, 0}, {120, 80}, 34, kWhite);
  NoTaps(g.silverVineFruitCntTxt);
  NoTaps(Label(w, "SilverVineFruitComeTxt", g.garretCatSilverVineFruitComeBtn, {115, 0, 0}, {130, 80}, 30, kWhite,
               t(gt::kInvite)));
  // The same call as the plain invite button and without an argument, so GarretRoomCatCome has to
  // find out for itself whether the cat costs fruit.
  g.garretCatSilverVineFruitComeBtn.GetButton()->AddListener([&g] { g.GarretRoomCatCome(); });
  g.returnVisitTimeImg = Panel(w, "ReturnVisitTimeImg", d, {0, -330, 0}, {420, 100}, {0.85f, 0.80f, 0.72f, 1});
  NoTaps(g.returnVisitTimeImg);
  g.returnVisitTimeText = Label(w, "ReturnVisitTimeText", g.returnVisitTimeImg, {0, 0, 0}, {400, 90}, 34);
  NoTaps(g.returnVisitTimeText);
  for (GameObject o : {g.batchBtn, g.garretCatComeBtn, g.garretCatSilverVineFruitComeBtn, g.returnVisitTimeImg})
    o.SetActive(false);
  CloseButton(w, "GarretCatDictionaryDescExitBtn", d, {370, 460, 0}).GetButton()->AddListener([&g] {
    g.GarretCatDictionaryDescUIExit();
  });
  d.SetActive(false);
}

// A notice with nothing to decide: the OK button and a tap on the dim both call
// ReservationPopUpUiExit. Title and description are created empty, to be filled when the pop-up is
// called up.
void BuildCutPopUp(World& w, GameObject canvas, GarretManager& g, const Texts& t) {
  g.reservationPopUpSetFadeBlack = WindowDim(w, "ReservationPopUpSetFadeBlack", canvas);
  g.reservationPopUpSetFadeBlack.Add<platform::Button>().AddListener([&g] { g.ReservationPopUpUiExit(); });
  g.reservationPopUpSet = WindowFrame(w, "GarretReservationPopUpSet", canvas, {0, 0, 0}, {780, 460});
  g.reservationPopUpTitleTxt = Label(w, "ReservationPopUpTitleTxt", g.reservationPopUpSet, {0, 150, 0}, {740, 70}, 36);
  g.reservationPopUpDescTxt = Label(w, "ReservationPopUpDescTxt", g.reservationPopUpSet, {0, 10, 0}, {720, 150}, 32);
  ButtonBox(w, "ReservationPopUpOkBtn", g.reservationPopUpSet, {0, -150, 0}, {260, 90}, kGreenButton, t(gt::kOk))
      .GetButton()
      ->AddListener([&g] { g.ReservationPopUpUiExit(); });
  g.reservationPopUpSet.SetActive(false);
  // Lets taps through and has no button of its own; the Room_Cat talk handler registered at the
  // end hides it.
  g.garretFirstCatVisitFadeBlack = WindowDim(w, "GarretFirstCatVisitFadeBlack", canvas, DimTaps::PassThrough);
}

}  // namespace

// Builds the garret's screens in one pass and stores them in the manager. The builders come first
// because the later steps use the objects they make: a root handed to Collect before it is built
// would be an empty handle. The scene's managers, and the cafe and garret places of the UIManager,
// must exist before the call.
void BuildGarretScreens(World& w, GameObject canvas, SceneContext& scene) {
  GarretManager& g = *scene.garretManager;
  const Texts t{g.services().localization->CurrentIndex(), &g.languageTexts};
  BuildCafeEntry(w, scene, g, t);
  BuildGarretPlace(w, scene, g, t);
  BuildOpenWindows(w, canvas, g, *scene.itemManager, t);
  BuildDictionary(w, canvas, g, t);
  BuildCutPopUp(w, canvas, g, t);
  GameObject pointers = w.Create("GarretPointLayer", canvas);
  g.garretTutorialWhite = TutorialFrame(w, "GarretTutorialWhite", pointers, {1, 0.95f, 0.6f, 0.9f});
  g.garretTutorialQuestPoint = TutorialHand(w, "GarretTutorialQuestPoint", pointers, "Quest/Hand0");
  g.garretDescQuestPoint = TutorialHand(w, "GarretDescQuestPoint", pointers, "Quest/Hand0");
  scene.questManager->pointer.AddHand(g.garretTutorialQuestPoint);
  scene.questManager->pointer.AddHand(g.garretDescQuestPoint);
  // These are the roots whose fixed labels languageTexts has to know. The room purchase window is
  // absent, because GarretRoomOpenUICall writes its texts in the current language at each opening.
  for (GameObject root : {g.openGarretBtn, scene.uIManager->garretSet, g.garretOpenSet, g.garretWarningSet,
                          g.garretCatDictionarySet, g.GarretCatDictionaryDesc, g.reservationPopUpSet})
    g.languageTexts.Collect(root);
  TalkManager& talk = *scene.talkManager;
  // A talk of this type moves the tour on while steps remain: with 22 lines, index 21 still
  // advances and 22 does not. If the garret was open and the tour over at start-up, garretTutorial
  // was not built, its size is 0 and nothing happens here.
  talk.RegisterTalkType("garretTutorial", {[&talk, &g] {
                          if (g.garretTutoTalkIndex < static_cast<int>(g.garretTutorial.size())) {
                            talk.HandBack("GarretManager.QuestProgress");
                            g.QuestProgress();
                          }
                        }});
  // The dim goes whichever cat is speaking; the tour advances at step 14 alone, so later visits
  // end without touching it.
  talk.RegisterTalkType("Room_Cat", {[&talk, &g] {
                          g.garretFirstCatVisitFadeBlack.SetActive(false);
                          // The tutorial's own guest: its greeting leads on to the next tutorial line.
                          if (g.garretTutoTalkIndex == 14) {
                            talk.HandBack("GarretManager.QuestProgress");
                            g.QuestProgress();
                          }
                        }});
}

}  // namespace game
