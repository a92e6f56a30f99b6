#include "frame/UIManager.h"

#include <array>
#include <optional>

#include "comic_room/ComicBookManager.h"
#include "garret/GarretManager.h"
#include "garret/SilverVineManager.h"
#include "group_rooms/GroupRoomManager.h"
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

platform::GameObject UIManager::PlaceRoot(place_tables::Place place) const {
  using P = place_tables::Place;
  switch (place) {
    case P::Kitchen: return kitchenSet;
    case P::BookCafe: return bookCafeSet;
    case P::GroupRoom: return groupRoomSet;
    case P::ComicBook: return comicBookSet;
    case P::Launderette: return launderetteSet;
    case P::Garret: return garretSet;
    case P::SilverVine: return silverVineSet;
  }
  return {};
}

void UIManager::MovePlace(const std::string& Place) {
  using P = place_tables::Place;
  SceneContext& s = scene();
  nowPlace = Place;
  services().sound->PostEvent("Click");
  const std::optional<P> place = place_tables::PlaceOf(Place);
  if (!place) return;

  // Steps that come before the new order.
  if (*place == P::Garret && s.garretManager->garretTutoTalkIndex == 5) s.garretManager->QuestProgress();
  if (*place == P::Launderette) {
    for (const platform::GameObject& collider : boxColliders) collider.SetActive(false);
  }

  const auto& order = place_tables::SiblingOrder(*place);
  for (int i = 0; i < place_tables::kPlaceCount; ++i) PlaceRoot(order[static_cast<size_t>(i)]).SetSiblingIndex(i);

  switch (*place) {
    case P::Kitchen:
      if (s.questManager->nextQuest.questID == 1016) s.questManager->QuestMenuPointMove();
      break;
    case P::BookCafe:
      s.comicBookManager->comicBookMoveExImg.SetActive(false);
      s.groupRoomManager->groupRoomMoveExImg.SetActive(false);
      s.garretManager->garretMoveExImg.SetActive(false);
      s.groupRoomManager->reservationBtnExImg.SetActive(false);
      break;
    case P::GroupRoom:
      s.groupRoomManager->groupRoomMoveExImg.SetActive(false);
      s.groupRoomManager->reservationBtnExImg.SetActive(false);
      break;
    case P::ComicBook:
      s.comicBookManager->comicBookMoveExImg.SetActive(false);
      break;
    case P::Garret:
      s.garretManager->garretMoveExImg.SetActive(false);
      break;
    case P::Launderette:
    case P::SilverVine:
      break;
  }

  // The garden refreshes its gauges only while it is on screen.
  if (s.silverVineManager->silverVineOpenBool) {
    s.silverVineManager->SilverVineWaterCorutineStop();
    if (*place == P::SilverVine) s.silverVineManager->SilverVineWaterCorutineStart();
  }
}

void UIManager::TopTabChange(int Position) {
  SceneContext& s = scene();
  services().sound->PostEvent("Click");
  if (Position >= 0 && Position <= 3) {
    const std::array<platform::GameObject, 4> panels = {KitchenInteriorSet, RecipeSet, BookSet, backGroundSet};
    const std::array<std::vector<platform::GameObject>*, 4> tabs = {&interiorTab, &recipeTab, &comicBookTab,
                                                                    &backGroundTab};
    for (int i = 0; i < 4; ++i) {
      const bool selected = i == Position;
      panels[static_cast<size_t>(i)].SetActive(selected);
      std::vector<platform::GameObject>& tab = *tabs[static_cast<size_t>(i)];
      if (tab.size() >= 2) {
        tab[0].SetActive(!selected);
        tab[1].SetActive(selected);
      }
    }
    leftTabSet.SetActive(Position == 0);
  }
  s.itemManager->ItemBuyPriceTxtVisible();
  // The comic room's tutorial points into a list; its scroll stays where the tutorial put it.
  if (!s.comicBookManager->comicbookQuestTutoBool) {
    static constexpr std::array<float, 6> kListTops = {0, 0, 0, 0, -2240, -1680};
    std::vector<platform::GameObject>& contents = s.itemManager->scrollViewContent;
    for (size_t i = 0; i < kListTops.size() && i < contents.size(); ++i) {
      platform::Vec3 at = contents[i].localPosition();
      at.y = kListTops[i];
      contents[i].SetLocalPosition(at);
    }
  }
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

void UIManager::ApplyLanguage(const std::string& /*_Language*/) {}

void UIManager::OptionUIExit() { optionSet.SetActive(false); }

void UIManager::SaveNExitUIExit() { saveExitFadeBlack.SetActive(false); }

void UIManager::CloudUIExit() { cloudUISet.SetActive(false); }

}  // namespace game
