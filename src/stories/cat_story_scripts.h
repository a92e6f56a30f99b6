#pragma once
// The story scenes' scripts: who speaks each line of the 64 scenes (parts one and three), the speakers'
// names, the scene music, the six illustration breaks, and the lines built with their words from
// data/stories/cat_scripts.json.
#include <string>
#include <vector>

#include "stories/CatStoryVO.h"

namespace game::story_scripts {

// Dialogue sprite index of each line of the scene of cat quest index q (0-31, 64-95); empty for any
// other q. An illustration's placeholder line is in it too (see IsPlaceholder).
std::vector<int> LineSprites(int catQuestIndex);
bool IsPlaceholder(int catQuestIndex, int line);

// The lines of that scene; the placeholder carries "- 더미 -" and nothing else.
std::vector<CatStoryTalkVO> BuildScript(int catQuestIndex);

// The music of a scene ("Nomal", "SadBgm", "HappySad" or "ShaFocus"); empty for a quest without one.
std::string Playlist(int catQuestIndex);

struct Illustration {
  int quest;
  int breakLine;   // closing this line starts the picture
  int entry;       // animation and picture 0-5
  float hold;      // seconds before the dialogue goes on
  int resumeLine;  // break line + 2: the placeholder is skipped
};
// The illustration of a part-three quest, or nullptr.
const Illustration* IllustrationOf(int catQuestIndex);

}  // namespace game::story_scripts
