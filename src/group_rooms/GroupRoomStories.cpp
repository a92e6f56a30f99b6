// The group story scenes: the cleared-story alert and the shortcut scene of the cats who came.
#include "group_rooms/GroupRoomManager.h"

#include <algorithm>

#include "group_rooms/group_tables.h"
#include "platform/list_at.h"
#include "platform/localization.h"
#include "platform/tween.h"
#include "stories/CatStoryManager.h"

namespace game {

using platform::At;
using platform::PadTo;

namespace {

// The leading newline puts this text on a line of its own under the cat's name.
const std::string kStoryArrived = "\n이야기가 도착했어요.";

}  // namespace

// ---- Group story scenes ----

void GroupRoomManager::CatStoryClearInit() {
  // Nothing is marked before the room is bought or while the talk index is still 0.
  if (groupRoomBuyLevel < 1 || ReservationTalkIndex() == 0) return;
  PadTo(catQuestShotCutBool, 100, false);
  const std::vector<bool>& completed = scene().catStoryManager->catQuestCompltedBool;
  for (int row = 0; row < kReservationRows; ++row) {
    const group_tables::StoryTrigger* trigger = group_tables::StoryTriggerOf(row);
    if (!trigger) continue;
    const size_t q = static_cast<size_t>(trigger->count.quest);
    // A quest past the end of the list counts as not completed. A row already unlocked is skipped,
    // so a mark the player has cleared by viewing the scene does not come back when this runs
    // again.
    if (q >= completed.size() || !completed[q] || catQuestShotCutBool[static_cast<size_t>(row)]) continue;
    catQuestShotCutBool[static_cast<size_t>(row)] = true;
    catTabExImg.SetActive(true);
    At(catExImg, row).SetActive(true);
  }
}

// reservationIdSave must already name the visiting row, which ReservationStart sees to. An id
// outside the list, negative ones included since the cast makes them huge, gives an empty name.
void GroupRoomManager::CatQuestShotCutAlramUICall() {
  catQuestShotCutAlram.SetActive(true);
  catQuestShotCutFadeBlack.SetActive(true);
  const std::string name = static_cast<size_t>(reservationIdSave) < reservationList.size()
                               ? reservationList[static_cast<size_t>(reservationIdSave)].reservationCatName
                               : std::string();
  catQuestShotCutAlramTxt.SetText(name + kStoryArrived);
}

// An index out of range, or a line with no text for the language, leaves the text on screen as it
// was.
void GroupRoomManager::ShotCutShowLine() {
  if (shotCutIndex < 0 || static_cast<size_t>(shotCutIndex) >= catQuestShotCutTalkTxt.size()) return;
  if (const std::string* line = services().localization->Pick(catQuestShotCutTalkTxt[static_cast<size_t>(shotCutIndex)]))
    catQuestShotCutDescTxt.SetText(*line);
}

namespace {

// shotCutMaxIndex is the last valid index, not a count: 6 lines give 5. A scene without lines
// gives -1, so the first tap on next goes straight to the exit.
void BuildShotCutLines(GroupRoomManager& m, int scene) {
  m.catQuestShotCutTalkTxt = group_tables::CutsceneLines(scene);
  m.shotCutIndex = 0;
  m.shotCutMaxIndex = static_cast<int>(m.catQuestShotCutTalkTxt.size()) - 1;
}

void SeenOnly(platform::GameObject picture, int line, int lines) {
  platform::Animator* a = picture.GetAnimator();
  if (!a) return;
  for (int i = 0; i < lines; ++i) a->SetBool("Seen_" + std::to_string(i), i == line);
}

}  // namespace

void GroupRoomManager::CatQuestShotCutUICall() {
  // A first viewing, not a replay: with this flag off, the exit routine's ShotCutUnlock may record
  // the scene. The exit button is hidden below, so the player taps through the lines to get there.
  shotCutReViewBool = false;
  catQuestShotCut.SetActive(true);
  catQuestShotCutAlram.SetActive(false);
  FadeIn(catQuestShotCut, 1.5f);
  FadeIn(catQuestShotCutIn, 1.5f);
  catQuestShotCutIn.SetSprite("GroupStory/" + std::to_string(reservationIdSave));
  if (platform::Animator* a = catQuestShotCutIn.GetAnimator()) a->SetInteger("Scene", reservationIdSave);
  catQuestShotCutExitBtn.SetActive(false);
  BuildShotCutLines(*this, reservationIdSave);
  SeenOnly(catQuestShotCutIn, 0, shotCutMaxIndex + 1);
  ShotCutShowLine();
}

void GroupRoomManager::CatQuestShotCutUIBtnCall(int catIndex) {
  if (group_tables::CutsceneLineCount(catIndex) == 0) return;
  // Marks a replay, so that reaching the end does not go through the unlock again.
  shotCutReViewBool = true;
  catQuestShotCut.SetActive(true);
  catQuestShotCutFadeBlack.SetActive(true);
  FadeIn(catQuestShotCut, 1.5f);
  FadeIn(catQuestShotCutIn, 1.5f);
  catQuestShotCutIn.SetSprite("GroupStory/" + std::to_string(catIndex));
  if (platform::Animator* a = catQuestShotCutIn.GetAnimator()) a->SetInteger("Scene", catIndex);
  catQuestShotCutExitBtn.SetActive(true);
  At(catExImg, catIndex).SetActive(false);
  // The shared marks go out only with the last row's mark. With rows 1 and 4 marked, opening 1
  // leaves them lit and opening 4 puts them out.
  const bool anyMark = std::any_of(catExImg.begin(), catExImg.end(), [](const platform::GameObject& o) { return o.activeSelf(); });
  if (!anyMark) {
    sandExImg.SetActive(false);
    catTabExImg.SetActive(false);
  }
  BuildShotCutLines(*this, catIndex);
  SeenOnly(catQuestShotCutIn, 0, shotCutMaxIndex + 1);
  ShotCutShowLine();
}

void GroupRoomManager::CatQuestShotCutNext() { StartCoroutine("CatQuestShotCutNextCorutine"); }

platform::Routine GroupRoomManager::CatQuestShotCutNextCorutine() {
  if (shotCutIndex < shotCutMaxIndex) {
    shotCutIndex += 1;
    SeenOnly(catQuestShotCutIn, shotCutIndex, shotCutMaxIndex + 1);
    co_await platform::Wait(0.3f);
    ShotCutShowLine();
    co_await platform::Wait(1.0f);
    co_return;
  }
  StartCoroutine("CatQuestShotCutExitCorutine");
  StopCoroutine("CatQuestShotCutNextCorutine");
}

// Runs at the end of the fading exit and unlocks a row once: a replay, a row outside the table or
// a row already unlocked changes nothing.
void GroupRoomManager::ShotCutUnlock() {
  PadTo(catQuestShotCutBool, 100, false);
  if (!RowInTable(reservationIdSave) || shotCutReViewBool) return;
  if (catQuestShotCutBool[static_cast<size_t>(reservationIdSave)]) return;
  sandExImg.SetActive(true);
  catTabExImg.SetActive(true);
  At(catExImg, reservationIdSave).SetActive(true);
  catQuestShotCutBool[static_cast<size_t>(reservationIdSave)] = true;
}

platform::Routine GroupRoomManager::CatQuestShotCutExitCorutine() {
  services().tweens->DOFade(catQuestShotCut, 0.0f, 1.0f);
  services().tweens->DOFade(catQuestShotCutIn, 0.0f, 1.0f);
  co_await platform::Wait(1.0f);
  catQuestShotCut.SetActive(false);
  catQuestShotCutFadeBlack.SetActive(false);
  // The fade left both pictures at alpha 0, so they get their full colour back once hidden.
  // Otherwise they would still be transparent when next shown without a fade.
  catQuestShotCut.SetColor({1, 1, 1, 1});
  catQuestShotCutIn.SetColor({1, 1, 1, 1});
  ShotCutUnlock();
  co_await platform::Wait(0.5f);
  StopCoroutine("CatQuestShotCutExitCorutine");
}

// Closes the scene at once, with no fade and no call to ShotCutUnlock, so leaving this way does
// not record the scene as unlocked.
void GroupRoomManager::CatQuestShotCutExit() {
  catQuestShotCut.SetActive(false);
  catQuestShotCutFadeBlack.SetActive(false);
  catQuestShotCut.SetColor({1, 1, 1, 1});
  catQuestShotCutIn.SetColor({1, 1, 1, 1});
}

}  // namespace game
