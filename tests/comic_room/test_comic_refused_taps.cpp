// A refused button of a window keeps its tap: the player is told why, and nothing the window covers
// answers the same tap (the book grid under the rental pop-up, the return box under the hourglass pop-up,
// the room's upgrade list under the shop's item window).
#include <cmath>
#include <cstdint>
#include <iterator>
#include <ostream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "comic_room/ComicRoomGame.h"
#include "frame/UIManager.h"
#include "items/BagManager.h"
#include "platform/input.h"

namespace game {
namespace {

using platform::GameObject;

class RefusedTaps : public ComicRoomGame, public ::testing::WithParamInterface<int> {
 public:
  using ComicRoomGame::game;
  using ComicRoomGame::h;
  using ComicRoomGame::items;
  using ComicRoomGame::Lend;

 protected:
  void SetUp() override {
    ComicRoomGame::SetUp();
    Boot();
    h.scene->uIManager->NoticeSetUIExit();
    items.FadeBlickExit();  // the day's check-in board
    OpenRoomWithoutTutorial();
    for (std::size_t b = 0; b < 12; ++b) items.bookBuyBool[b] = true;
    comic.nOneBookSelfBool.assign(comic.nOneBookSelfBool.size(), true);
    comic.nTwoBookSelfBool.assign(comic.nTwoBookSelfBool.size(), true);
    h.scene->uIManager->MovePlace("ComicBook");
    h.RunFor(1.0);
  }

  // Everything a tap that slipped through to what lies behind could change.
  struct Seen {
    int book, shelf, sandBook;
    int64_t money;
    int lent, glasses;
    std::string top;
    bool operator==(const Seen&) const = default;
    friend void PrintTo(const Seen& s, std::ostream* os) {
      *os << "book " << s.book << ", shelf " << s.shelf << ", hourglass shelf " << s.sandBook << ", money " << s.money
          << ", lent " << s.lent << ", glasses " << s.glasses << ", top window " << s.top;
    }
  };
  Seen Now() {
    int lent = 0;
    for (bool b : comic.bookRentalBool) lent += b;
    const BagManager& bag = *h.scene->bagManager;
    return {comic.selectBookRentalItem, comic.selectBookSelfItem, comic.selectBook, game.Money(), lent,
            bag.sandWatch5Min + bag.sandWatch10Min + bag.sandWatch30Min + bag.sandWatch1Hour,
            h.scene->uIManager->windows.Top().name()};
  }
};

struct Case {
  const char* name;
  // Opens the window with its button refused; returns the button and what lies behind it.
  std::function<std::pair<GameObject, GameObject>(RefusedTaps&, ComicBookManager&)> open;
};

const Case kCases[] = {
    {"the rent button of a book already lent, over the book grid",
     [](RefusedTaps& t, ComicBookManager& c) {
       t.Lend(7, 2);
       c.BookDictionaryUiCall(1);
       t.h.RunFor(0.3);
       c.BookRentalDescPopup(7);
       return std::pair{c.bookRentalBtn, c.bookRentalItemBtn[10]};
     }},
    {"the hourglass's use button with none left, over the return box",
     [](RefusedTaps& t, ComicBookManager& c) {
       t.Lend(3, 1);
       c.ComicBookRentalReturnUiCall();
       t.h.RunFor(0.3);
       c.sendTimeItemSelect = 1;  // the 10-minute glass, none in the bag
       c.SandTimeBagDescPopupUICall(0);
       return std::pair{c.sendTimeDescUseBtn, t.h.Find("ReturnSlot3")};
     }},
    {"the shop's buy button without the money, over the room's upgrade list",
     [](RefusedTaps& t, ComicBookManager& c) {
       t.game.SetMoney(0);
       EXPECT_TRUE(t.h.TapOnScreen(c.bottomMenuSet[0]));
       t.h.RunFor(1.0);
       EXPECT_TRUE(t.h.TapOnScreen(t.items.comicBookRoomItemImg[1]));
       return std::pair{t.items.buyConFirmBtn, t.items.commonUpgradePopUp};
     }},
};

// Whether the point lies on the object's rectangle (what is behind the window there).
bool Under(GameObject o, platform::Vec2 p) {
  const platform::Vec3 c = o.position();
  const platform::Vec3 s = o.lossyScale();
  const float hw = std::fabs(o.sizeDelta().x * s.x) / 2, hh = std::fabs(o.sizeDelta().y * s.y) / 2;
  return o.activeInHierarchy() && std::fabs(p.x - c.x) <= hw && std::fabs(p.y - c.y) <= hh;
}

TEST_P(RefusedTaps, ARefusedButtonSaysWhyAndNothingBehindItsWindowAnswers) {
  const Case& c = kCases[GetParam()];
  SCOPED_TRACE(c.name);
  auto [button, behind] = c.open(*this, comic);
  h.RunFor(0.5);  // the window has grown in
  ASSERT_TRUE(button.activeInHierarchy());
  ASSERT_FALSE(button.GetButton()->interactable);
  const platform::Vec3 at = button.position();
  const platform::Vec2 point{at.x, at.y};
  ASSERT_TRUE(Under(behind, point)) << behind.name() << " lies behind the button";
  EXPECT_EQ(platform::Input::ButtonAt(h.engine.objects, point), button);
  const Seen before = Now();
  const int refusals = h.scene->uIManager->refusalShown;
  h.TapAt(point);
  h.RunFor(0.5);
  EXPECT_GT(h.scene->uIManager->refusalShown, refusals) << "the player is told why";
  EXPECT_EQ(Now(), before);
}

INSTANTIATE_TEST_SUITE_P(Windows, RefusedTaps, ::testing::Range(0, static_cast<int>(std::size(kCases))));

}  // namespace
}  // namespace game
