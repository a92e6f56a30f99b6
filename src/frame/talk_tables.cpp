/*
 * Two small tables keyed by cat quest index, each scanned from the front. A quest missing from a
 * table gets the plain answer: the usual portrait, or no illustration break.
 */
#include "frame/talk_tables.h"

#include <array>
#include <utility>

namespace game::talk_tables {

namespace {

struct IllustrationBreak {
  int catQuestIndex;
  int closedLine;
};

constexpr std::array<IllustrationBreak, 6> kIllustrationBreaks = {{
    {64, 1}, {67, 2}, {75, 2}, {80, 2}, {71, 0}, {84, 4},
}};

constexpr std::array<std::pair<int, StoryPortrait>, 4> kStoryPortraits = {{
    {79, StoryPortrait::WarmCold},
    {80, StoryPortrait::CryingBerry},
    {90, StoryPortrait::FatStar},
    {91, StoryPortrait::MakeUpTongTong},
}};

}  // namespace

StoryPortrait StoryPortraitOf(int catQuestIndex) {
  for (const auto& [quest, portrait] : kStoryPortraits) {
    if (quest == catQuestIndex) return portrait;
  }
  return StoryPortrait::Usual;
}

bool IsIllustrationBreak(int catQuestIndex, int closedLine) {
  for (const IllustrationBreak& b : kIllustrationBreaks) {
    if (b.catQuestIndex == catQuestIndex && b.closedLine == closedLine) return true;
  }
  return false;
}

}  // namespace game::talk_tables
