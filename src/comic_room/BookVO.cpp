/*
 * Fills a rentable book's record from the caller's values and derives its icon path from the id.
 */
#include "comic_room/BookVO.h"

#include <utility>

#include "platform/assets.h"

namespace game {

// The strings come in by value and are moved into place, so a caller passing temporaries avoids a
// copy. The icon is looked up once, here: id 4001 asks for "ItemIcon/4001". Changing bookId
// afterwards would not update itemIcon.
BookRenTalVO::BookRenTalVO(std::int32_t _bookId, std::string _bookTitle, std::string _bookDesc,
                           std::int32_t _bookRentalPrice, float _bookRentalTime,
                           std::string _bookEnTitle, std::string _bookEnDesc,
                           std::string _bookJapTitle, std::string _bookJapDesc,
                           std::string _bookCh0Title, std::string _bookCh0Desc,
                           std::string _bookCh1Title, std::string _bookCh1Desc)
    : bookId(_bookId),
      bookTitle(std::move(_bookTitle)),
      bookDesc(std::move(_bookDesc)),
      bookRentalPrice(_bookRentalPrice),
      bookRentalTime(_bookRentalTime),
      itemIcon(platform::FindSprite("ItemIcon/" + std::to_string(_bookId))),
      bookEnTitle(std::move(_bookEnTitle)),
      bookEnDesc(std::move(_bookEnDesc)),
      bookJapTitle(std::move(_bookJapTitle)),
      bookJapDesc(std::move(_bookJapDesc)),
      bookCh0Title(std::move(_bookCh0Title)),
      bookCh0Desc(std::move(_bookCh0Desc)),
      bookCh1Title(std::move(_bookCh1Title)),
      bookCh1Desc(std::move(_bookCh1Desc)) {}

}  // namespace game
