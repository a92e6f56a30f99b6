/*
 * Maps a cushion tier to its sprite pair; an unlisted tier gets tier 1's.
 */
#include "cafe/furniture_tables.h"

namespace game::furniture_tables {

CushionLook CushionLookOf(int tier) {
  switch (tier) {
    case 2: return {2, 3};
    case 3: return {4, 5};
    case 4: return {6, 6};
    default: return {0, 1};
  }
}

}  // namespace game::furniture_tables
