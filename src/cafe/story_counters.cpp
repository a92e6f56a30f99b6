/*
 * Picks the quest's counter by sub-goal and raises it by one, checking each index first.
 */
#include "cafe/story_counters.h"

#include <cstdint>
#include <vector>

#include "stories/CatStoryManager.h"

namespace game {

void RaiseStoryCounter(CatStoryManager& stories, int quest, int subGoal) {
  if (quest < 0 || subGoal < 1 || subGoal > 3) return;
  const size_t q = static_cast<size_t>(quest);
  if (q >= stories.questCatList.size() || q >= stories.catQuestAcceptBool.size() || !stories.catQuestAcceptBool[q])
    return;
  const std::vector<std::int32_t>& targets = stories.questCatList[q].catQuestCompleteCnt;
  // A quest with two targets ignores sub-goal 3.
  if (static_cast<size_t>(subGoal) > targets.size()) return;
  std::vector<std::int32_t>& counters = subGoal == 1   ? stories.catQuestProgressOneCnt
                                        : subGoal == 2 ? stories.catQuestProgressTwoCnt
                                                       : stories.catQuestProgressThreeCnt;
  if (q >= counters.size()) return;
  // With a target of 5, a counter at 4 becomes 5 and then stays there.
  if (counters[q] < targets[static_cast<size_t>(subGoal - 1)]) ++counters[q];
}

}  // namespace game
