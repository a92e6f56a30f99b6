#pragma once
// The worker cats' tables: the four roster rows with their texts, and the per-worker numbers the rules
// use (hire conditions, start values, way points).
#include <array>
#include <string>
#include <vector>

#include "workers/ArbeitCatVO.h"

namespace game::arbeit_tables {

inline constexpr int kWorkers = 4;  // 0 serving, 1 accounting, 2 cook, 3 dish washing

// The roster in worker index order: the given texts plus data/workers/arbeit_cats.json for the
// languages written for this game. A missing file leaves those texts empty.
std::vector<ArbeitCatVO> Roster();

// The authored texts of rows 1002-1004 as read from the data file, by id and language key
// ("ja", "zh_hans", "zh_hant") and field ("name", "desc", "firstVisit", "ability").
struct AuthoredRow {
  int id = 0;
  std::array<std::array<std::string, 4>, 3> texts;  // [language][field]
};
std::vector<AuthoredRow> AuthoredRows();

}  // namespace game::arbeit_tables
