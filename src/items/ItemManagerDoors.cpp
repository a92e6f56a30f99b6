// The shop's doors: a restored save shows each bought background's mark and the look in use; its lists
// follow a change of language.
#include "items/ItemManager.h"
#include "platform/list_at.h"

namespace game {

using platform::FlagAt;

void ItemManager::OnRestored() {
  if (specialUseBool.empty()) specialUseBool.assign(100, false);
  for (size_t j = 0; j < specialBuyBool.size(); ++j) {
    if (!FlagAt(specialBuyBool, j)) continue;
    if (j < specialItemConfirmImg.size()) specialItemConfirmImg[j].SetActive(true);
    if (j < bgImg.size()) {
      const std::vector<std::string>& sprites = FlagAt(specialUseBool, j) ? specialSprite : basicSprite;
      if (j < sprites.size()) bgImg[j].SetSprite(sprites[j]);
    }
  }
}

// The shop's lists are written in the language of the moment.
void ItemManager::OnLanguageChanged() { ItemUIInit(); }

// A tap on the shared dim closes this room's windows.
void ItemManager::OnDimTapped() {
  CommonUpgradePopUpExit();
}

}  // namespace game
