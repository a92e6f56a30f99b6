// The save block of ComicBookManager: a line per saved field, in the file's order.
#include "frame/SaveBlocks.h"

#include "frame/SaveTable.h"
#include "comic_room/ComicBookManager.h"

namespace game {

// Builds the comic book room's save block by tying each saved field to its place in the manager.
// Every row gives the key text, the SaveData member and the manager's counterpart, and the calls
// chain from the table's name to the final Block(). List rows carry the per-tier, per-shelf and
// per-book lists, while Assigned rows carry single values. The quest index is the one row that
// goes through a getter and a setter instead of a plain member.
SaveBlock ComicBookManagerSaveBlock(ComicBookManager& m) {
  // The key text follows the SaveData member's name, not the manager's: comicBookLastQuestBool is
  // held in lastQuestBool and comicBookQuestCompleteBool in questCompleteBool. A rename in the
  // manager therefore changes the last argument of a row and leaves the key alone. The row order
  // is the file's order, so a row must not be moved for tidiness.
  return SaveTable<ComicBookManager>("ComicBookManager", m)
      .List("nOneBookSelfBool", &SaveData::nOneBookSelfBool, &ComicBookManager::nOneBookSelfBool)
      .List("nTwoBookSelfBool", &SaveData::nTwoBookSelfBool, &ComicBookManager::nTwoBookSelfBool)
      .List("nThreeBookSelfBool", &SaveData::nThreeBookSelfBool, &ComicBookManager::nThreeBookSelfBool)
      .List("nFourBookSelfBool", &SaveData::nFourBookSelfBool, &ComicBookManager::nFourBookSelfBool)
      .List("nFiveBookSelfBool", &SaveData::nFiveBookSelfBool, &ComicBookManager::nFiveBookSelfBool)
      .List("nSixBookSelfBool", &SaveData::nSixBookSelfBool, &ComicBookManager::nSixBookSelfBool)
      .List("librarianTableBool", &SaveData::librarianTableBool, &ComicBookManager::librarianTableBool)
      .List("returnBookBool", &SaveData::returnBookBool, &ComicBookManager::returnBookBool)
      .List("gateBool", &SaveData::gateBool, &ComicBookManager::gateBool)
      .List("treeBool", &SaveData::treeBool, &ComicBookManager::treeBool)
      .List("ladderBool", &SaveData::ladderBool, &ComicBookManager::ladderBool)
      .List("wallBookBool", &SaveData::wallBookBool, &ComicBookManager::wallBookBool)
      .List("bookRentalTime", &SaveData::bookRentalTime, &ComicBookManager::bookRentalTime)
      .List("bookRentalBool", &SaveData::bookRentalBool, &ComicBookManager::bookRentalBool)
      .List("bookRentalBookSelfBool", &SaveData::bookRentalBookSelfBool, &ComicBookManager::bookRentalBookSelfBool)
      .List("bookRentalingIndex", &SaveData::bookRentalingIndex, &ComicBookManager::bookRentalingIndex)
      .Assigned("dumyTime", &SaveData::dumyTime, &ComicBookManager::dumyTime)
      .Property("ComicBookQuestIndex", &SaveData::ComicBookQuestIndex, &ComicBookManager::ComicBookQuestIndex, &ComicBookManager::SetComicBookQuestIndex)
      .Assigned("comicBookQuestClear", &SaveData::comicBookQuestClear, &ComicBookManager::comicBookQuestClear)
      .List("bookRentalCnt", &SaveData::bookRentalCnt, &ComicBookManager::bookRentalCnt)
      .Assigned("comicBookLastQuestBool", &SaveData::comicBookLastQuestBool, &ComicBookManager::lastQuestBool)
      .Assigned("comicBookQuestCompleteBool", &SaveData::comicBookQuestCompleteBool, &ComicBookManager::questCompleteBool)
      .Assigned("comicBookMoneyPerSec", &SaveData::comicBookMoneyPerSec, &ComicBookManager::comicBookMoneyPerSec)
      .Assigned("comicBookMoneyPerSecMax", &SaveData::comicBookMoneyPerSecMax, &ComicBookManager::comicBookMoneyPerSecMax)
      .Assigned("comicBookAutoMoney", &SaveData::comicBookAutoMoney, &ComicBookManager::comicBookAutoMoney)
      .Block();
}

}  // namespace game
