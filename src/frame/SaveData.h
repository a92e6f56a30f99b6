#pragma once
// The one save record: a public field for every saved value of every manager, grouped by owning
// manager and written as JSON. Its blocks are added together with the save file.

namespace game {

struct SaveData {};

}  // namespace game
