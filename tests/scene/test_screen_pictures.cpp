// What a player sees on the game's screens, in every place and the windows opened there, for a new game and
// for a played save with every room opened: each shown picture is a picture (not a blank or one-colour box),
// each shown button carries a word or a picture, and each list longer than its view is brought to its last row
// by a drag and back to its first by the wheel; after the player switches the language in the options, every
// shown label is in the new language. Each screen is drawn into a 1080 x 1920 PNG.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "cafe/BookCafeManager.h"
#include "cafe/cafe_tables.h"
#include "catalogue/GuestCatManager.h"
#include "comic_room/ComicBookManager.h"
#include "garret/GarretFixture.h"
#include "group_rooms/GroupRoomManager.h"
#include "harness/LabelChecks.h"
#include "minigames/FishGameManager.h"
#include "minigames/FlatBirdManager.h"
#include "minigames/MiniGameManager.h"
#include "minigames/MoleGameManager.h"
#include "platform/assets.h"
#include "platform/input.h"
#include "platform/render/render.h"
#include "shop/CashShopManager.h"
#include "shop/DayCheckManager.h"
#include "stories/CatStoryManager.h"
#include "workers/ArbeitManager.h"

namespace game {
namespace {

using platform::GameObject;

constexpr int kW = 1080, kH = 1920;  // one pixel a canvas unit

std::string PathOf(GameObject o) {
  std::string path;
  for (; o.IsValid(); o = o.parent()) path = "/" + o.name() + path;
  return path;
}

bool Within(GameObject o, GameObject root) {
  for (; o.IsValid(); o = o.parent())
    if (o == root) return true;
  return false;
}

bool Drawn(GameObject o) {
  const platform::Image* image = o.GetImage();
  return o.activeInHierarchy() && image && image->enabled && image->color.a > 0.05f && o.lossyScale().x > 0 &&
         o.lossyScale().y > 0;
}

bool PlainWhite(const platform::Image& image) {
  return image.color.r > 0.95f && image.color.g > 0.95f && image.color.b > 0.95f && image.color.a > 0.9f;
}

// Whether the object shows a word: a text of its own or of a child drawn with it.
bool HasWord(GameObject o) {
  if (const platform::Text* text = o.GetText(); text && o.activeInHierarchy() && !text->text.empty()) return true;
  for (int i = 0; i < o.childCount(); ++i)
    if (HasWord(o.GetChild(i))) return true;
  return false;
}

// Whether the object or a child drawn with it shows a picture of the sprite table.
bool HasPicture(GameObject o) {
  if (const platform::Image* image = o.GetImage(); image && Drawn(o) && !image->sprite.empty()) return true;
  for (int i = 0; i < o.childCount(); ++i)
    if (HasPicture(o.GetChild(i))) return true;
  return false;
}

bool HasDrawnChild(GameObject o) {
  for (int i = 0; i < o.childCount(); ++i) {
    const GameObject c = o.GetChild(i);
    if (Drawn(c) || HasWord(c) || HasDrawnChild(c)) return true;
  }
  return false;
}

// Whether a list's view cuts the object: only what lies inside every scroll view above it shows whole.
bool Clipped(GameObject o) {
  const CanvasRect r = RectOnCanvas(o);
  for (GameObject a = o.parent(); a.IsValid(); a = a.parent()) {
    const platform::ScrollRect* scroll = a.GetScrollRect();
    if (scroll && scroll->enabled && !RectOnCanvas(a).Contains(r)) return true;
  }
  return false;
}

struct Finding {
  std::vector<std::string> blank, plain, bare;
};

class ScreenPictures : public GarretFixture {
 public:
  // The opaque pictures drawn after `o` that cover its middle, its own children aside: it does not show.
  bool Covered(GameObject o, const std::vector<GameObject>& order, size_t at) const {
    const CanvasRect r = RectOnCanvas(o);
    const platform::Vec2 middle = r.Centre();
    for (size_t k = at + 1; k < order.size(); ++k) {
      const GameObject later = order[k];
      if (Within(later, o)) continue;
      const platform::Image* image = later.GetImage();
      if (image->color.a < 0.9f) continue;
      if (RectOnCanvas(later).Contains(middle)) return true;
    }
    return false;
  }
  // Whether the pixels of the object's middle part hold more than one or two colours.
  bool Varied(const platform::HeadlessScreen& screen, GameObject o) const {
    const CanvasRect r = RectOnCanvas(o);
    const float w = r.right - r.left, h = r.top - r.bottom;
    std::set<uint32_t> colours;
    for (float y = r.bottom + h * 0.2f; y <= r.top - h * 0.2f; y += std::max(1.0f, h / 24)) {
      for (float x = r.left + w * 0.2f; x <= r.right - w * 0.2f; x += std::max(1.0f, w / 24)) {
        const int px = static_cast<int>(x + kW / 2.0f), py = static_cast<int>(kH / 2.0f - y);
        if (px < 0 || py < 0 || px >= kW || py >= kH) continue;
        colours.insert(screen.PixelAt(px, py));
      }
    }
    return colours.size() > 2;
  }

