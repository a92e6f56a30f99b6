// The line a refused tap shows: why the button does nothing just now.
#include <array>
#include <string>

#include "frame/UIManager.h"
#include "missions/QuestManager.h"
#include "platform/format.h"
#include "platform/localization.h"
#include "platform/sound.h"

namespace game {

namespace {

constexpr float kLineSeconds = 2.5f;

using Five = std::array<std::string, 5>;
const Five kNotNow = {"지금은 사용할 수 없어요.", "You can't use that just now.", "今は使えません。", "现在还不能使用。",
                      "現在還不能使用。"};
const Five kFollowTheHand = {"손가락이 가리키는 곳을 먼저 눌러 주세요.", "Tap where the hand points first.",
                             "まず指が示すところをタップしてください。", "请先点击手指指向的地方。",
                             "請先點擊手指指向的地方。"};

platform::Routine HideLater(UIManager& ui, int shown) {
  co_await platform::Wait(kLineSeconds);
  if (ui.refusalShown == shown) ui.refusalSet.SetActive(false);
}

}  // namespace

void UIManager::SayWhy(const std::string& line) {
  refusalTxt.SetText(line);
  refusalSet.SetActive(true);
  refusalSet.SetAsLastSibling();  // over every window
  services().sound->PostEvent("Click");
  StartCoroutine(HideLater(*this, ++refusalShown));
}

void UIManager::SayWhy(const Five& line) {
  const std::string* text = services().localization->Pick(line);
  SayWhy(text ? *text : line[1]);
}

void UIManager::SayWhy(const Five& line, int64_t number) {
  const std::string* picked = services().localization->Pick(line);
  std::string text = picked ? *picked : line[1];
  if (const size_t at = text.find("{n}"); at != std::string::npos) text.replace(at, 3, platform::FormatN0(number));
  SayWhy(text);
}

// In the first tutorial, or while any tour's hand shows, the way on is the hand.
void UIManager::SayWhyNotNow() {
  const QuestManager& quest = *scene().questManager;
  SayWhy(quest.tutorialClearBool && quest.pointer.VisibleHands().empty() ? kNotNow : kFollowTheHand);
}

}  // namespace game
