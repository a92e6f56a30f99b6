// What a player sees on the game's screens, in every place and the windows opened there, for a new game and
// for a played save with every room opened: each shown picture is a picture (not a blank or one-colour box) and
// each shown button carries a word or a picture. Each screen is drawn into a 1080 x 1920 PNG.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "catalogue/GuestCatManager.h"
#include "comic_room/ComicBookManager.h"
#include "garret/GarretFixture.h"
#include "group_rooms/GroupRoomManager.h"
#include "minigames/FlatBirdManager.h"
#include "minigames/MiniGameManager.h"
#include "platform/assets.h"
#include "platform/render/render.h"
#include "shop/CashShopManager.h"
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
 protected:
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
  void Walk(const std::vector<Screen>& screens) {
    for (const Screen& s : screens) {
      ui.MovePlace(s.place);
      h.RunFor(0.6);
      if (s.open) {
        s.open();
        h.RunFor(0.8);
      }
      Check(s.name);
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
  const SceneContext& s = *h.scene;
  Walk({
      {"cafe", "BookCafe", nullptr},
      {"kitchen", "Kitchen", nullptr},
      {"launderette", "Launderette", nullptr},
      {"comic_room", "ComicBook", nullptr},
      {"group_room", "GroupRoom", nullptr},
      {"garden", "SilverVine", nullptr},
      {"garret", "Garret", nullptr},
      {"shop", "BookCafe", [&] { s.itemManager->CommonUpgradePopUpCall("BookCafe"); }},
      {"cash_shop", "BookCafe", [&] { s.cashShopManager->CashShopUICall(); }},
      {"bag", "BookCafe", [&] { s.bagManager->BagSetUICall(); }},
      {"missions", "BookCafe", [&] { s.missionManager->MissionUIPopUpCall(); }},
      {"workers", "BookCafe", [&] { s.arbeitManager->ArbeitRecruitPopUpCall(); }},
      {"story_quests", "BookCafe", [&] { s.catStoryManager->CatQuestUiCall(); }},
      {"catalogue", "BookCafe", [&] { s.guestCatManager->CatDictionaryUICall(); }},
      {"story_window", "BookCafe",
       [&] {
         s.guestCatManager->CatDictionaryUICall();
         s.guestCatManager->SelectGuestCatPopUp(0);
         s.guestCatManager->CatStoryQuestListUICall();
       }},
      {"options", "BookCafe", [&] { ui.OptionUICall(); }},
      {"reservations", "GroupRoom", [&] { group.ReservationPopUpCall(); }},
      {"group_new_daily", "GroupRoom", [&] { group.DayMissionOpenPopUpUIInit(); }},
      {"comic_rentals", "ComicBook", [&] { comic.BookDictionaryUiCall(0); }},
      {"comic_new_daily", "ComicBook", [&] { comic.DayMissionOpenPopUpUIInit(); }},
      {"garret_cats", "Garret", [&] { garret.GarretCatDictionaryUICall(); }},
      {"garden_water", "SilverVine", [&] { garden.SilverVineWaterUICall(2); }},
      {"submarine", "SilverVine", [&] { s.flatBirdManager->FlatBirdGameUICall(); }},
      {"mini_game_hub", "Launderette", [&] { s.miniGameManager->MiniGameOpenUICall(0); }},
  });
}

}  // namespace
}  // namespace game
