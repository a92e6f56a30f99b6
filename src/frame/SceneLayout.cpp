/*
 * Builds the game scene's shared shell as one tree of objects under a canvas, then hooks its
 * buttons to the managers. The build step needs just a World and returns the handles in a
 * SceneLayout; the binding step comes second, because it takes the buttons from that layout and
 * the managers from a GameScene. Positions are local to the parent and measured from its centre.
 * Siblings are made from back to front: places first, then the top bar, the dimming panel and the
 * windows. The windows start inactive, so showing them is left to the managers.
 */
#include "frame/SceneLayout.h"

#include <string>

#include "frame/GameManager.h"
#include "frame/GameScene.h"
#include "frame/UIManager.h"
#include "items/ItemManager.h"

namespace game {

using platform::Color;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;
using platform::World;

namespace {

constexpr float kCanvasWidth = 1080;
constexpr float kCanvasHeight = 1920;

// With no sprite name the image is left as a flat box of the given colour, which is how the
// places, bars and window backs are made.
GameObject Panel(World& w, const std::string& name, GameObject parent, Vec3 position, Vec2 size, Color color,
                 const std::string& sprite = {}) {
  GameObject o = w.Create(name, parent);
  o.SetLocalPosition(position);
  o.SetSizeDelta(size);
  auto& image = o.Add<platform::Image>();
  image.color = color;
  image.sprite = sprite;
  return o;
}

GameObject Label(World& w, const std::string& name, GameObject parent, Vec3 position, Vec2 size, int fontSize,
                 Color color = {0.25f, 0.16f, 0.09f, 1}, const std::string& text = {}) {
  GameObject o = w.Create(name, parent);
  o.SetLocalPosition(position);
  o.SetSizeDelta(size);
  auto& t = o.Add<platform::Text>();
  t.fontSize = fontSize;
  t.color = color;
  t.text = text;
  return o;
}

// The caption becomes a child named after the button plus "Txt", as large as the box. An empty
// caption makes no child, so a caller that needs the label's handle adds its own, as the tip jar's
// collect button does.
GameObject ButtonBox(World& w, const std::string& name, GameObject parent, Vec3 position, Vec2 size, Color color,
                     const std::string& caption = {}, const std::string& sprite = {}) {
  GameObject o = Panel(w, name, parent, position, size, color, sprite);
  o.Add<platform::Button>();
  if (!caption.empty()) Label(w, name + "Txt", o, {0, 0, 0}, size, 38, {1, 1, 1, 1}, caption);
  return o;
}

GameObject Place(World& w, const std::string& name, GameObject canvas, Color floor, bool shown) {
  // No picture of the floor ships yet: the place shows its floor colour.
  GameObject place = Panel(w, name, canvas, {0, 0, 0}, {kCanvasWidth, kCanvasHeight}, floor);
  place.SetActive(shown);
  return place;
}

}  // namespace

SceneLayout BuildSceneLayout(World& w) {
  SceneLayout l;
  l.canvas = w.Create("Canvas");
  l.canvas.SetSizeDelta({kCanvasWidth, kCanvasHeight});

  // The seven places cover the whole canvas at the same spot, so just one starts active; with two
  // active, the later sibling would hide the earlier.
  l.bookCafeSet = Place(w, "BookCafe", l.canvas, {0.93f, 0.84f, 0.70f, 1}, true);
  l.kitchenSet = Place(w, "Kitchen", l.canvas, {0.86f, 0.88f, 0.84f, 1}, false);
  l.groupRoomSet = Place(w, "GroupRoom", l.canvas, {0.88f, 0.82f, 0.90f, 1}, false);
  l.comicBookSet = Place(w, "ComicBook", l.canvas, {0.82f, 0.88f, 0.94f, 1}, false);
  l.launderetteSet = Place(w, "Launderette", l.canvas, {0.80f, 0.92f, 0.95f, 1}, false);
  l.garretSet = Place(w, "Garret", l.canvas, {0.90f, 0.80f, 0.68f, 1}, false);
  l.silverVineSet = Place(w, "SilverVine", l.canvas, {0.78f, 0.90f, 0.72f, 1}, false);

  // Top bar: money, popularity and cash (fish cans).
  const Color bar{0.42f, 0.27f, 0.17f, 0.92f};
  const Color slot{0.98f, 0.94f, 0.86f, 1};
  // A height of 120 centred at 900 spans 840 to 960, which is the top edge of a 1920-high canvas.
  l.topBar = Panel(w, "TopBar", l.canvas, {0, 900, 0}, {kCanvasWidth, 120}, bar);
  // The three slots share the bar's width with gaps of 20: money spans -510 to -150, popularity
  // -130 to 170 and cash 190 to 510. Widening one means moving its neighbours.
  GameObject moneyBack = Panel(w, "MoneyBack", l.topBar, {-330, 0, 0}, {360, 80}, slot);
  Panel(w, "MoneyIcon", moneyBack, {-150, 0, 0}, {64, 64}, {1, 1, 1, 1}, "UI/Coin");
  l.moneyTxt = Label(w, "MoneyTxt", moneyBack, {30, 0, 0}, {280, 70}, 40, {0.25f, 0.16f, 0.09f, 1}, "0");
  GameObject popularityBack = Panel(w, "PopularityBack", l.topBar, {20, 0, 0}, {300, 80}, slot);
  Panel(w, "PopularityIcon", popularityBack, {-120, 0, 0}, {64, 64}, {1, 1, 1, 1}, "UI/Heart");
  l.popularityTxt = Label(w, "PopularityTxt", popularityBack, {30, 0, 0}, {220, 70}, 40, {0.25f, 0.16f, 0.09f, 1}, "0");
  GameObject cashBack = Panel(w, "CashBack", l.topBar, {350, 0, 0}, {320, 80}, slot);
  Panel(w, "CashIcon", cashBack, {-130, 0, 0}, {64, 64}, {1, 1, 1, 1}, "UI/FishCan");
  l.cashMoneyTxt = Label(w, "CashMoneyTxt", cashBack, {30, 0, 0}, {240, 70}, 40, {0.25f, 0.16f, 0.09f, 1}, "0");

  // The tip jar's button with its label, below the top bar on the left; shown once a counter is in use.
  l.autoMoneyTipBtn = ButtonBox(w, "AutoMoneyTipBtn", l.canvas, {-420, 740, 0}, {150, 150}, {0.98f, 0.78f, 0.35f, 1},
                                {}, "UI/TipJar");
  // A child of the button, so it hides with it. Its 50 units of height centred at -100 start at
  // -75, exactly the button's lower edge.
  l.autoMoneyTxt = Label(w, "AutoMoneyTxt", l.autoMoneyTipBtn, {0, -100, 0}, {260, 50}, 32);
  l.autoMoneyTipBtn.SetActive(false);

  // The shared dimming panel behind every window; a tap on it closes the open windows.
  l.fadeBlack = Panel(w, "FadeBlack", l.canvas, {0, 0, 0}, {kCanvasWidth, kCanvasHeight}, {0, 0, 0, 0.55f});
  l.fadeBlack.Add<platform::Button>();
  l.fadeBlack.SetActive(false);

  // The tip-jar window.
  l.autoMoneySet = Panel(w, "AutoMoneySet", l.canvas, {0, 0, 0}, {760, 620}, {0.99f, 0.95f, 0.87f, 1});
  Panel(w, "AutoMoneyJarImg", l.autoMoneySet, {0, 110, 0}, {220, 220}, {1, 1, 1, 1}, "UI/TipJar");
  // Made without a caption because its text is a separate label whose handle the layout keeps for
  // later writing.
  l.autoMoneyGetBtn = ButtonBox(w, "AutoMoneyGetBtn", l.autoMoneySet, {-170, -180, 0}, {300, 110},
                                {0.55f, 0.75f, 0.35f, 1});
  l.autoMoneyUITxt = Label(w, "AutoMoneyUITxt", l.autoMoneyGetBtn, {0, 0, 0}, {300, 100}, 36, {1, 1, 1, 1});
  l.autoMoneyAdBtn = ButtonBox(w, "AutoMoneyAdBtn", l.autoMoneySet, {170, -180, 0}, {300, 110},
                               {0.90f, 0.55f, 0.30f, 1}, "x2", "UI/AdButton");
  l.autoMoneyExitBtn = ButtonBox(w, "AutoMoneyExitBtn", l.autoMoneySet, {340, 270, 0}, {80, 80},
                                 {0.70f, 0.35f, 0.30f, 1}, "X");
  l.autoMoneySet.SetActive(false);

  // The coins of the collect flight.
  l.autoMoneyMoveBox = w.Create("AutoMoneyMoveBox", l.canvas);
  l.autoMoneyMoveBox.SetLocalPosition({0, 100, 0});
  // The ten coins are made once and kept hidden, so a flight can reuse them instead of creating
  // objects.
  for (int i = 0; i < 10; ++i) {
    GameObject coin = Panel(w, "Coin" + std::to_string(i), l.autoMoneyMoveBox, {0, 0, 0}, {56, 56},
                            {1, 1, 1, 1}, "UI/Coin");
    // A coin in flight must not catch a tap meant for a button beneath it.
    coin.GetImage()->raycastTarget = false;
    coin.SetActive(false);
  }
  // The box and each coin are switched off separately, so a coin shows only when both are active.
  l.autoMoneyMoveBox.SetActive(false);

  // The notice window with the coupon field.
  l.noticeSet = Panel(w, "NoticeSet", l.canvas, {0, 0, 0}, {860, 1100}, {0.99f, 0.95f, 0.87f, 1});
  l.cuponTxt = Panel(w, "CuponTxt", l.noticeSet, {0, -260, 0}, {520, 90}, {1, 1, 1, 1});
  // The text sits on the same object as the white field, so this one handle gives both the image
  // and the typed code.
  l.cuponTxt.Add<platform::Text>().fontSize = 40;
  l.warningTxt = Label(w, "WarningTxt", l.noticeSet, {0, -340, 0}, {700, 60}, 32, {0.85f, 0.2f, 0.2f, 1});
  l.warningTxt.SetActive(false);
  l.cuponConfirmBtn = ButtonBox(w, "CuponConfirmBtn", l.noticeSet, {0, -450, 0}, {300, 100},
                                {0.55f, 0.75f, 0.35f, 1}, "OK");
  l.noticeSet.SetActive(false);
  return l;
}

// Needs a layout from the build step, whose buttons exist, and a scene whose managers are already
// made. The listeners copy raw pointers, so the managers must outlive the buttons, and a manager
// replaced later would not be picked up.
void BindSceneButtons(const SceneLayout& l, GameScene& scene) {
  GameManager* gm = scene.gameManager.get();
  ItemManager* items = scene.itemManager.get();
  l.autoMoneyTipBtn.GetButton()->AddListener([gm] { gm->AutoMoneyUICall(); });
  l.autoMoneyGetBtn.GetButton()->AddListener([gm] { gm->AutoMoneyGet("Normal"); });
  l.autoMoneyExitBtn.GetButton()->AddListener([gm] { gm->AutoMoneyUIExit(); });
  l.cuponConfirmBtn.GetButton()->AddListener([gm] { gm->CouPonInput(); });
  l.fadeBlack.GetButton()->AddListener([items] { items->FadeBlickExit(); });
}

}  // namespace game
