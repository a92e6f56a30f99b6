#pragma once
// The mission tables: 43 cumulative rows, 8 daily rows, 32 new-cat missions and the quiz's 7 questions.
// Numbers and the texts the game fixes live in mission_tables.cpp; the rest of the texts in data/missions/.
#include <array>
#include <string>
#include <vector>

#include "items/ItemVO.h"
#include "missions/GuestCatMissionVO.h"
#include "missions/MissionVO.h"
#include "missions/QuizVO.h"

namespace game::mission_tables {

inline constexpr int kMissionRowCount = 43;
inline constexpr int kDayMissionRowCount = 8;
inline constexpr int kNewCatMissionCount = 32;
inline constexpr int kQuizCount = 7;
inline constexpr int kStoryCatCount = 32;

// Story-cat index counted by a per-cat visit row (rows 6-21 and 26-41), -1 for any other row.
int CatKindOfRow(int row);
// The per-cat visit row of story-cat index s.
int RowOfCatKind(int s);
// Guest cat index (0-15, 23-38) of story-cat index s: its first-visit flag.
int GuestIndexOfCatKind(int s);

// Each builder empties its list and appends the rows in row order.
void CumulativeMissionGenerate(std::vector<MissionVO>& missionList);
void DayMissionGenerate(std::vector<MissionVO>& dayMissionList);
// Book titles come from the comic book catalogue, so the mission names a book as the shop does.
void NewCatMissionGenerate(std::vector<GuestCatMissionVO>& catVisitMissionList,
                           const std::vector<ItemVO>& comicBookItemList);
void QuizGenerate(std::vector<QuizVO>& quizList);

// The quiz cat's replies, five languages each (Korean, English, Japanese, simplified, traditional Chinese).
struct QuizLines {
  std::array<std::string, 5> right;
  std::array<std::string, 5> wrong;
  std::array<std::string, 5> timeOver;
};
QuizLines QuizReplyLines();

}  // namespace game::mission_tables