  // Draws the screen as it stands and checks what shows on it.
  void Check(const std::string& name) {
    SCOPED_TRACE(name);
    platform::HeadlessScreen screen(kW, kH);
    ASSERT_TRUE(screen.Valid());
    screen.Draw(h.engine.objects);
    EXPECT_TRUE(screen.SavePng(::testing::TempDir() + "screen_" + name + ".png"));
    std::vector<GameObject> order;
    h.engine.objects.ForEachInDrawOrder([&](GameObject o, bool active) {
      if (active && Drawn(o)) order.push_back(o);
    });
    const CanvasRect screenRect{-kW / 2.0f, -kH / 2.0f, kW / 2.0f, kH / 2.0f};
    Finding found;
    for (size_t i = 0; i < order.size(); ++i) {
      const GameObject o = order[i];
      const CanvasRect r = RectOnCanvas(o);
      if (!screenRect.Contains(r.Centre()) || r.right - r.left < 24 || r.top - r.bottom < 24) continue;
      if (Covered(o, order, i) || Clipped(o)) continue;
      const platform::Image& image = *o.GetImage();
      const bool small = r.right - r.left <= 600 && r.top - r.bottom <= 600;
      if (image.sprite.empty()) {
        // A white box with nothing on it stands where a picture was meant.
        if (small && PlainWhite(image) && !HasDrawnChild(o) && !o.GetButton()) found.blank.push_back(PathOf(o));
      } else if (small && PlainWhite(image) && !Varied(screen, o)) {  // a tinted one is a silhouette on purpose
        found.plain.push_back(PathOf(o) + " (" + image.sprite + ")");
      }
      // A button the player can see says what it does, in a word or a picture.
      if (o.GetButton() && !o.GetToggle() && image.color.a > 0.3f && small && !HasWord(o) && !HasPicture(o))
        found.bare.push_back(PathOf(o));
    }
    const auto listed = [](const std::vector<std::string>& v) {
      std::string out;
      for (const std::string& s : v) out += "\n  " + s;
      return out;
    };
    EXPECT_TRUE(found.blank.empty()) << found.blank.size() << " blank picture boxes:" << listed(found.blank);
    EXPECT_TRUE(found.plain.empty()) << found.plain.size() << " pictures drawn as one colour:" << listed(found.plain);
    EXPECT_TRUE(found.bare.empty()) << found.bare.size() << " buttons with neither word nor picture:" << listed(found.bare);
  }

  void DrawTo(const std::string& name) {
    platform::HeadlessScreen screen(kW, kH);
    ASSERT_TRUE(screen.Valid());
    screen.Draw(h.engine.objects);
    EXPECT_TRUE(screen.SavePng(::testing::TempDir() + "screen_" + name + ".png"));
  }
  void DrawKorean(const std::string& name) { DrawTo("korean_" + name); }
  // After a switch to English no label on show keeps a Korean word.
  void CheckEnglish(const std::string& name) {
    SCOPED_TRACE(name);
    h.Frames(2);
    DrawTo("english_" + name);
    for (const std::string& label : ShownHangul(h.engine.objects)) ADD_FAILURE() << label;
  }
  // The player's way from the cafe: the options button, the language list, the language, the options' X.
  void SwitchLanguageByTaps(const std::string& language) {
    ASSERT_TRUE(h.Tap("OptionBtn"));
    h.RunFor(0.6);
    ASSERT_TRUE(h.Tap("LanguageBtn"));
    h.RunFor(0.6);
    ASSERT_TRUE(h.Tap("Language_" + language));
    h.RunFor(0.6);
    ASSERT_TRUE(h.Tap("OptionExitBtn"));
    h.RunFor(0.6);
    ASSERT_EQ(h.services.localization->CurrentLanguage(), language);
  }

