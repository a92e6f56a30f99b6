// The save block of BookCafeManager: a line per saved field, in the file's order.
#include "frame/SaveBlocks.h"

#include "frame/SaveTable.h"
#include "cafe/BookCafeManager.h"

namespace game {

// Ties the cafe floor's lasting state to SaveData by chaining one row after another onto a table
// for the given manager, then turning the finished chain into the returned block. The rows carry
// flags, counts and levels, with no scene objects among them. What the player sees is derived from
// those values: BookCafeManager::OnRestored reads countBool, sittingCushionBool, the two attic
// flags and guestCatFirstVisitBool to show or hide counters, cushions, curtains and garret cats,
// so it needs the restored values in place before it runs.
SaveBlock BookCafeManagerSaveBlock(BookCafeManager& m) {
  // Each row joins a text key to a pair of member pointers, one into SaveData and one into the
  // manager. The compiler checks that both members exist, but nothing ties the key's spelling to
  // them, so renaming a member leaves its key as it was. Serving counts and levels have rows here,
  // while the scopes and prices that Serving() also hands out do not. The length of
  // guestCatFirstVisitBool can change during play: MeetRoomCat(3) needs index 19, and grows a
  // shorter vector to 23 entries.
  return SaveTable<BookCafeManager>("BookCafeManager", m)
      .Assigned("FirstAtticBuyBpool", &SaveData::FirstAtticBuyBpool, &BookCafeManager::FirstAtticBuyBpool)
      .Assigned("SecondAtticBuyBpool", &SaveData::SecondAtticBuyBpool, &BookCafeManager::SecondAtticBuyBpool)
      .Array("guestCatFirstVisitBool", &SaveData::guestCatFirstVisitBool, &BookCafeManager::guestCatFirstVisitBool)
      .Assigned("roomCatBookPriceAbility", &SaveData::roomCatBookPriceAbility, &BookCafeManager::roomCatBookPriceAbility)
      .Assigned("roomCatTipMaxAbility", &SaveData::roomCatTipMaxAbility, &BookCafeManager::roomCatTipMaxAbility)
      .Assigned("roomCatCookPriceAbility", &SaveData::roomCatCookPriceAbility, &BookCafeManager::roomCatCookPriceAbility)
      .Array("sittingCushionLevelBool", &SaveData::sittingCushionLevelBool, &BookCafeManager::sittingCushionLevelBool)
      .List("countBool", &SaveData::countBool, &BookCafeManager::countBool)
      .List("nOneTableBool", &SaveData::nOneTableBool, &BookCafeManager::nOneTableBool)
      .List("nTwoTableBool", &SaveData::nTwoTableBool, &BookCafeManager::nTwoTableBool)
      .List("nThreeTableBool", &SaveData::nThreeTableBool, &BookCafeManager::nThreeTableBool)
      .List("nFourTableBool", &SaveData::nFourTableBool, &BookCafeManager::nFourTableBool)
      .List("nFiveTableBool", &SaveData::nFiveTableBool, &BookCafeManager::nFiveTableBool)
      .List("nSixTableBool", &SaveData::nSixTableBool, &BookCafeManager::nSixTableBool)
      .List("airConditionerBool", &SaveData::airConditionerBool, &BookCafeManager::airConditionerBool)
      .List("footHoldBool", &SaveData::footHoldBool, &BookCafeManager::footHoldBool)
      .List("snackBarBool", &SaveData::snackBarBool, &BookCafeManager::snackBarBool)
      .List("stairsBool", &SaveData::stairsBool, &BookCafeManager::stairsBool)
      .List("sittingCushionBool", &SaveData::sittingCushionBool, &BookCafeManager::sittingCushionBool)
      .List("wallBool", &SaveData::wallBool, &BookCafeManager::wallBool)
      .List("bookcafeWindowBool", &SaveData::bookcafeWindowBool, &BookCafeManager::bookcafeWindowBool)
      .List("comicBookCount", &SaveData::comicBookCount, &BookCafeManager::comicBookCount)
      .Assigned("catNipUseCnt", &SaveData::catNipUseCnt, &BookCafeManager::catNipUseCnt)
      .Assigned("catNipUseCat", &SaveData::catNipUseCat, &BookCafeManager::catNipUseCat)
      .Assigned("catNipUseBool", &SaveData::catNipUseBool, &BookCafeManager::catNipUseBool)
      .Assigned("cookBoosterCnt", &SaveData::cookBoosterCnt, &BookCafeManager::cookBoosterCnt)
      .Assigned("catchCatTime", &SaveData::catchCatTime, &BookCafeManager::catchCatTime)
      .List("recipeServingCnt", &SaveData::recipeServingCnt, &BookCafeManager::recipeServingCnt)
      .List("recipeServingLevel", &SaveData::recipeServingLevel, &BookCafeManager::recipeServingLevel)
      .List("comicBookServingCnt", &SaveData::comicBookServingCnt, &BookCafeManager::comicBookServingCnt)
      .List("comicBookServingLevel", &SaveData::comicBookServingLevel, &BookCafeManager::comicBookServingLevel)
      .Block();
}

}  // namespace game
