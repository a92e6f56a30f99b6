// The cafe floor's doors: what a restored save shows on the floor.
#include "cafe/BookCafeManager.h"
#include "items/ItemManager.h"
#include "platform/list_at.h"

namespace game {

using platform::FlagAt;
using platform::SetActiveAt;

void BookCafeManager::OnRestored() {
  struct Row {
    const std::vector<bool>& flags;
    const std::vector<platform::GameObject>& objects;
    const std::vector<platform::GameObject>& useMarks;
  };
  const Row rows[] = {
      {nOneTableBool, nOneTable, nOneTableUseImg},
      {nTwoTableBool, nTwoTable, nTwoTableUseImg},
      {nThreeTableBool, nThreeTable, nThreeTableUseImg},
      {nFourTableBool, nFourTable, nFourTableUseImg},
      {nFiveTableBool, nFiveTable, nFiveTableUseImg},
      {nSixTableBool, nSixTable, nSixTableUseImg},
      {airConditionerBool, airConditioner, airConditionerUseImg},
      {footHoldBool, footHold, footHoldUseImg},
      {snackBarBool, snackBar, snackBarUseImg},
      {stairsBool, stairs, stairsUseImg},
      {wallBool, walls, wallUseImg},
      {bookcafeWindowBool, windows, windowUseImg},
  };
  for (size_t t = 0; t < 4; ++t) {
    const bool counterShown = FlagAt(countBool, t);
    SetActiveAt(counter, t, counterShown);
    SetActiveAt(groupRoomCounter, t, counterShown);
    SetActiveAt(counterUseImg, t, counterShown);
    if (counterShown && t == 2) {
      electronic.SetActive(true);
      groupRoomElectronic.SetActive(true);
    }
    if (counterShown && t == 3) {
      hanokElectronic.SetActive(true);
      groupRoomHanokElectronic.SetActive(true);
    }
    if (!counterShown) {
      hanokElectronic.SetActive(false);
      groupRoomHanokElectronic.SetActive(false);
    }
    for (const Row& row : rows) {
      SetActiveAt(row.objects, t, FlagAt(row.flags, t));
      SetActiveAt(row.useMarks, t, FlagAt(row.flags, t));
    }
  }

  ShowSnackBarMoneyBox();

  for (size_t i = 0; i < sittingCushionBool.size() && i < sittingCushion.size(); ++i)
    sittingCushion[i].SetActive(sittingCushionBool[i]);

  if (FirstAtticBuyBpool) firstCurtain.SetActive(false);
  if (SecondAtticBuyBpool) secondCurtain.SetActive(false);

  // The garret cats met in the cafe (guest indices 16-22), in the hanok look once that background is bought.
  const bool hanok = FlagAt(scene().itemManager->specialBuyBool, 0);
  for (size_t j = 0; j < 7; ++j) {
    if (FlagAt(guestCatFirstVisitBool, 16 + j)) SetActiveAt(hanok ? roomCatHanok : roomCat, j, true);
  }
}

}  // namespace game