  // The lowest and highest edges of the rows shown in a list's content.
  static void RowsExtent(GameObject o, float& low, float& high) {
    for (int i = 0; i < o.childCount(); ++i) {
      const GameObject c = o.GetChild(i);
      if (!c.activeSelf()) continue;
      if (c.GetImage()) {
        const CanvasRect r = RectOnCanvas(c);
        low = std::min(low, r.bottom);
        high = std::max(high, r.top);
      }
      RowsExtent(c, low, high);
    }
  }
  // Every list on show that is longer than its view: a finger anywhere on it reaches it, drags bring its last
  // row whole into the view, and the wheel takes it back to its first.
  void CheckLists(const std::string& name) {
    SCOPED_TRACE(name);
    std::vector<GameObject> views;
    h.engine.objects.ForEachInDrawOrder([&](GameObject o, bool active) {
      const platform::ScrollRect* scroll = o.GetScrollRect();
      if (active && scroll && scroll->enabled && scroll->vertical && scroll->content.activeInHierarchy()) views.push_back(o);
    });
    const GameObject top = ui.windows.Top();
    for (const GameObject view : views) {
      if (top.IsValid() && !Within(view, top)) continue;  // under the window on top
      SCOPED_TRACE(PathOf(view));
      const GameObject content = view.GetScrollRect()->content;
      const CanvasRect r = RectOnCanvas(view);
      float low = 1e9f, high = -1e9f;
      RowsExtent(content, low, high);
      if (low >= r.bottom - 1) continue;  // it fits
      const platform::Vec2 middle = r.Centre();
      for (const float at : {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f}) {
        const platform::Vec2 p{middle.x, r.bottom + (r.top - r.bottom) * at};
        EXPECT_TRUE(Within(platform::Input::HitTest(h.engine.objects, p), view))
            << "a finger at " << p.y << " reaches " << PathOf(platform::Input::HitTest(h.engine.objects, p));
      }
      for (int i = 0; i < 40; ++i) h.Swipe({middle.x, middle.y - 300}, {middle.x, middle.y + 300}, 3);
      float lowNow = 1e9f, highNow = -1e9f;
      RowsExtent(content, lowNow, highNow);
      EXPECT_GE(lowNow, r.bottom - 1) << "the last row stays below the view's edge";
      for (int i = 0; i < 400; ++i) h.engine.input.InjectWheel(middle, 1);
      h.Frames(1);
      float lowBack = 1e9f, highBack = -1e9f;
      RowsExtent(content, lowBack, highBack);
      EXPECT_NEAR(highBack, high, 1) << "the wheel takes it back to its first row";
    }
  }

  // Every window closed again, as the player closes them: the back key until none is open, then the dim.
  void CloseAll() {
    for (int i = 0; i < 8 && ui.windows.Top().IsValid(); ++i) BackKey();
    talk.talkSet.SetActive(false);
    items.FadeBlickExit();
    if (ui.saveExitFadeBlack.activeSelf()) ui.SaveNExitUIExit();
    h.RunFor(0.6);
  }

