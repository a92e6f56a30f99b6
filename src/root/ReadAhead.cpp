#include "root/ReadAhead.h"

#include <utility>

#include "platform/sprite_table.h"

namespace game {

std::vector<platform::AuthoredTextsRequest> SceneAuthoredTexts() {
  return {
      // The screens (the shop's lists) and the item manager's catalogue.
      {"items/kitchen.json", {"name", "desc"}},
      {"items/book_cafe.json", {"name", "desc"}},
      {"items/group_room.json", {"name", "desc"}},
      {"items/comic_books.json", {"name", "desc"}},
      {"items/recipes.json", {"name", "desc"}},
      {"items/comic_room.json", {"name", "desc"}},
      // The managers' creation and start steps.
      {"missions/quests.json", {"title", "desc"}},
      {"catalogue/picture_diaries.json", {"title", "desc", "title2", "desc2"}},
      {"catalogue/guest_cats.json", {"name", "greeting", "desc", "likeBook", "likeCook", "visit"}},
      {"stories/cat_quests.json", {"name", "desc", "goal1", "goal2", "goal3"}},
      {"comic_room/index_parts.json", {"title"}},
      {"workers/arbeit_cats.json", {"name", "desc", "firstVisit", "ability"}},
      {"stories/cat_scripts.json", {"talk"}},
      {"comic_room/quests.json", {"title", "desc"}},
      {"group_rooms/reservations.json", {"desc", "talk", "name"}},
      {"group_rooms/tutorial.json", {"line"}},
      {"garret/garret_cats.json", {"name", "desc"}},
      {"garret/garret_tutorial.json", {"line"}},
      {"garret/garden_tutorial.json", {"line"}},
  };
}

std::vector<std::string> SceneDataDocuments() {
  return {
      // The screens: the mission window's labels, the bag's descriptions, the shell's texts.
      "missions/mission_window.json",
      "items/bag_items.json",
      "frame/shell.json",
      // The managers' creation steps.
      "items/bag_items.json",
      "missions/cat_visit_missions.json",
      "missions/new_cat_missions.json",
      "missions/quiz.json",
      "missions/quiz.json",
  };
}

StartReadAhead::StartReadAhead() {
  // The names are what the first sprite lookup waits for (the first screens built); the documents come
  // next, while the screens are built.
  platform::DataDocumentsAhead documents(SceneDataDocuments());
  namesAndDocuments_ = std::thread([documents = std::move(documents)]() mutable {
    platform::SpriteTable::ShippedPaths();
    documents.Read();
  });
  platform::AuthoredTextsAhead texts(SceneAuthoredTexts());
  texts_ = std::thread([texts = std::move(texts)]() mutable { texts.Read(); });
}

StartReadAhead::~StartReadAhead() {
  namesAndDocuments_.join();
  texts_.join();
}

}  // namespace game
