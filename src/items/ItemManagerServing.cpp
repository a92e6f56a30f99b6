// The serving levels of books and recipes: the watcher that raises their marks and the price-up press.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "frame/UIManager.h"
#include "items/ItemCatalogue.h"
#include "items/ItemManager.h"
#include "platform/format.h"
#include "platform/localization.h"
#include "platform/sound.h"
#include "scene/room_parts.h"

namespace game {

namespace {

// Lights the marks of books and recipes that have been served often enough for a price raise, and
// carries out the raise. Start() launches a routine that pads the scene's count and level lists,
// compares them with the scopes, switches marks on, then waits and repeats.
// RecipeComicBookPriceUp() raises the level in the same lists and hides marks, so the routine's
// next pass sees the change and relights whatever still qualifies. SayWhyNoPriceUp() reads those
// lists to explain why no raise is possible.
constexpr size_t kServingListSize = 500;

// Grows a short list with zeros and never shortens a longer one: 12 entries become 500, and 600
// stay 600. A padded level of 0 keeps an item from qualifying.
void PadWhenShort(std::vector<int>& list) {
  if (list.size() < kServingListSize) list.resize(kServingListSize, 0);
}

// Marks every item whose count has reached the scope of its level 1-4; the watcher never hides one.
// Which items qualify follows from the first `n` counts and levels and the scopes alone: they are
// looked through again only when one of them differs from the last look.
void MarkQualifying(const std::vector<ItemVO>& items, const std::vector<int>& count, const std::vector<int>& level,
                    const std::array<int, 6>& scope, std::vector<platform::GameObject>& itemMarks,
                    std::vector<platform::GameObject>& bottomMarks, platform::GameObject tabMark,
                    ItemManager::ServingLook& seen) {
  const size_t n = std::min({items.size(), count.size(), level.size()});
  // The length is compared before std::equal, which reads n elements from the remembered lists and
  // relies on them being there.
  const bool same = seen.known && seen.count.size() == n && seen.scope == scope &&
                    std::equal(count.begin(), count.begin() + static_cast<std::ptrdiff_t>(n), seen.count.begin()) &&
                    std::equal(level.begin(), level.begin() + static_cast<std::ptrdiff_t>(n), seen.level.begin());
  if (!same) {
    seen.known = true;
    seen.count.assign(count.begin(), count.begin() + static_cast<std::ptrdiff_t>(n));
    seen.level.assign(level.begin(), level.begin() + static_cast<std::ptrdiff_t>(n));
    seen.scope = scope;
    seen.qualifying.clear();
    for (size_t i = 0; i < n; ++i) {
      const int l = level[i];
      // Levels 1 to 4 also keep the scope index inside its six entries. With level 2 and scope[2]
      // at 30, a count of 30 qualifies and 29 does not.
      if (l < 1 || l > 4 || count[i] < scope[static_cast<size_t>(l)]) continue;
      seen.qualifying.push_back(i);
    }
  }
  // Runs on every pass, even when nothing was looked through again, because a price raise hides
  // shared marks that other qualifying items still need.
  for (size_t i : seen.qualifying) {
    if (i < itemMarks.size()) itemMarks[i].SetActive(true);
  }
  if (seen.qualifying.empty()) return;
  for (platform::GameObject& mark : bottomMarks) mark.SetActive(true);
  tabMark.SetActive(true);
}

const char* PriceUpPrefix(const std::string& language) {
  if (language == "Korean") return "기본 판매가 + ";
  if (language == "English") return "Basic price + ";
  if (language == "Japanese") return "基本販売価格 + ";
  if (language == "Chinese" || language == "Chinese(Taiwan)") return "基本销售价 + ";
  if (language == "Chinese (Hong Kong)") return "基本銷售價 + ";
  return nullptr;
}

}  // namespace

void ItemManager::Start() {
  ComicBookTimeDecreaseRecount();
  recipeComicBookServingCorutine = CreateRoutine(RecipeComicBookServingCorutine());
  StartCoroutine(recipeComicBookServingCorutine);
}

platform::Routine ItemManager::RecipeComicBookServingCorutine() {
  // Taken once for the life of the routine; later passes see new counts and levels through the
  // pointers it holds.
  const ServingLists served = scene().Serving();
  while (true) {
    if (served.books.count && served.recipes.count) {
      for (std::vector<int>* list : {served.books.count, served.books.level, served.recipes.count, served.recipes.level})
        PadWhenShort(*list);
      // Books and recipes have separate tab marks and remembered looks but share bottomShopExImg,
      // so either kind can light it.
      MarkQualifying(comicBookItemList, *served.books.count, *served.books.level, *served.books.scope,
                     comicBookServingExImg, bottomShopExImg, comicBookTabExImg, bookServingLook_);
      MarkQualifying(recipeItemList, *served.recipes.count, *served.recipes.level, *served.recipes.scope,
                     recipeServingExImg, bottomShopExImg, recipeTabExImg, recipeServingLook_);
    }
    co_await platform::Wait(recipeComicBookServingWait);
  }
}

// Tests the reasons in order: no served item or list, top level, too few servings. When none of
// them applies, the general message is used.
void ItemManager::SayWhyNoPriceUp() {
  static const std::array<std::string, 5> kServeMore = {
      "{n}번 더 내주면 가격을 올릴 수 있어요.", "Serve it {n} more times to raise its price.",
      "あと{n}回出すと値上げできます。", "再提供{n}次就能涨价。", "再提供{n}次就能漲價。"};
  static const std::array<std::string, 5> kAtTheTop = {"이미 가장 높은 가격이에요.", "Its price is at the top already.",
                                                       "もう最高の値段です。", "已经是最高价了。", "已經是最高價了。"};
  UIManager& ui = *scene().uIManager;
  const bool book = IsComicBook(selectItemId);
  const ServingLists served = scene().Serving();
  const ServingTrack& track = book ? served.books : served.recipes;
  if ((!book && !IsRecipe(selectItemId)) || !track.count) return ui.SayWhyNotNow();
  const std::vector<int>& count = *track.count;
  const std::vector<int>& level = *track.level;
  const std::array<int, 6>& scope = *track.scope;
  const size_t i = static_cast<size_t>(std::max(comicBookRecipeItemId, 0));
  if (i >= count.size() || i >= level.size()) return ui.SayWhyNotNow();
  if (level[i] >= 5) return ui.SayWhy(kAtTheTop);
  // Level 0 is clamped to 1 and so uses the first goal. At level 2 with scope[2] at 30 and 22
  // servings, the message gets 8.
  const int goal = scope[static_cast<size_t>(std::clamp(level[i], 1, 4))];
  if (count[i] < goal) return ui.SayWhy(kServeMore, goal - count[i]);
  ui.SayWhyNotNow();
}

void ItemManager::RecipeComicBookPriceUp() {
  services().sound->PostEvent("Reward");
  const bool book = IsComicBook(selectItemId);
  const bool recipe = IsRecipe(selectItemId);
  const int i = comicBookRecipeItemId;
  const ServingLists served = scene().Serving();
  const ServingTrack& track = book ? served.books : served.recipes;
  bool maxed = false;
  if ((book || recipe) && i >= 0 && track.count) {
    std::vector<int>& count = *track.count;
    std::vector<int>& level = *track.level;
    const std::array<int, 6>& scope = *track.scope;
    const std::array<int, 6>& price = *track.price;
    const std::vector<ItemVO>& list = book ? comicBookItemList : recipeItemList;
    PadWhenShort(count);
    PadWhenShort(level);
    const size_t at = static_cast<size_t>(i);
    const int ability1 = at < list.size() ? list[at].itemAbility_1 : 0;
    const int l = at < level.size() ? level[at] : 0;
    platform::Slider* slider = servingSlider.GetSlider();
    if (at < level.size() && l <= 4) {
      const int raised = l + 1;
      level[at] = raised;
      // Guards the r - 1 index below: a stored level of -3 is raised to -2, yet r stays 1.
      const size_t r = static_cast<size_t>(std::max(raised, 1));
      if (slider) {
        slider->SetMaxValue(static_cast<float>(scope[r]));
        slider->SetValue(static_cast<float>(count[at]));
      }
      servingSliderTxt.SetText(std::to_string(count[at]) + " / " + std::to_string(scope[r]));
      if (const char* prefix = PriceUpPrefix(services().localization->CurrentLanguage()))
        servingPriceUpTxt.SetText(prefix + platform::FormatN0(price[r]));
      // The bonus now in effect sits one entry before the next one offered: going from level 2 to
      // 3 with price[2] at 20 and an ability of 100 gives 120, while servingPriceUpTxt names
      // price[3]. The 64-bit sum cannot overflow int.
      buyPopUpItemAbility_1.SetText("+ " + platform::FormatN0(static_cast<int64_t>(ability1) + price[r - 1]));
    } else if (l == 5) {
      maxed = true;
      if (slider) {
        slider->SetMaxValue(0);
        slider->SetValue(0);
      }
      servingSliderTxt.SetText("MAX / MAX");
      servingPriceUpTxt.SetActive(false);
      buyPopUpItemAbility_1.SetText("+ " + platform::FormatN0(static_cast<int64_t>(ability1) + price[4]));
      servingPriceUpBtn.SetInteractable(false);
    }
    if (at < (book ? comicBookServingExImg : recipeServingExImg).size())
      (book ? comicBookServingExImg : recipeServingExImg)[at].SetActive(false);
    (book ? comicBookTabExImg : recipeTabExImg).SetActive(false);
  }
  for (platform::GameObject& mark : bottomShopExImg) mark.SetActive(false);
  // Once maxed, the button was locked above and must stay so, since a slider at 0 out of 0 would
  // count as full. Otherwise a count already at the next goal allows another press straight away,
  // and a missing slider locks the button.
  if (!maxed) {
    const platform::Slider* slider = servingSlider.GetSlider();
    servingPriceUpBtn.SetInteractable(slider && slider->value() >= slider->maxValue());
  }
}

}  // namespace game
