#pragma once
// The save record as JSON text: pretty-printed, members in the blocks' order. Reading starts from a
// new record and is all or nothing: a text that is not JSON, or a member of the wrong type or range,
// gives no record at all, so nothing half-read ever reaches a manager.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/SaveData.h"
#include "frame/SaveTable.h"

namespace game {

std::string SaveDataToJsonText(const SaveData& record, const std::vector<SaveBlock>& blocks);
// `why` (when given) says what was wrong with a text that gives no record.
std::optional<SaveData> SaveDataFromJsonText(std::string_view text, const std::vector<SaveBlock>& blocks,
                                             std::string* why = nullptr);
// The player's game from the local file: as above, and refused unless it holds every member each
// save of this game writes, each once, with its numbers and lists within the game's rules. A room's
// value outside the bounds it keeps in play is put back to the nearest bound; `repaired` (when given)
// names those members.
std::optional<SaveData> WholeSaveFromJsonText(std::string_view text, const std::vector<SaveBlock>& blocks,
                                              std::string* why = nullptr,
                                              std::vector<std::string>* repaired = nullptr);

}  // namespace game
