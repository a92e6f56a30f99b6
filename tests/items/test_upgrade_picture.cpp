// The upgrade window's backgrounds page and a background's pop-up, drawn headless.
#include <gtest/gtest.h>

#include "frame/GameManager.h"
#include "harness/GameHarness.h"
#include "items/ItemManager.h"
#include "missions/QuestManager.h"
#include "platform/engine.h"
#include "platform/kv_store.h"
#include "platform/localization.h"
#include "platform/render/render.h"

namespace game {
namespace {

TEST(UpgradePicture, TheBackgroundsPageAndAPopUp) {
  GameHarness::Options options;
  options.start = false;
  options.language = "English";
  GameHarness h(options);
  ItemManager& items = *h.scene->itemManager;
  h.ClearTutorial();
  h.Boot();
  h.scene->gameManager->SetCashMoney(50);
  items.specialBuyBool[3] = true;
  items.specialItemConfirmImg[3].SetActive(true);

  items.CommonUpgradePopUpCall("BookCafe");
  items.InteriorBottomTabChange("Special");
  h.RunFor(0.3);
  platform::HeadlessScreen screen(540, 960);
  ASSERT_TRUE(screen.Valid());
  screen.Draw(h.engine.objects);
  ASSERT_TRUE(screen.SavePng(::testing::TempDir() + "upgrade_special.png"));
  const platform::Vec3 entry = h.Find("InteriorPageSpecialEntry0").position();
  const platform::Vec3 window = items.commonUpgradePopUp.position();
  // Halves scene units measured from the screen's centre into pixels: a window at (0, 0) is read
  // at column 270, row 110, near its top. The equal colours this rejects would mean the entry drew
  // nothing distinct there.
  EXPECT_NE(screen.PixelAt(static_cast<int>((entry.x - 300 + 540) / 2), static_cast<int>((960 - entry.y) / 2)),
            screen.PixelAt(static_cast<int>((window.x + 540) / 2), static_cast<int>((960 - window.y - 740) / 2)));

  items.SelectSpecialItemPopup(1);
  h.RunFor(0.3);
  screen.Draw(h.engine.objects);
  ASSERT_TRUE(screen.SavePng(::testing::TempDir() + "upgrade_special_popup.png"));
  EXPECT_EQ(items.specialBuyPopUpSet.localScale().x, 1.0f);
}

}  // namespace
}  // namespace game
