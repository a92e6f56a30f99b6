/*
 * Builds the standing screens on one canvas and wires them to the managers: the objects the
 * managers work with later go straight into their public fields, and button taps call back into
 * manager methods. BuildFrameScreens runs the five builders in turn, each needing only the
 * managers it is given. No game state is kept here; amounts, warnings and results are written
 * afterwards by the managers through the stored objects. The listeners hold references to the
 * managers, so the managers must outlive the buttons.
 */
#include "frame/FrameScreens.h"

#include <string>

#include "frame/CloudSaveManager.h"
#include "frame/GameManager.h"
#include "frame/UIManager.h"
#include "items/ItemManager.h"
#include "platform/ui_kit.h"

namespace game {

using platform::Color;
using platform::GameObject;
using platform::World;
using platform::kCanvasHeight;
using platform::kCanvasWidth;
using namespace platform::ui;

namespace {


// The seven places stay alive under one parent; the one drawn last is on screen (the cafe floor at start).
void BuildPlaces(World& w, GameObject canvas, UIManager& ui) {
  // Each place shows its room picture ("Place/<name>"), or its floor colour where there is none.
  GameObject places = w.Create("Places", canvas);
  places.SetSizeDelta({kCanvasWidth, kCanvasHeight});
  ui.groupRoomSet = Place(w, "GroupRoom", places, {0.88f, 0.82f, 0.90f, 1}, true, "Place/GroupRoom");
  ui.kitchenSet = Place(w, "Kitchen", places, {0.86f, 0.88f, 0.84f, 1}, true, "Place/Kitchen");
  ui.comicBookSet = Place(w, "ComicBook", places, {0.82f, 0.88f, 0.94f, 1}, true, "Place/ComicBook");
  ui.launderetteSet = Place(w, "Launderette", places, {0.80f, 0.92f, 0.95f, 1}, true, "Place/Launderette");
  ui.garretSet = Place(w, "Garret", places, {0.90f, 0.80f, 0.68f, 1}, true, "Place/Garret");
  ui.silverVineSet = Place(w, "SilverVine", places, {0.78f, 0.90f, 0.72f, 1}, true, "Place/SilverVine");
  // Created last so that it starts in front; a place added after this line would cover the cafe
  // floor at start.
  ui.bookCafeSet = Place(w, "BookCafe", places, {0.93f, 0.84f, 0.70f, 1}, true, "Place/BookCafe");
}

// Money, popularity and cash (fish cans).
void BuildTopBar(World& w, GameObject canvas, GameManager& gm) {
  const Color bar{0.42f, 0.27f, 0.17f, 0.92f};
  const Color slot{0.98f, 0.94f, 0.86f, 1};
  GameObject topBar = Panel(w, "TopBar", canvas, {0, 900, 0}, {kCanvasWidth, 120}, bar);
  // Positions are centres relative to the bar. The three slots span -510 to -150, -130 to 170 and
  // 190 to 510, leaving gaps of 20, so widening one means moving its neighbours.
  GameObject moneyBack = Panel(w, "MoneyBack", topBar, {-330, 0, 0}, {360, 80}, slot);
  Panel(w, "MoneyIcon", moneyBack, {-150, 0, 0}, {64, 64}, kWhite, "UI/Coin");
  // The "0" stands only until GameManager::WriteMoneyTexts runs. This label's position is also
  // where the collected coins fly to.
  gm.moneyTxt = Label(w, "MoneyTxt", moneyBack, {30, 0, 0}, {280, 70}, 40, kInk, "0");
  GameObject popularityBack = Panel(w, "PopularityBack", topBar, {20, 0, 0}, {300, 80}, slot);
  Panel(w, "PopularityIcon", popularityBack, {-120, 0, 0}, {64, 64}, kWhite, "UI/Heart");
  gm.popularityTxt = Label(w, "PopularityTxt", popularityBack, {30, 0, 0}, {220, 70}, 40, kInk, "0");
  GameObject cashBack = Panel(w, "CashBack", topBar, {350, 0, 0}, {320, 80}, slot);
  Panel(w, "CashIcon", cashBack, {-130, 0, 0}, {64, 64}, kWhite, "UI/FishCan");
  gm.cashMoneyTxt = Label(w, "CashMoneyTxt", cashBack, {30, 0, 0}, {240, 70}, 40, kInk, "0");
}

// The item manager is needed only for the scene's shared dim and for the tap on it; the rest goes
// into the game manager.
void BuildTipJar(World& w, GameObject canvas, GameManager& gm, ItemManager& items) {
  // The tip jar's button with its label, below the top bar on the left; shown once a counter is in use.
  gm.autoMoneyTipBtn = ButtonBox(w, "AutoMoneyTipBtn", canvas, {-420, 740, 0}, {150, 150}, kWhite, {}, "UI/TipJar");
  // A child of the button, so it is hidden and shown with it and shakes along when the minute
  // cycle adds tips.
  gm.autoMoneyTxt = PlatedLabel(w, "AutoMoneyTxt", gm.autoMoneyTipBtn, {0, -100, 0}, {200, 46}, 30);
  // GameManager::AutoMoneyCheck switches it on, at start and on resume, once TipJarHeld is true.
  gm.autoMoneyTipBtn.SetActive(false);

  // The shared dimming panel behind every window; a tap on it closes the open windows.
  GameObject& fadeBlack = items.scene().fadeBlack;
  // fadeBlack is a reference, so this fills the scene's own field, which AutoMoneyUICall and
  // AutoMoneyUIExit switch on and off. A plain local copy would leave that field unset.
  fadeBlack = Panel(w, "FadeBlack", canvas, {0, 0, 0}, {kCanvasWidth, kCanvasHeight}, {0, 0, 0, 0.55f});
  fadeBlack.Add<platform::Button>().AddListener([&items] { items.FadeBlickExit(); });
  fadeBlack.SetActive(false);

  // The tip-jar window.
  gm.autoMoneySet = WindowFrame(w, "AutoMoneySet", canvas, {0, 0, 0}, {760, 620});
  Panel(w, "AutoMoneyJarImg", gm.autoMoneySet, {0, 110, 0}, {220, 220}, kWhite, "UI/TipJar");
  GameObject getBtn = ButtonBox(w, "AutoMoneyGetBtn", gm.autoMoneySet, {-170, -180, 0}, {300, 110}, kGreenButton);
  // The button is made without words because this label carries them: AutoMoneyUICall writes the
  // amount on opening, and the label refresh keeps it current while the window is open.
  gm.autoMoneyUITxt = Label(w, "AutoMoneyUITxt", getBtn, {0, 0, 0}, {300, 100}, 36, kWhite);
  ButtonBox(w, "AutoMoneyAdBtn", gm.autoMoneySet, {170, -180, 0}, {300, 110}, kWhite, "x2", "UI/AdButton");
  GameObject exitBtn =
      CloseButton(w, "AutoMoneyExitBtn", gm.autoMoneySet, {340, 270, 0});
  gm.autoMoneySet.SetActive(false);
  gm.autoMoneyTipBtn.GetButton()->AddListener([&gm] { gm.AutoMoneyUICall(); });
  // The type picks the payout: only "Ad" doubles it, so a jar of 500 pays 500 here.
  getBtn.GetButton()->AddListener([&gm] { gm.AutoMoneyGet("Normal"); });
  exitBtn.GetButton()->AddListener([&gm] { gm.AutoMoneyUIExit(); });

  // The coins of the collect flight, at their rest places from the start.
  gm.autoMoneyMoveBox = w.Create("AutoMoneyMoveBox", canvas);
  gm.autoMoneyMoveBox.SetLocalPosition({0, 100, 0});
  // The number of coins sets the length of the flight: ten coins at 0.2 seconds each, a 1 second
  // pause and a 1 second move mean the money arrives about 4 seconds after the tap.
  for (int i = 0; i < 10; ++i) {
    GameObject coin =
        Panel(w, "Coin" + std::to_string(i), gm.autoMoneyMoveBox, {0, 0, 0}, {56, 56}, kWhite, "UI/Coin");
    // Coins in flight must not catch taps meant for the buttons beneath them.
    coin.GetImage()->raycastTarget = false;
  }
  // Has to follow the loop, since it places and hides the coins that are already children of the
  // box, then hides the box.
  gm.MoneySetInitPosition();
}

// The notice window with the coupon field.
void BuildNotice(World& w, GameObject canvas, GameManager& gm, UIManager& ui) {
  ui.noticeSetFadeBlack = Panel(w, "NoticeSetFadeBlack", canvas, {0, 0, 0}, {kCanvasWidth, kCanvasHeight}, {0, 0, 0, 0.55f});
  ui.noticeSetFadeBlack.SetActive(false);
  gm.noticeSet = WindowFrame(w, "NoticeSet", canvas, {0, 0, 0}, {860, 1100});
  // Both managers hold the same window: CouPonInput closes it through one field, while the UI
  // manager has the other. Replacing the window means setting both.
  ui.noticeSet = gm.noticeSet;
  // The y values are centres: the description at 130 with height 420 reaches down to -80, just
  // above the link button's top edge at -95.
  const struct {
    const char* name;
    const char* key;
    float y, height;
    int fontSize;
  } texts[] = {{"NoticeTitle", "noticeTitle", 430, 90, 50}, {"NoticeDesc", "noticeDesc", 130, 420, 38}};
  for (const auto& t : texts) {
    GameObject label = Label(w, t.name, gm.noticeSet, {0, t.y, 0}, {780, t.height}, t.fontSize, kInk);
    // The label gets no words here; it is listed with its text key instead.
    ui.shellLabels.push_back({label, t.key});
  }
  GameObject link = ButtonBox(w, "NoticeLinkBtn", gm.noticeSet, {0, -140, 0}, {320, 90}, kGameOrange);
  ui.shellLabels.push_back({Label(w, "NoticeLinkBtnTxt", link, {0, 0, 0}, {320, 90}, 34, kWhite), "noticeLink"});
  link.GetButton()->AddListener([&ui] { ui.BlogLinkNotice(); });
  // The white box is itself the input field: TypeCoupon edits the text added to it, accepting
  // digits only up to a fixed length, and CouPonInput reads it back.
  gm.cuponTxt = Panel(w, "CuponTxt", gm.noticeSet, {0, -260, 0}, {520, 90}, kWhite);
  gm.cuponTxt.Add<platform::Text>().fontSize = 40;
  // Fills the gap between the field's lower edge at -305 and the OK button's top at -400, so a
  // taller warning would overlap them.
  gm.warningTxt = Label(w, "WarningTxt", gm.noticeSet, {0, -352, 0}, {780, 90}, 28, {0.85f, 0.2f, 0.2f, 1});
  gm.warningTxt.SetActive(false);
  GameObject confirm = ButtonBox(w, "CuponConfirmBtn", gm.noticeSet, {0, -450, 0}, {300, 100}, kGreenButton, "OK");
  confirm.GetButton()->AddListener([&gm] { gm.CouPonInput(); });
  GameObject exitBtn =
      CloseButton(w, "NoticeExitBtn", gm.noticeSet, {380, 500, 0});
  exitBtn.GetButton()->AddListener([&ui] { ui.NoticeSetUIExit(); });
  // Shown only when the game cannot save.
  ui.saveFailTxt = Label(w, "SaveFailTxt", gm.noticeSet, {0, 300, 0}, {760, 240}, 36, {0.85f, 0.2f, 0.2f, 1});
  ui.saveFailTxt.SetActive(false);
  gm.noticeSet.SetActive(false);
}

// The cloud result pop-up and the waiting text of the cloud dialog. The window stack puts both over the
// dialog when they show; the waiting text stands below the dialog, on the dimming.
void BuildCloudResult(World& w, GameObject canvas, CloudSaveManager& cloud) {
  // Its parent is the canvas, not the cloud dialog, so closing the dialog does not hide it by
  // itself.
  cloud.saveIngTxt = Label(w, "SaveIngTxt", canvas, {0, -440, 0}, {900, 160}, 40, kWhite);
  cloud.saveIngTxt.SetActive(false);
  cloud.cloudCompleteFadeBlack = WindowDim(w, "CloudCompleteFadeBlack", canvas);
  cloud.cloudCompleteSet = WindowFrame(w, "CloudCompleteSet", canvas, {0, 0, 0}, {820, 560});
  cloud.cloudCompleteTitleTxt = Label(w, "CloudCompleteTitleTxt", cloud.cloudCompleteSet, {0, 190, 0}, {760, 80}, 44);
  cloud.cloudCompleteDescTxt = Label(w, "CloudCompleteDescTxt", cloud.cloudCompleteSet, {0, 30, 0}, {760, 220}, 34);
  // The index carries the meaning: 0 answers a save, 1 a restore. Both buttons stand on the same
  // spot, so only one may be active at a time, which is why ShowResult takes an index.
  cloud.cloudCompleteBtn[0] =
      ButtonBox(w, "CloudCompleteSaveBtn", cloud.cloudCompleteSet, {0, -190, 0}, {300, 100}, kGreenButton, "OK");
  cloud.cloudCompleteBtn[1] =
      ButtonBox(w, "CloudCompleteLoadBtn", cloud.cloudCompleteSet, {0, -190, 0}, {300, 100}, kGreenButton, "OK");
  cloud.cloudCompleteBtn[0].GetButton()->AddListener([&cloud] { cloud.CloudCompleteSaveUIExit(); });
  cloud.cloudCompleteBtn[1].GetButton()->AddListener([&cloud] { cloud.CloudCompleteLoadUIExit(); });
  cloud.cloudCompleteSet.SetActive(false);
}

}  // namespace

// The four managers used here must already be set in the scene, as their pointers are dereferenced
// unchecked. It has to run before GameManager::Start, which begins writing to the labels and may
// show the tip jar.
void BuildFrameScreens(World& w, GameObject canvas, SceneContext& scene) {
  BuildPlaces(w, canvas, *scene.uIManager);
  BuildTopBar(w, canvas, *scene.gameManager);
  BuildTipJar(w, canvas, *scene.gameManager, *scene.itemManager);
  BuildNotice(w, canvas, *scene.gameManager, *scene.uIManager);
  BuildCloudResult(w, canvas, *scene.cloudSaveManager);
}

}  // namespace game
