#pragma once
// The cat-story counting rule the cafe and the kitchen share: a sub-goal counter rises by one only
// while its quest is accepted, and never past that sub-goal's target.
namespace game {

class CatStoryManager;

// Sub-goal 1-3 of cat quest `quest`; a quest or sub-goal the table does not have changes nothing.
void RaiseStoryCounter(CatStoryManager& stories, int quest, int subGoal);

}  // namespace game
