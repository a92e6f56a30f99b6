#pragma once
// The one catalogue record of everything money or cash buys.
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

struct ItemVO {
  enum class ItemType : std::int32_t {
    Interior = 0,
    Recipe = 1,
    ComicBook = 2,
    Coffee = 3,
    Ramen = 4,
    Oven = 5,
    PopCon = 6,
    Rice = 7,
    Drink = 8,
    Fried = 9,
  };

  enum class InteriorType : std::int32_t {
    Kitchen = 0,
    BookCafe = 1,
    SilvervineRoom = 2,
    NoInterior = 3,
  };

  ItemVO(std::int32_t itemID, std::string itemDesc, std::string itemName, std::int32_t itemPrice,
         float itemAbility_0, std::int32_t itemAbility_1, std::int32_t itemLifeCondition,
         ItemType itemType, InteriorType interiorType, std::string itemEnDesc, std::string itemEnName,
         std::string itemJapanDesc, std::string itemJapanName, std::string itemCh0Desc,
         std::string itemCh0Name, std::string itemCh1Desc, std::string itemCh1Name);

  // Name and description in the language the localisation reports
  // ("Korean", "English", "Japanese", "Chinese", "Chinese(Taiwan)", "Chinese (Hong Kong)").
  const std::string& Name(std::string_view languageName) const;
  const std::string& Desc(std::string_view languageName) const;

  // Fields are never changed after construction.
  std::int32_t itemID;
  std::string itemDesc;
  std::string itemIcon;  // sprite path of "ItemIcon/<id>", empty when there is none
  std::string itemName;
  std::int32_t itemPrice;
  float itemAbility_0;
  std::int32_t itemAbility_1;
  std::int32_t itemLifeCondition;
  ItemType itemType;
  InteriorType interiorType;
  std::string itemEnDesc;
  std::string itemEnName;
  std::string itemJapanDesc;
  std::string itemJapanName;
  std::string itemCh0Desc;
  std::string itemCh0Name;
  std::string itemCh1Desc;
  std::string itemCh1Name;
};

// "Coffee", "Ramen", ...: the dish type's name as the cooking order carries it.
std::string_view ItemTypeName(ItemVO::ItemType type);

}  // namespace game
