#pragma once
// The comic book room's two record types: a rentable book and a part of a picture-comic series.
#include <cstdint>
#include <string>

namespace game {

// One rentable comic book; book index = bookId - 4001.
struct BookRenTalVO {
  BookRenTalVO(std::int32_t _bookId, std::string _bookTitle, std::string _bookDesc,
               std::int32_t _bookRentalPrice, float _bookRentalTime, std::string _bookEnTitle,
               std::string _bookEnDesc, std::string _bookJapTitle, std::string _bookJapDesc,
               std::string _bookCh0Title, std::string _bookCh0Desc, std::string _bookCh1Title,
               std::string _bookCh1Desc);

  std::int32_t bookId;
  std::string bookTitle;
  std::string bookDesc;
  std::int32_t bookRentalPrice;  // paid when the rental is returned
  float bookRentalTime;          // full rental time in seconds, before the cuts
  std::string itemIcon;          // sprite path of "ItemIcon/<bookId>", empty when there is none
  std::string bookEnTitle;
  std::string bookEnDesc;
  std::string bookJapTitle;
  std::string bookJapDesc;
  std::string bookCh0Title;
  std::string bookCh0Desc;
  std::string bookCh1Title;
  std::string bookCh1Desc;
};

// One part of a picture-comic series of the book index.
struct BookVO {
  std::int32_t bookId = 0;  // 1001-1007
  std::string bookDesc;
  std::int32_t bookOpenCnt = 0;  // returned rentals needed before the part can be read
};

}  // namespace game
