// The comic room drawn headless: closed, furnished, its return box and its book dictionary.
#include <string>

#include <gtest/gtest.h>

#include "comic_room/ComicRoomGame.h"
#include "comic_room/comic_tables.h"
#include "frame/TalkManager.h"
#include "frame/UIManager.h"
#include "platform/render/render.h"

namespace game {
namespace {

using ComicRoomPicture = ComicRoomGame;

// The start's notice and any line of the cafe's quest line are closed as a player would.
void CloseTheCafesWindows(GameHarness& h) {
  h.scene->uIManager->NoticeSetUIExit();
  // Each tap may bring up a further line, so the loop goes on until the talk window is gone; the
  // cap of ten keeps a window that never closes from hanging the test.
  for (int i = 0; i < 10 && h.scene->talkManager->talkSet.activeSelf(); ++i) h.Tap(h.scene->talkManager->talkSet);
}

// Runs two frames so that changes just made are laid out before drawing, then saves a PNG in the
// test's temp folder. The picture is not compared with anything: only a valid screen and a written
// file are checked. The checks are EXPECT because ASSERT cannot be used in a function that returns
// a value.
std::string Shot(GameHarness& h, const std::string& name) {
  h.Frames(2);
  platform::HeadlessScreen screen(540, 960);
  EXPECT_TRUE(screen.Valid());
  screen.Draw(h.engine.objects);
  const std::string file = ::testing::TempDir() + name;
  EXPECT_TRUE(screen.SavePng(file));
  return file;
}

TEST_F(ComicRoomPicture, TheClosedRoomShowsItsBuildingSiteAndOpenButton) {
  Boot();
  CloseTheCafesWindows(h);
  h.scene->uIManager->MovePlace("ComicBook");
  EXPECT_TRUE(comic.workImg.activeInHierarchy());
  EXPECT_TRUE(comic.comicBookRoomOpenBtn.activeInHierarchy());
  EXPECT_FALSE(comic.comicBookRoomOpenBtn.interactable());  // 0 money, 0 popularity
  Shot(h, "comic_room_closed.png");
}

TEST_F(ComicRoomPicture, AFurnishedRoomWithARentalAndItsReturnBox) {
  OpenRoomWithoutTutorial();
  Boot();
  for (int id : {6601, 6001, 6101, 6201, 6701, 6801, 6901, 6051, 6151, 6302}) Buy(id);
  // Book ids map to list indexes from 4001, so these are indexes 0, 1 and 2; index 5 stays unowned
  // for the dictionary checks below.
  for (int id : {4001, 4002, 4003}) Buy(id);
  h.RunFor(2);
  CloseTheCafesWindows(h);
  h.scene->uIManager->MovePlace("ComicBook");
  // Index 2 is book 4003, bought above.
  Lend(2, 1);
  items.FadeBlickExit();
  h.RunFor(0.3);
  // The dropped book is placed by hand, so the picture does not depend on a reader leaving one.
  comic.dumyBooks[0].SetActive(true);
  comic.dumyBooks[0].SetLocalPosition(comic_tables::DropSpot(0));
  EXPECT_FALSE(comic.workImg.activeInHierarchy());
  EXPECT_TRUE(comic.tipBtn.activeInHierarchy());
  Shot(h, "comic_room_furnished.png");

  ASSERT_TRUE(h.Tap(comic.bottomMenuSet[1]));
  h.RunFor(0.4);
  EXPECT_TRUE(comic.comicBookRentalReturnSet.activeSelf());
  Shot(h, "comic_room_return_box.png");

  // The return box has to be closed before the bookshelf behind it is tapped.
  items.FadeBlickExit();
  ASSERT_TRUE(h.Tap(comic.nTwoBookSelf[0]));
  EXPECT_TRUE(comic.bookDictionarySet.activeSelf());
  EXPECT_TRUE(comic.bookRentalItemBtn[0].interactable());   // owned, not lent
  EXPECT_FALSE(comic.bookRentalItemBtn[2].interactable());  // lent from shelf 1
  EXPECT_FALSE(comic.bookRentalItemBtn[5].interactable());  // not owned
  Shot(h, "comic_room_dictionary.png");
}

}  // namespace
}  // namespace game
