#include "frame/UIManager.h"

#include <array>

#include "comic_room/ComicBookManager.h"
#include "items/ItemManager.h"
#include "missions/QuestManager.h"
#include "platform/sound.h"
#include "platform/localization.h"

namespace game {

namespace {

const std::array<std::string, 5> kSaveFailLine = {
    "기기에 기록할 수 없어서 진행 상황을 저장할 수 없다냥.\n저장 공간을 확인해 달라냥.",
    "Your progress cannot be saved: the game cannot write to this device.\nPlease check its free space. Meow.",
    "端末に書き込めないので、進行状況を保存できないにゃん。\n空き容量を確認してにゃん。",
    "无法写入设备，游戏进度不能保存喵~\n请检查存储空间喵~",
    "無法寫入裝置，遊戲進度不能儲存喵~\n請檢查儲存空間喵~",
};

}  // namespace

UIManager::UIManager(platform::Scheduler* scheduler) : Manager(scheduler) {}

void UIManager::MovePlace(const std::string& Place) {
  nowPlace = Place;
  platform::GameObject root;
  if (Place == "Kitchen") root = kitchenSet;
  else if (Place == "BookCafe") root = bookCafeSet;
  else if (Place == "GroupRoom") root = groupRoomSet;
  else if (Place == "ComicBook") root = comicBookSet;
  else if (Place == "Launderette") root = launderetteSet;
  else if (Place == "Garret") root = garretSet;
  else if (Place == "SilverVine") root = silverVineSet;
  root.SetAsLastSibling();
  // The tutorial's coffee machine step: the hand moves on to the kitchen's shop button.
  if (Place == "Kitchen" && scene().questManager->nextQuest.questID == 1016) scene().questManager->QuestMenuPointMove();
}

// The item panel's four top tabs; the shop's lists go back to their tops (not during the comic
// room's tutorial, which points into them).
void UIManager::TopTabChange(int Position) {
  services().sound->PostEvent("Click");
  if (Position >= 0 && Position <= 3) {
    const platform::GameObject panels[] = {KitchenInteriorSet, RecipeSet, BookSet, backGroundSet};
    const std::vector<platform::GameObject>* tabs[] = {&interiorTab, &recipeTab, &comicBookTab, &backGroundTab};
    for (int i = 0; i < 4; ++i) {
      panels[i].SetActive(i == Position);
      (*tabs[i])[0].SetActive(i != Position);
      (*tabs[i])[1].SetActive(i == Position);
    }
    leftTabSet.SetActive(Position == 0);
  }
  ItemManager& items = *scene().itemManager;
  items.ItemBuyPriceTxtVisible();
  if (!scene().comicBookManager->comicbookQuestTutoBool)
    for (platform::GameObject content : items.scrollViewContent) content.SetLocalPosition({content.localPosition().x, 0, 0});
}

void UIManager::NoticeSetUICall() {
  noticeSetFadeBlack.SetActive(true);
  noticeSet.SetActive(true);
}

void UIManager::NoticeSetUIExit() {
  noticeSetFadeBlack.SetActive(false);
  noticeSet.SetActive(false);
}

void UIManager::SaveFailNoticeCall() {
  if (const std::string* line = services().localization->Pick(kSaveFailLine)) saveFailTxt.SetText(*line);
  saveFailTxt.SetActive(true);
  NoticeSetUICall();
}

void UIManager::ApplyLanguage(const std::string& /*_Language*/) { scene().itemManager->ItemUIInit(); }

void UIManager::OptionUIExit() { optionSet.SetActive(false); }

void UIManager::SaveNExitUIExit() { saveExitFadeBlack.SetActive(false); }

void UIManager::CloudUIExit() { cloudUISet.SetActive(false); }

}  // namespace game