  struct Screen {
    const char* name;
    const char* place;
    std::function<void()> open;  // none: the place itself
  };
  // A played save with every room opened, as a save holds it, booted past the tutorial.
  void BootPlayedSave() {
    GroupRoomManager& group = *h.scene->groupRoomManager;
    ComicBookManager& comic = *h.scene->comicBookManager;
    group.groupRoomBuyLevel = 1;
    group.SetReservationTalkIndex(1000);
    comic.comicBookQuestClear = true;
    comic.SetComicBookQuestIndex(18);
    OpenGarret(2, {0, 1});
    garden.silverVineOpenBool = true;
    garden.silverVineTutorialCompleteBool = true;
    garden.silverVineBuyBool.assign(7, true);
    Boot();
    gm.SetMoney(500000);
  }
  // The places, and the windows a player opens there.
  std::vector<Screen> PlayedSaveScreens() {
    const SceneContext& s = *h.scene;
    GroupRoomManager& group = *s.groupRoomManager;
    ComicBookManager& comic = *s.comicBookManager;
    return {
        {"cafe", "BookCafe", nullptr},
        {"kitchen", "Kitchen", nullptr},
        {"launderette", "Launderette", nullptr},
        {"comic_room", "ComicBook", nullptr},
        {"group_room", "GroupRoom", nullptr},
        {"garden", "SilverVine", nullptr},
        {"garret", "Garret", nullptr},
        {"shop", "BookCafe", [&s] { s.itemManager->CommonUpgradePopUpCall("BookCafe"); }},
        {"cash_shop", "BookCafe", [&s] { s.cashShopManager->CashShopUICall(); }},
        {"bag", "BookCafe", [&s] { s.bagManager->BagSetUICall(); }},
        {"missions", "BookCafe", [&s] { s.missionManager->MissionUIPopUpCall(); }},
        {"workers", "BookCafe", [&s] { s.arbeitManager->ArbeitRecruitPopUpCall(); }},
        {"story_quests", "BookCafe", [&s] { s.catStoryManager->CatQuestUiCall(); }},
        {"catalogue", "BookCafe", [&s] { s.guestCatManager->CatDictionaryUICall(); }},
        {"story_window", "BookCafe",
         [&s] {
           s.guestCatManager->CatDictionaryUICall();
           s.guestCatManager->SelectGuestCatPopUp(0);
           s.guestCatManager->CatStoryQuestListUICall();
         }},
        {"options", "BookCafe", [this] { ui.OptionUICall(); }},
        {"reservations", "GroupRoom", [&group] { group.ReservationPopUpCall(); }},
        {"group_new_daily", "GroupRoom", [&group] { group.DayMissionOpenPopUpUIInit(); }},
        {"comic_rentals", "ComicBook", [&comic] { comic.BookDictionaryUiCall(0); }},
        {"comic_new_daily", "ComicBook", [&comic] { comic.DayMissionOpenPopUpUIInit(); }},
        {"garret_cats", "Garret", [this] { garret.GarretCatDictionaryUICall(); }},
        {"garden_water", "SilverVine", [this] { garden.SilverVineWaterUICall(2); }},
        {"submarine", "SilverVine", [&s] { s.flatBirdManager->FlatBirdGameUICall(); }},
        {"submarine_prizes", "SilverVine",
         [&s] {
           s.flatBirdManager->FlatBirdGameUICall();
           s.flatBirdManager->PresentListUICall();
         }},
        {"mini_game_hub", "Launderette", [&s] { s.miniGameManager->MiniGameOpenUICall(0); }},
    };
  }
  void Walk(const std::vector<Screen>& screens, void (ScreenPictures::*check)(const std::string&)) {
    for (const Screen& s : screens) {
      ui.MovePlace(s.place);
      h.RunFor(0.6);
      if (s.open) {
        s.open();
        h.RunFor(0.8);
      }
      (this->*check)(s.name);
      CloseAll();
    }
  }
};

TEST_F(ScreenPictures, ANewGameShowsPicturesAndLabelledButtons) {
  h.Frames(2);
  Check("new_game_intro");
  h.scene->questManager->tutorialAnimationSet.SetActive(false);
  h.RunFor(1);
  Check("new_game_cafe");
}

TEST_F(ScreenPictures, APlayedSaveWithTheRoomsOpenShowsPicturesAndLabelledButtons) {
  BootPlayedSave();
  Walk(PlayedSaveScreens(), &ScreenPictures::Check);
}

TEST_F(ScreenPictures, EveryListLongerThanItsViewReachesItsLastRowAndBack) {
  BootPlayedSave();
  Walk(PlayedSaveScreens(), &ScreenPictures::CheckLists);
  // The mission window's new-cat tab, the kitchen's shop list and the cash page.
  Walk({{"missions_daily", "BookCafe",
         [&] {
           h.scene->missionManager->MissionUIPopUpCall();
           h.scene->missionManager->TopTabChange(2);
         }},
        {"shop_recipes", "Kitchen", [&] { h.scene->itemManager->CommonUpgradePopUpCall("Kitchen"); }},
        {"cash_shop_cans", "BookCafe",
         [&] {
           h.scene->cashShopManager->CashShopUICall();
           h.scene->cashShopManager->CashShopTabChange(1);
         }}},
       &ScreenPictures::CheckLists);
}

// In each place, with no window open, every button on show lies whole on the screen and a finger on its
// middle presses it: nothing drawn over it (a layer above, a cover, the quest scroll) takes the tap.
TEST_F(ScreenPictures, EveryButtonShownInThePlacesTakesAFingerAtItsMiddle) {
  BootPlayedSave();
  BookCafeManager& cafe = *h.scene->bookCafeManager;
  cafe.SnackBarBuyUpgrade(2037);  // its money box stands on the cafe floor
  ASSERT_TRUE(cafe.guestCatTableMoneyBox[cafe_tables::kSeats].activeInHierarchy());
  ASSERT_TRUE(h.scene->questManager->questBtn.activeInHierarchy() ||
              h.scene->questManager->questCompleteBtn.activeInHierarchy())
      << "the quest scroll stands on the floor";
  for (const Screen& place : PlayedSaveScreens()) {
    if (place.open) continue;
    SCOPED_TRACE(place.place);
    ui.MovePlace(place.place);
    h.RunFor(2);
    ASSERT_FALSE(ui.windows.Top().IsValid());
    const std::string mine = std::string("/Canvas/Places/") + place.place + "/";
    int shown = 0;
    h.engine.objects.ForEachInDrawOrder([&](GameObject o, bool active) {
      if (!active || !o.GetButton() || !o.interactable()) return;
      const std::string path = PathOf(o);
      if (path.rfind("/Canvas/Places/", 0) == 0 && path.rfind(mine, 0) != 0) return;  // another place's
      const CanvasRect r = RectOnCanvas(o);
      if (r.right - r.left < 2 || r.top - r.bottom < 2) return;  // a window shut to nothing
      ++shown;
      EXPECT_TRUE(r.left >= -kW / 2.0f && r.right <= kW / 2.0f && r.bottom >= -kH / 2.0f && r.top <= kH / 2.0f)
          << path << " runs past the screen's edge";
      const platform::Vec2 middle = r.Centre();
      // A button of its own may take it: a locked garret room answers by its lock.
      const GameObject pressed = platform::Input::ButtonAt(h.engine.objects, middle);
      EXPECT_TRUE(pressed.IsValid() && Within(pressed, o))
          << "a finger on " << path << " reaches " << PathOf(platform::Input::HitTest(h.engine.objects, middle));
    });
    EXPECT_GE(shown, 6) << "the place's buttons are on show";
  }
}

TEST_F(ScreenPictures, EveryShownLabelFollowsTheLanguageSwitchedInTheOptions) {
  BootPlayedSave();
  // Every room and window has written its texts in Korean once before the switch.
  const std::vector<Screen> screens = PlayedSaveScreens();
  Walk(screens, &ScreenPictures::DrawKorean);
  ui.MovePlace("BookCafe");
  h.RunFor(0.6);
  SwitchLanguageByTaps("English");
  Walk(screens, &ScreenPictures::CheckEnglish);
  // More of the windows in the rooms, the pages behind tabs and the mini games.
  const SceneContext& c = *h.scene;
  Walk({{"cash_shop_cans", "BookCafe",
         [&c] {
           c.cashShopManager->CashShopUICall();
           c.cashShopManager->CashShopTabChange(1);
         }},
        {"cash_shop_items", "BookCafe",
         [&c] {
           c.cashShopManager->CashShopUICall();
           c.cashShopManager->CashShopTabChange(2);
         }},
        {"missions_daily", "BookCafe",
         [&c] {
           c.missionManager->MissionUIPopUpCall();
           c.missionManager->TopTabChange(1);
         }},
        {"missions_new_cats", "BookCafe",
         [&c] {
           c.missionManager->MissionUIPopUpCall();
           c.missionManager->TopTabChange(2);
         }},
        {"day_check", "BookCafe", [&c] { c.dayCheckManager->DayCheckUICall(); }},
        {"group_stories", "GroupRoom",
         [&c] {
           c.groupRoomManager->ReservationPopUpCall();
           c.groupRoomManager->TopTabChange(1);
         }},
        {"group_hourglasses", "GroupRoom", [&c] { c.groupRoomManager->SandTimeBagUICall(); }},
        {"group_level_with_a_group_inside", "GroupRoom",
         [&c] {
           GroupRoomManager& group = *c.groupRoomManager;
           group.reservationTime[static_cast<size_t>(group.reservationIdSave)] = 600;
           group.GroupRoomBuyUpgradePopUp(2);
           EXPECT_TRUE(group.warningTxt.activeInHierarchy());
           group.reservationTime[static_cast<size_t>(group.reservationIdSave)] = 0;
         }},
        {"comic_hourglasses", "ComicBook", [&c] { c.comicBookManager->SandTimeBagUICall(); }},
        {"comic_earnings", "ComicBook", [&c] { c.comicBookManager->ComicBookAutoMoneyUICall(); }},
        {"garret_room_to_buy", "Garret", [this] { garret.GarretRoomOpenUICall(3); }},
        {"garret_place_cat", "Garret", [this] { garret.GarretCatBatchUICall(0); }},
        {"garret_cat", "Garret",
         [this] {
           garret.GarretCatDictionaryUICall();
           garret.GarretCatDictionaryDescUICall(0);
         }},
        {"garden_harvest", "SilverVine", [this] { garden.SilverVineGetUICall(); }},
        {"submarine_hearts", "SilverVine",
         [&c] {
           c.flatBirdManager->FlatBirdGameUICall();
           c.flatBirdManager->HeartPlusUICall();
         }},
        {"laundry_rounds", "Launderette", [&c] { c.miniGameManager->RoundSetUICall(0); }},
        {"fishing", "Launderette", [&c] { c.fishGameManager->FishGameUICall(); }},
        {"mole", "Launderette", [&c] { c.moleGameManager->ModeGameUICall(); }}},
       &ScreenPictures::CheckEnglish);
}

}  // namespace
}  // namespace game
