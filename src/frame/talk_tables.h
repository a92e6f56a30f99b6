#pragma once
// What the dialogue box knows of the story scenes: which scenes pause for an illustration and which cats
// wear a look of their own.

namespace game::talk_tables {

// Story scenes whose cat speaks in a look of its own.
enum class StoryPortrait { Usual, WarmCold, CryingBerry, FatStar, MakeUpTongTong };
StoryPortrait StoryPortraitOf(int catQuestIndex);

// The scene of that cat quest shows its illustration once the given line has been tapped away.
bool IsIllustrationBreak(int catQuestIndex, int closedLine);

// Local x of the portrait in story scenes: the narrator on the right, the cat on the left.
inline constexpr float kNarratorPortraitX = 350.0f;
inline constexpr float kCatPortraitX = -350.0f;

}  // namespace game::talk_tables
