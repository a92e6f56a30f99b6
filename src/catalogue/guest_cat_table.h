#pragma once
// The 39 guest cats (ids 1001-1039, guest cat index = id - 1001) with their texts from
// data/catalogue/guest_cats.json; the garret cats (1017-1023) have Korean texts only.
#include <vector>

#include "catalogue/GuestCatVO.h"

namespace game {

constexpr int kGuestCatCount = 39;

// Rows in id order. A missing or broken file still gives 39 rows, with empty texts.
std::vector<GuestCatVO> BuildGuestCatList();

}  // namespace game
