/*
 * Holds the bag's fixed data and the small rules that go with it, and keeps no state that changes.
 * A grid slot leads to a description kind, and that kind is the key to the rest: it indexes the
 * texts from LoadDescriptions, picks the use button and gives a booster's use count. The slots and
 * tutorial lines are handed out as views of static arrays, while the descriptions are read anew
 * from the JSON document on each call and belong to the caller.
 */
#include "items/bag_tables.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "platform/data_documents.h"

namespace game::bag_tables {

namespace {

// The row's position is the grid slot, which is not the kind: slot 1 holds kind 5. A row dropped
// from this fixed-size array would still compile and leave the last slot with kind 0 and a null
// sprite.
constexpr SlotRow kSlots[kGridSlots] = {
    {kCatNip, "Goods/CatNip"},
    {kVitaNang, "Goods/VitaNang"},
    {kSandWatch5Min, "Goods/SandWatch5Min"},
    {kSandWatch10Min, "Goods/SandWatch10Min"},
    {kSandWatch30Min, "Goods/SandWatch30Min"},
    {kSandWatch1Hour, "Goods/SandWatch1Hour"},
    {kCookBooster10, "Goods/CookBooster"},
    {kCookBooster20, "Goods/CookBooster20"},
    {kCookBooster40, "Goods/CookBooster40"},
    {kGroupRoomTicket, "Goods/GroupRoomTicket"},
    {kSilverVineFruit0, "Goods/SilverVineFruit0"},
    {kSilverVineFruit0 + 1, "Goods/SilverVineFruit1"},
    {kSilverVineFruit0 + 2, "Goods/SilverVineFruit2"},
    {kSilverVineFruit0 + 3, "Goods/SilverVineFruit3"},
    {kSilverVineFruit0 + 4, "Goods/SilverVineFruit4"},
    {kSilverVineFruit0 + 5, "Goods/SilverVineFruit5"},
    {kSilverVineFruit0 + 6, "Goods/SilverVineFruit6"},
    {kSilverVineWaterPlus, "Goods/SilverVineWater"},
};

constexpr const char* kLines[] = {
    "사장님 혹시 캣닢이라고 들어보셨냥?",
    "캣닢 하아~ 듣기만 해도 군침이 돋는다냥 ㅎㅎ",
    "이제 우리 만화카페도 손님들이 제법 많아져서 고양이 이야기 퀘스트를 달성하기가 쉽지 않다냥 ㅜㅜ",
    "그럴때 바로 이 캣닢 아이템을 이용하면 된다냥 ㅎㅎ \n우선 이 캣닢 3장을 받으라냥!",
    "캣닢 주기 -확인 팝업-",
    "지금 드린 캣닢을 사용하게 되면, 선택한 고양이 손님이 총 6번 방문을 하게 된다냥 ㅎㅎ",
    "만약 다른 손님들이 테이블을 사용중이라면 테이블이 비어지는 순서대로 홀려진(?) 고양이 손님이 방문하게 된다냥 ㅎㅎ",
    "그럼 백문이 불어 일견이라고! 바로 사용해보자냥 ㅎㅎ",
    "가방 손 모양 이동 및 선택",
    "캣닢 선택",
    "캣닢 선택 화면.",
    "음..지금 하투 손님의 고양이 이야기 퀘스트가 요리 10회 제공하기였지냥..캣닢을 이용해서 하투 손님 이야기 퀘스트를 좀더 손 쉽게 해결해 보자냥.",
    "하투 선택",
    "캣닢을 사용하여 들어온 고양이 손님들은 머리위에 캣닢 모양이 보인다냥 ㅎㅎ\n이것으로 캣닢 사용 및 효과에 대한 설명이 끝났다냥! 캣닢을 이용해서 좀더 쉽게 만화카페를 운영해보자냥!",
};

// In the order of Five, since the loader uses one index for both: l = 2 reads "ja" into the
// Japanese place.
constexpr const char* kLangKeys[5] = {"ko", "en", "ja", "zh_hans", "zh_hant"};

}  // namespace

const Five kCountLabel = {"보유 갯수 : ", "You have: ", "保有数 : ", "持有数量 : ", "持有數量 : "};
const Five kUseLabel = {"사용하기", "Use", "使用", "使用", "使用"};
const Five kEmptyBagLine = {"가방이 비어 있다냥.\n상점과 미션에서 아이템을 얻을 수 있다냥~",
                            "Your bag is empty, meow.\nItems come from the shop and from missions.",
                            "カバンは空っぽにゃん。\nアイテムはショップやミッションで手に入るにゃん。",
                            "背包是空的喵。\n可以在商店和任务中获得道具喵~", "背包是空的喵。\n可以在商店和任務中獲得道具喵~"};
const Five kCatNipUsingLabel = {"캣닢 사용중", "Using catnip", "キャットニップ使用中", "猫薄荷使用中", "貓薄荷使用中"};
const char* const kUnknownCatName = "- ????? -";
const char* const kCatNipTutorialSpeaker = "- 카운터냥 타로 -";
const char* const kCatNipTutorialTalkType = "catNipTutorial";

std::span<const SlotRow> GridSlots() { return kSlots; }

UseButton UseButtonOf(int kind) {
  if (kind == kCatNip) return UseButton::Catnip;
  // A range test, so the four booster kinds must keep consecutive numbers, 6 to 9.
  if (kind >= kCookBooster10 && kind <= kCookBooster60) return UseButton::Booster;
  if (kind == kSilverVineWaterPlus) return UseButton::Nutrient;
  return UseButton::Hidden;
}

int BoosterUses(int kind) {
  switch (kind) {
    case kCookBooster10: return 10;
    case kCookBooster20: return 20;
    case kCookBooster40: return 40;
    case kCookBooster60: return 60;
    default: return 0;
  }
}

std::span<const char* const> CatNipTutorialLines() { return kLines; }

// The result has kDescKinds entries even when reading fails, so a valid kind can index it. A
// missing row or a text that is no string leaves just its own place empty. Kind 11 in Japanese
// comes from key "11", then "ja".
std::vector<Five> LoadDescriptions() {
  std::vector<Five> texts(kDescKinds);
  std::optional<nlohmann::json> doc = platform::ReadDataDocument("items/bag_items.json");
  if (!doc || !doc->is_object()) return texts;
  for (int kind = 0; kind < kDescKinds; ++kind) {
    auto row = doc->find(std::to_string(kind));
    if (row == doc->end() || !row->is_object()) continue;
    for (int l = 0; l < 5; ++l) {
      auto text = row->find(kLangKeys[l]);
      if (text != row->end() && text->is_string()) texts[static_cast<size_t>(kind)][static_cast<size_t>(l)] = *text;
    }
  }
  return texts;
}

}  // namespace game::bag_tables
