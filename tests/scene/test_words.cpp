// Words a player reads, where they once read wrong: whole titles, two cats' names told apart, a button that
// says what it does, counts that agree with what the screen shows, in the languages that had the fault.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "catalogue/GuestCatManager.h"
#include "frame/GameManager.h"
#include "frame/UIManager.h"
#include "group_rooms/GroupRoomManager.h"
#include "harness/Fingers.h"
#include "harness/GameHarness.h"
#include "items/BagManager.h"
#include "items/ItemManager.h"
#include "items/popup_tables.h"
#include "stories/cat_story_table.h"

namespace game {
namespace {

GameHarness::Options In(const std::string& language) {
  GameHarness::Options o;
  o.language = language;
  o.tutorialCleared = true;
  return o;
}

// Opens story cat `storyCat`'s first (or second) picture diary and reads its title as shown.
std::string DiaryTitle(GameHarness& h, int storyCat, bool second = false) {
  GuestCatManager& cats = *h.scene->guestCatManager;
  cats.selectCatID = story_tables::GuestCatOfStoryCat(storyCat);
  second ? cats.PictureDiary2UiCall() : cats.PictureDiaryUiCall();
  h.Frames(1);
  const platform::GameObject korean = cats.pictureDiaryTitleTxt, other = cats.pictureDiaryEnTitleTxt;
  EXPECT_NE(korean.activeInHierarchy(), other.activeInHierarchy()) << "one title box shows";
  return korean.activeInHierarchy() ? korean.text() : other.text();
}

// The group room's ticket button with one ticket owned, before it is tapped.
std::string TicketButton(GameHarness& h) {
  h.scene->bagManager->groupRoomTicketResale = 1;
  h.scene->groupRoomManager->GroupRoomTicketResaleUseInit();
  return h.scene->groupRoomManager->ticketResaleCntTxt.text();
}

// A story lock's condition that names a cat of another story (lock 2, the third).
std::string ThirdLock(GameHarness& h, int storyCat) {
  return h.scene->guestCatManager->LockCondition(story_tables::GuestCatOfStoryCat(storyCat), 2, "Japanese");
}

// Recipe 5001 (two seconds to cook) in the shop's pop-up.
std::string CookingTime(GameHarness& h) {
  h.scene->itemManager->SelectRecipeItemPopUp(0);
  return h.scene->itemManager->buyPopUpItemAbility_0.text();
}

TEST(Words, WhatThePlayerReads) {
  struct Case {
    const char* language;
    const char* what;
    std::function<std::string(GameHarness&)> read;
    std::string shown;
    bool whole = true;  // the text as a whole, else a part it holds
  };
  const Case cases[] = {
      {"Korean", "story cat 11's first diary", [](GameHarness& h) { return DiaryTitle(h, 11); }, "휴...오늘도 무사히"},
      {"Korean", "story cat 23's first diary", [](GameHarness& h) { return DiaryTitle(h, 23); }, "라떼는 말이야"},
      {"English", "story cat 11's first diary", [](GameHarness& h) { return DiaryTitle(h, 11); },
       "Phew... safe again today"},
      {"Japanese", "story cat 11's first diary", [](GameHarness& h) { return DiaryTitle(h, 11); }, "ふう…今日も無事に"},
      {"Korean", "the ticket button", TicketButton, "암표 사용 x1"},
      {"English", "the ticket button", TicketButton, "Use a ticket x1"},
      {"Japanese", "the ticket button", TicketButton, "裏チケットを使う x1"},
      {"Chinese", "the ticket button", TicketButton, "使用黄牛票 x1"},
      {"Chinese (Hong Kong)", "the ticket button", TicketButton, "使用黃牛票 x1"},
      // Toto (story cat 9) and Dodo (story cat 29) in Japanese: cold's lock waits for Toto, King's for Dodo.
      {"Japanese", "cold's third lock", [](GameHarness& h) { return ThirdLock(h, 15); }, "トトの", false},
      {"Japanese", "King's third lock", [](GameHarness& h) { return ThirdLock(h, 31); }, "ドド 3段階", false},
      {"Korean", "tigger's third lock",
       [](GameHarness& h) { return h.scene->guestCatManager->LockCondition(0, 2, "Korean"); },
       "② 베리 고양이 이야기 2단계 완료.", false},
      {"Japanese", "Toto's name in the album",
       [](GameHarness& h) { return h.scene->guestCatManager->GuestCatSelect(9, "Name"); }, "'トト'", false},
      {"Japanese", "Dodo's name in the album",
       [](GameHarness& h) { return h.scene->guestCatManager->GuestCatSelect(36, "Name"); }, "'ドド'", false},
      {"English", "a recipe's cooking time", CookingTime, "2 seconds"},
      {"English", "the first cat's favourite book",
       [](GameHarness& h) {
         h.scene->guestCatManager->SelectGuestCatPopUp(0);
         return h.scene->guestCatManager->descPopUpCatLikeBook.text();
       },
       "Red cape cat", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + ": " + c.what);
    GameHarness h(In(c.language));
    const std::string text = c.read(h);
    if (c.whole) {
      EXPECT_EQ(text, c.shown);
    } else {
      EXPECT_NE(text.find(c.shown), std::string::npos) << text;
    }
  }
}

// The ticket button arms a ticket when tapped, as its words say; the cancel beside it takes it back.
TEST(Words, TheTicketButtonUsesATicket) {
  GameHarness::Options o;
  o.language = "English";
  o.start = false;
  GameHarness h(o);
  h.ClearTutorial();
  GroupRoomManager& group = *h.scene->groupRoomManager;
  group.groupRoomBuyLevel = 1;
  group.SetReservationTalkIndex(1000);  // the room's lesson is behind the player
  h.scene->bagManager->groupRoomTicketResale = 1;
  h.Boot();
  h.scene->uIManager->NoticeSetUIExit();
  if (h.Find("DayCheckExitBtn").activeInHierarchy()) {
    ASSERT_TRUE(h.Tap("DayCheckExitBtn"));
  }
  group.ShowLevelLook(1, false);
  h.scene->uIManager->MovePlace("GroupRoom");
  h.Frames(2);
  ASSERT_TRUE(TouchAt(h, group.reservationTableBtn));
  h.RunFor(0.5);
  EXPECT_EQ(group.ticketResaleCntTxt.text(), "Use a ticket x1");
  ASSERT_TRUE(TouchAt(h, group.reservationItemUseBtn[0]));
  EXPECT_TRUE(group.ticketResaleUseingBool) << "armed";
  ASSERT_TRUE(group.ticketCancelBtn.activeInHierarchy());
  ASSERT_TRUE(TouchAt(h, group.ticketCancelBtn));
  EXPECT_FALSE(group.ticketResaleUseingBool);
  EXPECT_EQ(h.scene->bagManager->groupRoomTicketResale, 1) << "no ticket taken";
}

TEST(Words, SecondsAgreeWithTheirCount) {
  EXPECT_EQ(popup_tables::SecondsLabel(1)[1], " second");
  EXPECT_EQ(popup_tables::SecondsLabel(2)[1], " seconds");
  EXPECT_EQ(popup_tables::SecondsLabel(0.5f)[1], " seconds");
  EXPECT_EQ(popup_tables::SecondsLabel(2)[0], " 초");
}

}  // namespace
}  // namespace game
