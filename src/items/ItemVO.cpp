/*
 * Fills a catalogue record and picks its texts by language. The constructor takes over five sets
 * of names and descriptions and looks up the icon from the item's id, so a record is complete once
 * built. Name and Desc hand the language name and their five texts to platform::Pick and fall back
 * to English when it returns null. ItemTypeName needs no record and turns a type value into text.
 */
#include "items/ItemVO.h"

#include <utility>

#include "platform/assets.h"
#include "platform/localization.h"

namespace game {

ItemVO::ItemVO(std::int32_t itemID, std::string itemDesc, std::string itemName, std::int32_t itemPrice,
               float itemAbility_0, std::int32_t itemAbility_1, std::int32_t itemLifeCondition,
               ItemType itemType, InteriorType interiorType, std::string itemEnDesc,
               std::string itemEnName, std::string itemJapanDesc, std::string itemJapanName,
               std::string itemCh0Desc, std::string itemCh0Name, std::string itemCh1Desc,
               std::string itemCh1Name)
    : itemID(itemID),
      itemDesc(std::move(itemDesc)),
      itemIcon(platform::FindSprite("ItemIcon/" + std::to_string(itemID))),
      itemName(std::move(itemName)),
      itemPrice(itemPrice),
      itemAbility_0(itemAbility_0),
      itemAbility_1(itemAbility_1),
      itemLifeCondition(itemLifeCondition),
      itemType(itemType),
      interiorType(interiorType),
      itemEnDesc(std::move(itemEnDesc)),
      itemEnName(std::move(itemEnName)),
      itemJapanDesc(std::move(itemJapanDesc)),
      itemJapanName(std::move(itemJapanName)),
      itemCh0Desc(std::move(itemCh0Desc)),
      itemCh0Name(std::move(itemCh0Name)),
      itemCh1Desc(std::move(itemCh1Desc)),
      itemCh1Name(std::move(itemCh1Name)) {}

// English also serves any language the game has no texts for.
const std::string& ItemVO::Name(std::string_view languageName) const {
  // The position of each text ties it to a language, and Desc passes its texts in the same order;
  // swapping two here would pair a name with a description in another language. The returned
  // reference points into this record and must not outlive it.
  const std::string* name =
      platform::Pick(languageName, itemName, itemEnName, itemJapanName, itemCh0Name, itemCh1Name);
  return name ? *name : itemEnName;
}

const std::string& ItemVO::Desc(std::string_view languageName) const {
  const std::string* desc =
      platform::Pick(languageName, itemDesc, itemEnDesc, itemJapanDesc, itemCh0Desc, itemCh1Desc);
  return desc ? *desc : itemEnDesc;
}

std::string_view ItemTypeName(ItemVO::ItemType type) {
  switch (type) {
    case ItemVO::ItemType::Interior: return "Interior";
    case ItemVO::ItemType::Recipe: return "Recipe";
    case ItemVO::ItemType::ComicBook: return "ComicBook";
    case ItemVO::ItemType::Coffee: return "Coffee";
    case ItemVO::ItemType::Ramen: return "Ramen";
    case ItemVO::ItemType::Oven: return "Oven";
    case ItemVO::ItemType::PopCon: return "PopCon";
    case ItemVO::ItemType::Rice: return "Rice";
    case ItemVO::ItemType::Drink: return "Drink";
    case ItemVO::ItemType::Fried: return "Fried";
  }
  // Reached only by a value outside the enum, such as 10 cast to ItemType; the result is an empty
  // view.
  return {};
}

}  // namespace game
