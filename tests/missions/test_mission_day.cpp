#include <gtest/gtest.h>

#include <string>

#include "missions/mission_day.h"

namespace game {
namespace {

using mission_day::DayTest;

TEST(MissionDayTest, ResetsOncePerNewDayWhateverTheGap) {
  std::string stored = "20201004";
  EXPECT_TRUE(DayTest(stored, 20201005));
  stored = "20201005";  // the reset stores today
  EXPECT_FALSE(DayTest(stored, 20201005));
  EXPECT_FALSE(DayTest(stored, 20201005));
  EXPECT_TRUE(DayTest(stored, 20201008));  // three days closed: one reset
  EXPECT_EQ(stored, "20201005");           // the test itself never stores today
}

TEST(MissionDayTest, FirstSightStoresTodayAndWaitsForTheNetworkDate) {
  std::string stored;
  EXPECT_FALSE(DayTest(stored, 20201005));
  EXPECT_EQ(stored, "20201005");

  std::string early;
  EXPECT_FALSE(DayTest(early, 0));  // no network answer yet
  EXPECT_EQ(early, "0");
  EXPECT_FALSE(DayTest(early, 0));
  EXPECT_TRUE(DayTest(early, 20201005));  // the first real date resets

  std::string known = "20201004";
  EXPECT_FALSE(DayTest(known, 0));  // an unknown today never resets
}

TEST(MissionDayTest, SevenDigitDaysAreWidenedAndStored) {
  struct Case {
    const char* stored;
    const char* widened;
  };
  for (const Case& c : {Case{"2020915", "20200915"}, Case{"2021315", "20210315"}, Case{"2020105", "20201005"},
                        Case{"20201005", "20201005"}}) {
    std::string day = c.stored;
    EXPECT_FALSE(DayTest(day, std::stoi(c.widened))) << c.stored;
    EXPECT_EQ(day, c.widened);
  }
}

TEST(MissionDayTest, DamagedOrLaterStoredDaysCountAsEarlier) {
  for (const char* bad : {"garbage", "2020-10-05", "202010050", "0", "-2020100", "1e7"}) {
    std::string day = bad;
    EXPECT_TRUE(DayTest(day, 20201005)) << bad;
  }
  std::string later = "20201010";  // the clock went back
  EXPECT_TRUE(DayTest(later, 20201005));
}

}  // namespace
}  // namespace game
