// Index reads: a bad index into a filled list is reported and reads as nothing; an empty list and a short
// flag list read as nothing without a report.
#include <gtest/gtest.h>

#include <vector>

#include "platform/list_at.h"
#include "platform/object.h"

namespace platform {
namespace {

TEST(ListAt, ABadIndexIntoAFilledListIsReportedAndReadsAsTheFallback) {
  const std::vector<int> numbers = {4, 5, 6};
  struct Case {
    long long index;
    int read;
    bool reported;
  };
  const Case cases[] = {{0, 4, false}, {2, 6, false}, {3, -1, true}, {-1, -1, true}, {1000000, -1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    const std::size_t before = BadIndexReports();
    EXPECT_EQ(At(numbers, c.index, -1), c.read);
    EXPECT_EQ(BadIndexReports() - before, c.reported ? 1u : 0u);
    EXPECT_EQ(ItemAt(numbers, c.index) == nullptr, c.reported);
  }
}

TEST(ListAt, AnEmptyListAndAShortFlagListReadAsNothingWithoutAReport) {
  const std::size_t before = BadIndexReports();
  const std::vector<GameObject> none;
  EXPECT_FALSE(At(none, 3).IsValid());
  SetActiveAt(none, 0, true);  // nothing to show
  const std::vector<bool> flags = {true, false};
  EXPECT_TRUE(FlagAt(flags, 0));
  EXPECT_FALSE(FlagAt(flags, 1));
  EXPECT_FALSE(FlagAt(flags, 7));  // an older save's shorter list
  EXPECT_FALSE(FlagAt(flags, -1));
  EXPECT_EQ(BadIndexReports(), before);
}

TEST(ListAt, ShowingPastTheEndOfABuiltRowChangesNothingButIsReported) {
  World world;
  const std::vector<GameObject> row = {world.Create("A"), world.Create("B")};
  for (const GameObject& o : row) o.SetActive(false);
  const std::size_t before = BadIndexReports();
  SetActiveAt(row, 1, true);
  SetActiveAt(row, 2, true);
  EXPECT_FALSE(row[0].activeSelf());
  EXPECT_TRUE(row[1].activeSelf());
  EXPECT_EQ(BadIndexReports() - before, 1u);
}

}  // namespace
}  // namespace platform
