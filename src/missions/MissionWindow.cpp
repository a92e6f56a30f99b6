// The mission window of MissionManager: its tabs, the three list refreshes, the daily claims with the
// all-complete reward, the locks of daily rows 6 and 7, and the new-cat missions.
#include <algorithm>
#include <cmath>
#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "frame/GameManager.h"
#include "items/BagManager.h"
#include "items/ItemCatalogue.h"
#include "items/ItemManager.h"
#include "missions/MissionManager.h"
#include "missions/mission_formulas.h"
#include "missions/mission_tables.h"
#include "missions/mission_texts.h"
#include "platform/engine.h"
#include "platform/format.h"
#include "platform/input.h"
#include "platform/list_at.h"
#include "platform/localization.h"
#include "platform/sound.h"
#include "platform/tween.h"

namespace game {

using platform::GameObject;
namespace texts = mission_texts;

namespace {

// Paid on top of the fish cans when the group room's row is open; the two CashMoney routines pass
// it to RewardFlight.
constexpr int kAllCompleteMoney = 10000;
// Must agree with the "+10,000" that DayMissionRewardCharge writes on the pop-up's button.
constexpr int kAddRewardMoney = 10000;
constexpr int kDayRows = mission_tables::kDayMissionRowCount;
// Rows of the cumulative and new-cat lists, top to bottom in sibling order.
constexpr float kMissionRowHeight = 176;
// The row panels are 226 high here and 164 in the cumulative list, so steps of 236 and 176 leave
// gaps of 10 and 12.
constexpr float kNewCatRowHeight = 236;

// Whole numbers as the window writes them: a float target of a linear row reads like an int one.
std::string Whole(double value) { return platform::ToText(static_cast<std::int64_t>(value)); }

// Index 0 and any index outside 1 to 4, negative ones included, give the Korean text.
const std::string& Desc(const MissionVO& row, int language) {
  switch (language) {
    case 1: return row._missionEnDesc;
    case 2: return row._missionJapanDesc;
    case 3: return row._missionCh0Desc;
    case 4: return row._missionCh1Desc;
    default: return row._missionDesc;
  }
}

// The maximum is written first so that the value is set against the new range and not the previous
// one. An object without a slider is left alone.
void SetSlider(const GameObject& slider, double maximum, double value) {
  if (platform::Slider* s = slider.GetSlider()) {
    s->SetMaxValue(static_cast<float>(maximum));
    s->SetValue(static_cast<float>(value));
  }
}

// Places a list's rows downwards from its top (y 0) in their sibling order; the order is what the
// refresh decides.
void StackRows(const GameObject& content, float rowHeight) {
  // With a height of 176 the children are centred at -88, -264, -440 and so on. Call this after
  // the sibling order is final, since the positions follow from it.
  for (int i = 0; i < content.childCount(); ++i) {
    content.GetChild(i).SetLocalPosition({0, -rowHeight * (static_cast<float>(i) + 0.5f), 0});
  }
}

// Undoes the scrolling by clearing y; x and z keep their values.
void MoveToTop(const GameObject& list) {
  platform::Vec3 p = list.localPosition();
  list.SetLocalPosition({p.x, 0, p.z});
}

}  // namespace

// ---- Opening, tabs, closing ----

void MissionManager::MissionUIPopUpCall() {
  SceneContext& s = scene();
  // Covers are built visible, so a lock that is already open has to have its cover hidden when the
  // window opens.
  if (dayMissionGroupRoomOpenBool) dayMissionLockBack[0].SetActive(false);
  if (dayMissionComicBookRoomOpenBool) dayMissionLockBack[1].SetActive(false);
  // The two locked day rows open once their room says it is open.
  const bool ready[2] = {s.PlaceOpen("GroupRoom"), s.PlaceOpen("ComicBook")};
  const bool open[2] = {dayMissionGroupRoomOpenBool, dayMissionComicBookRoomOpenBool};
  for (int i = 0; i < 2; ++i) {
    // Skips a room that is not open yet, a lock that was already opened and a cover that is
    // already gone. The open flag is set at the start of the unlocking animation, so reopening the
    // window meanwhile does not make the cover tappable again.
    if (!ready[i] || open[i] || !dayMissionLockBack[i].activeSelf()) continue;
    dayMissionLockBack[i].SetInteractable(true);
    missionExclamationMark.SetActive(true);
    dayMissionOpenPopUpLockHand[i].SetActive(true);
    dayMissionOpenPopUpEx[i].SetActive(true);
    missionCheckMark[1].SetActive(true);
  }
  // The window starts on the cumulative tab whichever tab was left open last time.
  TopTabChange(0);
  s.Advert(AdvertAsk::BannerShown);
  services().sound->PostEvent("Click");
  // The window must be active before the passes run: they test it, and while it is closed they
  // skip the labels and the stacking.
  missionPopUpSet.SetActive(true);
  s.fadeBlack.SetActive(true);
  // The rows were left alone while the window was closed.
  MissionListPass();
  DayMissionListPass();
  NewCatMissionPass();
  // TopTabChange measured its list before the passes stacked the rows, so the list on show is
  // measured again now that the rows have their places.
  for (const GameObject& list : missionContents) {
    if (list.activeSelf()) ScrollWithList(list);
  }
}

// Shows one list and its tab look, hides the others and resets the scrolling. A position outside 0
// to 2 still moves the lists to their top and plays the click, but changes no tab.
void MissionManager::TopTabChange(int Position) {
  for (const GameObject& list : missionScrollViewContent) MoveToTop(list);
  services().sound->PostEvent("Click");
  if (Position < 0 || Position > 2) return;
  for (int i = 0; i < 3; ++i) missionContents[i].SetActive(i == Position);
  const std::vector<GameObject>* tabs[3] = {&missionTab, &dayMissionTab, &newCatMissionTab};
  for (int i = 0; i < 3; ++i) {
    (*tabs[i])[0].SetActive(i == Position);
    (*tabs[i])[1].SetActive(i != Position);
  }
  dayMissionCompleteSet.SetActive(Position == 1);
  ScrollWithList(Position == 0 ? missionContent : Position == 1 ? dayMissionContent : newCatMissionContent);
  // Looking at the tab puts its badge out. The next NewCatMissionPass lights it again if a row can
  // still be claimed.
  if (Position == 2) newCatMissionTabExImg.SetActive(false);
  // The rest prepares the all-complete bar, which belongs to the daily tab. Once the reward is
  // taken, AllCompleteRewardPass decides what the bar says, so it is not overwritten here.
  if (Position != 1 || DayMissionCompleteBool) return;

  const std::string* word = services().localization->Pick(texts::kAllCompleteWord);
  const std::string w = word ? *word : std::string();
  // A char, so that + appends the digit itself to the string. With the comic book room open and
  // the group room closed, the plain button ends in "+2".
  const char sign = dayMissionComicBookRoomOpenBool ? '2' : '1';
  // The group room's flag chooses between the two buttons, which share one spot, so one is hidden
  // whenever the other is shown.
  if (dayMissionGroupRoomOpenBool) {
    dayMissionCompleteRewardBtn.SetActive(false);
    dayMissionCompleteRewardMoneyPlusBtn.SetActive(true);
    dayMissionRewardPlusCompleteTxt[0].SetText("  " + w + "             +" + sign);
  } else {
    dayMissionCompleteRewardBtn.SetActive(true);
    dayMissionCompleteRewardMoneyPlusBtn.SetActive(false);
    dayMissionCompleteTxt.SetText(w + "            +" + sign);
  }
}

// Hides the window and the banner but leaves the shared dim to the caller. The new-cat list is not
// reset here; TopTabChange resets all three lists on the next opening.
void MissionManager::MissionUIPopUpExit() {
  scene().Advert(AdvertAsk::BannerHidden);
  MoveToTop(platform::At(missionScrollViewContent, 0));
  MoveToTop(platform::At(missionScrollViewContent, 1));
  missionPopUpSet.SetActive(false);
}

// How far a list reaches below its top: the lowest edge of its rows.
float ListExtent(const GameObject& content) {
  // Starting from 0 gives an empty list no height. A 164 high row centred at y -88 reaches 88 + 82
  // = 170, and a second one at -264 reaches 346.
  float extent = 0;
  for (int i = 0; i < content.childCount(); ++i) {
    const GameObject row = content.GetChild(i);
    extent = std::max(extent, -row.localPosition().y + row.sizeDelta().y / 2);
  }
  return extent;
}

// The scroll view moves the list on show, by a drag or the wheel, down to its last row.
void MissionManager::ScrollWithList(const GameObject& shown) {
  // Without a scroll component there is nothing to set up.
  platform::ScrollRect* scroll = missionScrollView.GetScrollRect();
  if (!scroll) return;
  // The list takes its new size first, because the scroll view's contentSize is copied from it two
  // steps later. Scrolling then starts again from the top.
  shown.SetSizeDelta({missionScrollView.sizeDelta().x, ListExtent(shown)});
  scroll->content = shown;
  scroll->contentTop = 0;
  scroll->contentSize = {shown.sizeDelta().x, shown.sizeDelta().y};
  scroll->contentPosition = {0, 0};
}

// ---- Cumulative list ----

void MissionManager::MissionListPass() {
  const int language = services().localization->CurrentIndex();
  const SceneContext& s = scene();
  // The two button texts are looked up again only when the language changes. DayMissionListPass
  // writes the same two strings, so this pass has to run before it, as it does in
  // MissionUIPopUpCall.
  if (language >= 0 && language != missionRewardLanguage_) {
    missionRewardLanguage_ = language;
    missionReward = texts::kMissionReward[language];
    missionRewarding = texts::kMissionRewarding[language];
  }
  // Closed, the window's rows are not written: only the reward buttons (the advert's claim-all reads
  // them) and the marks outside it follow the counts.
  const bool shown = missionPopUpSet.activeInHierarchy();
  // The shortcut applies to a closed window alone. On show, each pass writes the rows in full,
  // which also covers a switch of language.
  if (!shown && ListPassInputsUnchanged()) {
    // Nothing the rows follow from has changed: the buttons stand as the last pass set them, and only
    // the marks (which other windows turn off) are put back.
    if (listPassClaimable_) {
      missionExclamationMark.SetActive(true);
      missionCheckMark[0].SetActive(true);
    }
    missionAllAdCompleteBtn.SetInteractable(listPassClaimable_);
    return;
  }
  // A change in the number of rows makes the remembered button states meaningless, so they are
  // marked unknown again.
  if (missionButtonOn_.size() != missionList.size()) missionButtonOn_.assign(missionList.size(), kButtonUnknown);
  bool anyClaimable = false;
  for (std::size_t k = 0; k < missionList.size(); ++k) {
    const int row = static_cast<int>(k);
    const RowInputs inputs = PassInputs(row);
    const double target = TargetAt(row, inputs.level);
    const int count = inputs.count;
    // Reaching the target is enough: a count of 20 against a target of 20 can be claimed. The
    // comparison uses the target as worked out; Whole shapes the label only.
    const bool claimable = static_cast<double>(count) >= target;
    anyClaimable = anyClaimable || claimable;
    // Only this pass and a claim set a row's button: it is written when it is to change.
    if (missionButtonOn_[k] != static_cast<signed char>(claimable)) {
      platform::At(missionRewardBtn, k).SetInteractable(claimable);
      missionButtonOn_[k] = static_cast<signed char>(claimable);
    }
    // A closed window needs the button state and anyClaimable, both settled by now; the remaining
    // work is for rows that can be seen.
    if (!shown) continue;
    const MissionVO& vo = missionList[k];
    const bool linear = mission_formulas::IsLinearRow(row);
    const int cat = mission_tables::CatKindOfRow(row);
    // A row without a cat counts as visited and gets its plain title. A cat row whose guest has
    // not come gets the hidden-cat wording and a black portrait, so the cat is not given away.
    const bool visited =
        cat < 0 || IsOwned(s.GuestCatsCome(),
                                         static_cast<std::size_t>(mission_tables::GuestIndexOfCatKind(cat)));
    if (language >= 0) {
      const std::string& unit = linear ? texts::kUnitWithoutSpace[language] : texts::kUnitWithSpace[language];
      const std::string title = visited ? Desc(vo, language) + " " + Whole(target) + unit
                                        : texts::kHiddenCatTitleStart[language] + Whole(target) + unit;
      platform::At(missionTitleTxt, k).SetText(title);
    }
    platform::At(missionSliderTxt, k).SetText(platform::ToText(static_cast<std::int32_t>(count)) + " / " + Whole(target));
    SetSlider(platform::At(missionSlider, k), target, count);
    platform::At(missionRewardTxt, k).SetText(platform::FormatN0(MissionReward(row)));
    if (cat >= 0) {
      // White shows the picture in its own colours, while black turns it into a silhouette.
      platform::At(catkindVisitBWImg, static_cast<std::size_t>(cat))
          .SetColor(visited ? platform::Color{1, 1, 1, 1} : platform::Color{0, 0, 0, 1});
    }

    platform::At(missionRewardBtnTxt, k).SetText(claimable ? missionReward : missionRewarding);
    GameObject set = platform::At(missionSet, k);
    // Claimable rows go to the top, and since k rises, the last one found ends highest. With four
    // rows in index order and rows 1 and 3 claimable, the result is 3, 1, 0, 2.
    if (claimable) {
      set.SetAsFirstSibling();
    } else {
      set.SetSiblingIndex(row);
    }
  }
  if (anyClaimable) {
    missionExclamationMark.SetActive(true);
    missionCheckMark[0].SetActive(true);
  }
  missionAllAdCompleteBtn.SetInteractable(anyClaimable);
  // Row positions follow from the sibling order, so this waits until the loop has moved the last
  // row.
  if (shown) StackRows(missionContent, kMissionRowHeight);
  // The result is kept together with its inputs, so that a closed pass can repeat it without going
  // through the rows.
  RememberListPassInputs(anyClaimable);
}

// Compares the present counters with the copy taken by the last full pass. Whatever PassInputs or
// TargetAt comes to depend on must be covered here and in RememberListPassInputs, or the buttons
// of a closed window would go stale.
bool MissionManager::ListPassInputsUnchanged() const {
  const ListPassInputs& seen = listPassInputs_;
  if (!seen.known || seen.storedWrites != storedWrites_ || seen.store != services().store ||
      seen.gardenCount != silverVineWaterCnt || seen.catCounts != CatKindVisitCnt ||
      seen.catLevels.size() != CatKindVisitLevel.size() || seen.funcCnts.size() != missionList.size()) {
    return false;
  }
  // Levels compare bit for bit, as the targets are worked out from them.
  if (!seen.catLevels.empty() &&
      std::memcmp(seen.catLevels.data(), CatKindVisitLevel.data(), seen.catLevels.size() * sizeof(float)) != 0) {
    // A bitwise difference without a numeric one, such as 0.0 against -0.0, costs no more than one
    // extra full pass.
    return false;
  }
  // The sizes were compared above, so k is valid in both lists.
  for (std::size_t k = 0; k < missionList.size(); ++k) {
    if (seen.funcCnts[k] != missionList[k]._funcCnt) return false;
  }
  return true;
}

// Takes copies, not references, so that a later change of a counter shows up as a difference. Both
// the known flag and the claimable answer are set here, which keeps them in step with the
// snapshot.
void MissionManager::RememberListPassInputs(bool anyClaimable) {
  ListPassInputs& seen = listPassInputs_;
  seen.known = true;
  seen.storedWrites = storedWrites_;
  seen.store = services().store;
  seen.gardenCount = silverVineWaterCnt;
  seen.catCounts = CatKindVisitCnt;
  seen.catLevels = CatKindVisitLevel;
  seen.funcCnts.resize(missionList.size());
  for (std::size_t k = 0; k < missionList.size(); ++k) seen.funcCnts[k] = missionList[k]._funcCnt;
  listPassClaimable_ = anyClaimable;
}

// ---- Daily list ----

// Each daily row's counter and claimed flag, top to bottom.
constexpr int MissionManager::* kDayCounts[kDayRows] = {
    &MissionManager::DayMoneyRamassageCnt, &MissionManager::DayDishWashingCnt,  &MissionManager::DayComicBookShowCnt,
    &MissionManager::DayCookOrderCnt,      &MissionManager::DayTotalCatVisitCnt, &MissionManager::DayAdViewCnt,
    &MissionManager::DayGroupRoomUseCnt,   &MissionManager::DayComicBookRentalCnt};
// The order must match kDayCounts and dayMissionList. Entries 6 and 7 are the group room and the
// comic book room, which the locks and DayMissionRewardCharge address by number.
constexpr bool MissionManager::* kDayClaims[kDayRows] = {
    &MissionManager::DayMoneyRamassageBool, &MissionManager::DayDishWashingBool,  &MissionManager::DayComicBookShowBool,
    &MissionManager::DayCookOrderBool,      &MissionManager::DayTotalCatVisitBool, &MissionManager::DayAdViewBool,
    &MissionManager::DayGroupRoomUseBool,   &MissionManager::DayComicBookRentalBool};

// Returns a reference, so a claim can reset the counter through it. A row outside the table is
// clamped to the first or last entry, so callers for whom that would be wrong must check the range
// themselves.
int& MissionManager::DayCount(int row) { return this->*kDayCounts[std::clamp(row, 0, kDayRows - 1)]; }

bool& MissionManager::DayClaimed(int row) { return this->*kDayClaims[std::clamp(row, 0, kDayRows - 1)]; }

void MissionManager::DayMissionListPass() {
  const int language = services().localization->CurrentIndex();
  // Closed, the window's labels and bars are not written (opening it runs this pass); the buttons, the
  // done marks and the marks outside the window follow the counts.
  const bool shown = missionPopUpSet.activeSelf();
  if (dayRowOn_.size() != static_cast<std::size_t>(kDayRows)) dayRowOn_.assign(kDayRows, kButtonUnknown);
  // Bounded by the list and by the member tables, because a longer list would otherwise be clamped
  // onto the last row's counter.
  for (std::size_t i = 0; i < dayMissionList.size() && i < static_cast<std::size_t>(kDayRows); ++i) {
    const int row = static_cast<int>(i);
    const MissionVO& vo = dayMissionList[i];
    const bool claimed = DayClaimed(row);
    const int dayCount = DayCount(row);
    // A claimed row is treated as 0 of 0 whatever its counter has gathered since.
    const int count = claimed ? 0 : dayCount;
    const int target = claimed ? 0 : vo._funcCnt;
    // The tests against zero matter for a claimed row: its count and target are both 0, and 0 >= 0
    // alone would make it claimable again. A count of 5 for a target of 5 passes.
    const bool claimable = count >= target && count != 0 && target != 0;
    // The button and the done mark are set by this pass, a claim and a new day only: closed, a row whose
    // state is what they were last set from is left as it is.
    const signed char state = static_cast<signed char>((claimed ? 2 : 0) + (claimable ? 1 : 0));
    const bool write = shown || dayRowOn_[i] != state;
    dayRowOn_[i] = state;
    // When nothing is to be written the handle stays empty; each use of it below is guarded by the
    // same flag.
    GameObject button = write ? platform::At(dayMissionRewardBtn, i) : GameObject();
    if (claimed) {
      if (shown) {
        if (language >= 0) {
          platform::At(dayMissionTitleTxt, i).SetText(Desc(vo, language) + texts::kDayMissionClaimedTitleEnd[language]);
          platform::At(dayMissionRewardBtnTxt, i).SetText(texts::kDayMissionClaimedButton[language]);
        }
        platform::At(dayMissionSliderTxt, i).SetText("0 / 0");
        SetSlider(platform::At(dayMissionSlider, i), 0, 0);
        platform::At(dayMissionRewardTxt, i).SetText(platform::FormatN0(vo._reward));
      }
      if (write) {
        button.SetActive(false);
        platform::At(dayMissionCompleteImg, i).SetActive(true);
      }
    } else {
      if (shown) {
        const std::string targetText = platform::ToText(static_cast<std::int32_t>(vo._funcCnt));
        if (language >= 0) {
          const std::string& unit = row == 0 ? texts::kUnitWithSpace[language] : texts::kUnitWithoutSpace[language];
          platform::At(dayMissionTitleTxt, i).SetText(Desc(vo, language) + " " + targetText + unit);
        }
        platform::At(dayMissionSliderTxt, i).SetText(platform::ToText(static_cast<std::int32_t>(dayCount)) + " / " + targetText);
        SetSlider(platform::At(dayMissionSlider, i), vo._funcCnt, dayCount);
        platform::At(dayMissionRewardTxt, i).SetText(platform::FormatN0(vo._reward));
        // Written as not ready first; the claimable branch below replaces it with the claim text.
        platform::At(dayMissionRewardBtnTxt, i).SetText(missionRewarding);
      }
      if (write) {
        button.SetActive(true);
        platform::At(dayMissionCompleteImg, i).SetActive(false);
      }
    }
    if (claimable) {
      if (write) button.SetInteractable(true);
      if (shown) platform::At(dayMissionRewardBtnTxt, i).SetText(missionReward);
      // The marks are lit whether or not the row itself was written, since a claim or another
      // window may have put them out. This pass never turns them off, because another row or list
      // may be the reason they are lit.
      missionExclamationMark.SetActive(true);
      missionCheckMark[1].SetActive(true);
    } else if (write) {
      button.SetInteractable(false);
    }
  }
}

// Rows 0 to 5 are required in any case, and rows 6 and 7 only once their locks are open. With the
// group room open and the comic book room locked, rows 0 to 6 must be claimed. A reward already
// taken makes the answer false.
bool MissionManager::AllCompleteAvailable() {
  for (int row = 0; row < 6; ++row) {
    if (!DayClaimed(row)) return false;
  }
  if (dayMissionGroupRoomOpenBool && !DayGroupRoomUseBool) return false;
  if (dayMissionComicBookRoomOpenBool && !DayComicBookRentalBool) return false;
  return !DayMissionCompleteBool;
}

// The stored text is the one for a single can, and PlusTwo derives the two-can version from it. If
// no text is found for the language, the label keeps what it had.
void MissionManager::AllCompleteCashLabel(int cash) {
  if (const std::string* label = services().localization->Pick(texts::kAllCompleteCashOne)) {
    dayMissionCompleteTxt.SetText(cash == 2 ? texts::PlusTwo(*label) : *label);
  }
}

void MissionManager::AllCompleteMoneyPlusLabel(int cash) {
  if (const std::string* label = services().localization->Pick(texts::kAllCompleteMoneyPlusOne)) {
    dayMissionRewardPlusCompleteTxt[0].SetText(cash == 2 ? texts::PlusTwo(*label) : *label);
  }
}

// Brings the bar into one of three states: not earned, ready to claim, or taken. The group room's
// flag picks the button and the comic book room's flag the number of cans, as in
// DayMissionCompleteRewardCash, so the two methods must stay in agreement.
void MissionManager::AllCompleteRewardPass() {
  const bool withMoney = dayMissionGroupRoomOpenBool;
  const int cash = dayMissionComicBookRoomOpenBool ? 2 : 1;
  GameObject button = withMoney ? dayMissionCompleteRewardMoneyPlusBtn : dayMissionCompleteRewardBtn;
  if (!DayMissionCompleteBool) {
    // Not earned yet: the button is merely switched off, and the wording from TopTabChange stays.
    if (!AllCompleteAvailable()) {
      button.SetInteractable(false);
      return;
    }
    button.SetInteractable(true);
    // The taken state hides these icons, so they have to be shown again when a new reward becomes
    // ready.
    dayMissionCashImg.SetActive(true);
    for (const GameObject& img : dayMissionPlusRewadImg) img.SetActive(true);
    if (withMoney) {
      AllCompleteMoneyPlusLabel(cash);
      dayMissionRewardPlusCompleteTxt[1].SetText(texts::kAllCompleteMoneyLine);
      dayMissionRewardPlusCompleteTxt[0].SetActive(true);
      dayMissionRewardPlusCompleteTxt[1].SetActive(true);
      dayMissionRewardPlusCompleteTxt[2].SetActive(false);
    }
    return;
  }
  // Taken: both buttons are switched off, whichever of them is about to be shown.
  dayMissionCompleteRewardBtn.SetInteractable(false);
  dayMissionCompleteRewardMoneyPlusBtn.SetInteractable(false);
  const std::string* taken = services().localization->Pick(texts::kAllCompleteTaken);
  if (withMoney) {
    dayMissionCompleteRewardBtn.SetActive(false);
    dayMissionCompleteRewardMoneyPlusBtn.SetActive(true);
    // The taken text uses the wide label, so the two partial labels under it must go.
    dayMissionRewardPlusCompleteTxt[0].SetActive(false);
    dayMissionRewardPlusCompleteTxt[1].SetActive(false);
    if (taken) dayMissionRewardPlusCompleteTxt[2].SetText(*taken);
    dayMissionRewardPlusCompleteTxt[2].SetActive(true);
  } else {
    dayMissionCompleteRewardBtn.SetActive(true);
    if (taken) dayMissionCompleteTxt.SetText(*taken);
    dayMissionCompleteRewardMoneyPlusBtn.SetActive(false);
  }
  dayMissionCashImg.SetActive(false);
  for (const GameObject& img : dayMissionPlusRewadImg) img.SetActive(false);
}

// ---- Daily claims ----

void MissionManager::DayMissionRewardCharge(int missionKind) {
  // The number must fit both the member tables and the list, because the list may be shorter than
  // kDayRows.
  if (missionKind < 0 || missionKind >= kDayRows || static_cast<std::size_t>(missionKind) >= dayMissionList.size()) {
    return;
  }
  const std::size_t k = static_cast<std::size_t>(missionKind);
  // Paid once a day, and only for a count that reached the day's target.
  if (DayClaimed(missionKind) || DayCount(missionKind) < dayMissionList[k]._funcCnt) return;

  GameObject button = platform::At(dayMissionRewardBtn, k);
  button.SetInteractable(false);
  // The claim changes the button and the stamp behind the pass's back. Forgetting the remembered
  // state makes the next pass write both again, even with the window closed.
  if (k < dayRowOn_.size()) dayRowOn_[k] = kButtonUnknown;
  // The marks go out at once, and the next pass lights them again if another row can still be
  // claimed.
  missionExclamationMark.SetActive(false);
  missionCheckMark[1].SetActive(false);
  services().sound->PostEvent("Reward");
  button.SetActive(false);
  platform::At(dayMissionCompleteImg, k).SetActive(true);
  GameManager& gm = *scene().gameManager;
  gm.EarnMoney(dayMissionList[k]._reward);
  // The counter starts again from 0, and the flag beside it is what stops a second payment for the
  // row.
  DayCount(missionKind) = 0;
  DayClaimed(missionKind) = true;
  SetSlider(platform::At(dayMissionSlider, k), 0, 0);
  platform::At(dayMissionSliderTxt, k).SetText("0 / 0");

  // Rows 0 to 5 are finished here. Rows 6 and 7 go on only if the all-complete reward was already
  // taken; before that, AllCompleteAvailable waits for them and their share is part of that
  // reward.
  if ((missionKind != 6 && missionKind != 7) || !DayMissionCompleteBool) return;
  // The all-complete reward was taken before this row counted towards it: its share is paid here.
  const bool groupRow = missionKind == 6;
  // This index selects the picture here and the payment in AddReward: 0 is money and 1 is a fish
  // can.
  addRewardIndex = groupRow ? 0 : 1;
  addRewardSet.SetActive(true);
  addRewardFadeBlack.SetActive(true);
  const platform::Localization& language = *services().localization;
  const texts::Texts5& nowPaid = groupRow ? texts::kAddRewardGroupRoomNowPaid : texts::kAddRewardComicRoomNowPaid;
  // The second sentence depends on the other room too. For the group room's row, an open comic
  // book room selects the text for two cans; for the comic book room's row, an open group room
  // selects the text that adds money.
  const texts::Texts5& fromTomorrow =
      groupRow ? (dayMissionComicBookRoomOpenBool ? texts::kAddRewardGroupRoomFromTomorrowTwo
                                                  : texts::kAddRewardGroupRoomFromTomorrowOne)
               : (dayMissionGroupRoomOpenBool ? texts::kAddRewardComicRoomFromTomorrowTwoMoney
                                              : texts::kAddRewardComicRoomFromTomorrowTwo);
  const std::string* first = language.Pick(nowPaid);
  const std::string* second = language.Pick(fromTomorrow);
  // A text missing for the language clears the label, so that wording from an earlier pop-up does
  // not stay.
  addRewardDescTxt[0].SetText(first ? *first : std::string());
  addRewardDescTxt[1].SetText(second ? *second : std::string());
  addRewardBtnTxt.SetText(groupRow ? "+10,000" : "+1");
  addRewardImg.SetSprite(addRewardSprite[addRewardIndex]);
}

void MissionManager::AddReward() {
  if (!addRewardSet.activeSelf()) return;  // paid already
  // Hiding the window comes before paying: the visible window is the sign that a reward is owed,
  // so a second tap earns nothing.
  addRewardSet.SetActive(false);
  addRewardFadeBlack.SetActive(false);
  services().sound->PostEvent("Reward");
  GameManager& gm = *scene().gameManager;
  // The index was set by DayMissionRewardCharge when it opened the pop-up, and exactly one of the
  // two payments applies.
  if (addRewardIndex == 1) gm.EarnCashMoney(1);
  if (addRewardIndex == 0) gm.EarnMoney(kAddRewardMoney);
}

// ---- The all-complete reward ----

void MissionManager::DayMissionCompleteRewardCash() {
  // The conditions are checked again here instead of relying on the button's state.
  if (!AllCompleteAvailable()) return;  // not earned yet, or taken today
  const bool withMoney = dayMissionGroupRoomOpenBool;
  const bool twoCash = dayMissionComicBookRoomOpenBool;
  // The routines are started by name, so these strings must stay equal to the names of the four
  // methods below.
  StartCoroutine(withMoney ? (twoCash ? "CashMoneyRewardMove2" : "CashMoneyRewardMove")
                           : (twoCash ? "CashRewardMove2" : "CashRewardMove"));
  dayMissionCompleteRewardBtn.SetInteractable(false);
  if (const std::string* taken = services().localization->Pick(texts::kAllCompleteTaken)) {
    dayMissionCompleteTxt.SetText(*taken);
  }
  // The taken text goes on the plain button even when money was part of the reward. The next
  // AllCompleteRewardPass changes to the plus button and its wide label where the group room is
  // open.
  dayMissionCompleteRewardBtn.SetActive(true);
  dayMissionCompleteRewardMoneyPlusBtn.SetActive(false);
  // Set at the tap and not when the icons land, so that a second tap during the flight is refused.
  // The reward itself is paid by RewardFlight a second later.
  DayMissionCompleteBool = true;
  dayMissionCashImg.SetActive(false);
  for (const GameObject& img : dayMissionPlusRewadImg) img.SetActive(false);
}

// The four routines differ only in their icons and amounts; a money amount of 0 with no money
// icons selects the display for cans alone.
platform::Routine MissionManager::CashRewardMove() { return RewardFlight({dayMissionRewardCashMove}, {}, 1, 0); }

platform::Routine MissionManager::CashRewardMove2() { return RewardFlight(dayMissionRewardCashMove2, {}, 2, 0); }

platform::Routine MissionManager::CashMoneyRewardMove() {
  // One can is paid, so just the first of the two flying cans is used.
  return RewardFlight({platform::At(dayMissionRewardCashMove2, 0)}, dayMissionRewardMoneyMove, 1, kAllCompleteMoney);
}

platform::Routine MissionManager::CashMoneyRewardMove2() {
  return RewardFlight(dayMissionRewardCashMove2, dayMissionRewardMoneyMove, 2, kAllCompleteMoney);
}

// Icons fly to their counters for a second with the amounts over them; then the reward lands, the
// counters' labels show it for a second, and the icons go back to their places for the next day.
platform::Routine MissionManager::RewardFlight(std::vector<GameObject> cashIcons, std::vector<GameObject> moneyIcons,
                                               int cash, int money) {
  // The icon lists are taken by value because the routine resumes after its caller's temporaries
  // are gone; its own copies live until the end.
  SceneContext& s = scene();
  const platform::Vec3 cashTarget = cashResourcePosition.position();
  const platform::Vec3 moneyTarget = s.gameManager->moneyTxt.position();
  std::vector<std::pair<GameObject, platform::Vec3>> homes;
  auto fly = [&](const std::vector<GameObject>& icons, platform::Vec3 target) {
    for (const GameObject& icon : icons) {
      // The home position is noted before the tween starts, since it could not be recovered once
      // the icon has moved.
      homes.emplace_back(icon, icon.localPosition());
      icon.SetActive(true);
      services().tweens->DOMove(icon, target, 1.0f);
    }
  };
  fly(cashIcons, cashTarget);
  fly(moneyIcons, moneyTarget);
  const std::string cashText = "+" + platform::ToText(static_cast<std::int32_t>(cash));
  const std::string moneyText = "+" + platform::FormatN0(money);
  std::vector<std::pair<GameObject, std::string>> amounts;
  // A single amount uses label 0, while cans and money together use labels 1 and 2, so the two
  // texts do not cover each other.
  if (money == 0) {
    amounts.emplace_back(plusTxt[0], cashText);
  } else {
    amounts.emplace_back(plusTxt[1], cashText);
    amounts.emplace_back(plusTxt[2], moneyText);
  }
  for (const auto& [label, text] : amounts) {
    label.SetText(text);
    label.SetActive(true);
    // The label jumps to a scale of 3 and shrinks to its own scale within the second. Ending on
    // the noted scale lets the same label be used again next time.
    const platform::Vec3 own = label.localScale();
    label.SetLocalScale(3.0f);
    services().tweens->DOScale(label, own, 1.0f);
  }
  // As long as the tweens above, so the icons have reached the counters when the reward is paid.
  co_await platform::Wait(1.0f);

  for (const auto& [icon, home] : homes) icon.SetActive(false);
  for (const auto& [label, text] : amounts) label.SetActive(false);
  services().sound->PostEvent("MoneyGet");
  GameManager& gm = *s.gameManager;
  // Payment happens here, after the flight, and not at the tap. For a reward of cans alone, the
  // money amount passed on the next step is 0.
  gm.EarnCashMoney(cash);
  gm.EarnMoney(money);
  auto& counters = s.gameManager->resourcePlusTxt;
  // Index 1 is the fish can counter's label and index 0 the money counter's.
  counters[1].SetText(cashText);
  counters[1].SetActive(true);
  if (money > 0) {
    counters[0].SetText(moneyText);
    counters[0].SetActive(true);
  }
  for (const auto& [icon, home] : homes) {
    // The tween is ended before the icon is put back; one still running would pull it towards the
    // counter again.
    services().tweens->Kill(icon);
    icon.SetLocalPosition(home);
  }
  co_await platform::Wait(1.0f);
  // Label 0 may not have been shown at all; hiding it again changes nothing.
  counters[0].SetActive(false);
  counters[1].SetActive(false);
}

// ---- Locks of rows 6 and 7 ----

void MissionManager::DayMissionLockOpen(int index) {
  if (index < 0 || index > 1) return;
  // The flag is set as soon as the opening starts, so an open lock or one being opened is not
  // started twice.
  if (index == 0 ? dayMissionGroupRoomOpenBool : dayMissionComicBookRoomOpenBool) return;
  // Switched off before the routine starts, so a quick second tap on the cover does not reach this
  // method.
  dayMissionLockBack[index].SetInteractable(false);
  StartCoroutine("DayMissionLockOpenCorutine", index);
}

platform::Routine MissionManager::DayMissionLockOpenCorutine(int index) {
  const GameObject cover = dayMissionLockBack[index];
  // The call to open this lock has been answered. If a daily row can be claimed, the next pass
  // lights the marks again.
  missionExclamationMark.SetActive(false);
  missionCheckMark[1].SetActive(false);
  dayMissionOpenPopUpEx[index].SetActive(false);
  dayMissionOpenPopUpLockHand[index].SetActive(false);
  if (platform::Animator* animator = cover.GetAnimator()) animator->SetBool("Open Bool", true);
  // The flag is set before the first wait, not after the animation. From here on
  // AllCompleteAvailable requires the row, and a reopened window hides the cover at once.
  if (index == 1) {
    dayMissionComicBookRoomOpenBool = true;
    for (const GameObject& hint : dayMissionComicBookOpenTxt) hint.SetActive(false);
  } else {
    dayMissionGroupRoomOpenBool = true;
    for (const GameObject& hint : dayMissionGroupRoomOpenTxt) hint.SetActive(false);
  }
  // The cover gets 0.8 seconds for its animation and then 0.5 seconds to fade, so it disappears
  // 1.3 seconds after the tap.
  co_await platform::Wait(0.8f);
  services().tweens->DOFade(cover, 0.0f, 0.5f);
  co_await platform::Wait(0.5f);
  if (platform::Animator* animator = cover.GetAnimator()) animator->SetBool("Open Bool", false);
  // The fade is ended before the cover is hidden, so no tween goes on working on an inactive
  // object.
  services().tweens->Kill(cover);
  cover.SetActive(false);
  const int cash = dayMissionComicBookRoomOpenBool ? 2 : 1;
  // The reward bar changes with the lock. Opening the comic book room first gives the plain button
  // with two cans; opening the group room afterwards changes to the plus button, still with two.
  if (dayMissionGroupRoomOpenBool) {
    dayMissionCompleteRewardBtn.SetActive(false);
    dayMissionCompleteRewardMoneyPlusBtn.SetActive(true);
    AllCompleteMoneyPlusLabel(cash);
  } else if (dayMissionComicBookRoomOpenBool) {
    dayMissionCompleteRewardBtn.SetActive(true);
    dayMissionCompleteRewardMoneyPlusBtn.SetActive(false);
    AllCompleteCashLabel(2);
  }
}

// ---- The unlock-reward pop-up ----

void MissionManager::DayMissionOpenPopUpExit() {
  // The button's own state serves as the lock against paying twice: SandItemRewardMove switches it
  // off at its start and on again when it has paid.
  if (!dayMissionOpenConfirmBtn.interactable()) return;  // paying already
  StartCoroutine("SandItemRewardMove");
}

platform::Routine MissionManager::SandItemRewardMove() {
  SceneContext& s = scene();
  dayMissionOpenConfirmBtn.SetInteractable(false);
  // The bag's position is read once, before the flight, so all three icons head for the same
  // point.
  const platform::Vec3 bag = s.bagManager->bagPosition.position();
  std::vector<std::pair<GameObject, platform::Vec3>> homes;
  for (const GameObject& icon : dayMissionOpenRewardImg) {
    homes.emplace_back(icon, icon.localPosition());
    icon.SetActive(true);
    services().tweens->DOMove(icon, bag, 1.0f);
  }
  co_await platform::Wait(1.0f);
  for (const auto& [icon, home] : homes) {
    icon.SetActive(false);
    // As in RewardFlight, the tween has to end before the icon goes back to its place.
    services().tweens->Kill(icon);
    icon.SetLocalPosition(home);
  }
  services().sound->PostEvent("MoneyGet");
  BagManager& bagManager = *s.bagManager;
  // Kind 1 adds one hourglass of each of four lengths, although three icons fly. Any other kind
  // adds three cat vitamins.
  if (dayMissionOpenRewardKind == 1) {
    bagManager.sandWatch5Min += 1;
    bagManager.sandWatch10Min += 1;
    bagManager.sandWatch30Min += 1;
    bagManager.sandWatch1Hour += 1;
  } else {
    bagManager.vitaNang += 3;
  }
  s.fadeBlack.SetActive(false);
  dayMissionOpenPopup.SetActive(false);
  // The shared dim is hidden but left able to take taps, ready for the next window that shows it.
  s.fadeBlack.SetInteractable(true);
  // Last of the button's changes, after the items are in the bag: from here the pop-up can be
  // confirmed again when it is next opened.
  dayMissionOpenConfirmBtn.SetInteractable(true);
  s.bagManager->bagPlusExImg.SetActive(true);
}

// ---- New-cat missions ----

bool MissionManager::NewCatOwned(const GuestCatMissionVO& mission) const {
  // True when each liked book and each liked dish has been bought, so empty lists count as owned.
  // A negative index counts as not owned. ReadNewCatRow applies the same rule for display, and the
  // two must agree or a lit button would refuse the claim.
  const ItemManager& items = *scene().itemManager;
  for (int book : mission.catLikeBook) {
    if (book < 0 || !IsOwned(items.bookBuyBool, static_cast<std::size_t>(book))) return false;
  }
  for (int cook : mission.catLikeCook) {
    if (cook < 0 || !IsOwned(items.recipeBuyBool, static_cast<std::size_t>(cook))) return false;
  }
  return true;
}

std::string MissionManager::NewCatConditionText(const GuestCatMissionVO& m, bool marked) const {
  const int language = services().localization->CurrentIndex();
  // Without a language there is no column to read, and the tables below must not be indexed with a
  // negative number.
  if (language < 0) return {};
  const std::vector<std::string>* books[5] = {&m.catLikeBookDesc, &m.catEnLikeBookDesc, &m.catJaLikeBookDesc,
                                              &m.catCh0LikeBookDesc, &m.catCh1LikeBookDesc};
  const std::vector<std::string>* cooks[5] = {&m.catLikeCookDesc, &m.catEnLikeCookDesc, &m.catJaLikeCookDesc,
                                              &m.catCh0LikeCookDesc, &m.catCh1LikeCookDesc};
  const ItemManager& items = *scene().itemManager;
  // Wraps a name in the colour tags only when marking is asked for and the item is missing; an
  // owned item keeps its plain text.
  auto mark = [&](const std::string& text, bool owned) {
    return marked && !owned ? texts::kMissingColourOpen + text + texts::kMissingColourClose : text;
  };
  // The position is checked against the list, so a cat without books counts as missing its first
  // book.
  auto bookOwned = [&](std::size_t b) {
    return b < m.catLikeBook.size() && m.catLikeBook[b] >= 0 &&
           IsOwned(items.bookBuyBool, static_cast<std::size_t>(m.catLikeBook[b]));
  };
  // The text names one dish, so only the first liked dish is tested here, while NewCatOwned
  // requires each of them.
  const bool cookOwned = !m.catLikeCook.empty() && m.catLikeCook[0] >= 0 &&
                         IsOwned(items.recipeBuyBool, static_cast<std::size_t>(m.catLikeCook[0]));
  const std::vector<std::string>& titles = *books[language];
  const std::string cook = cooks[language]->empty() ? std::string() : cooks[language]->front();
  std::string text;
  // With two books or more, the first two are named. A title missing in this language is written
  // as an empty string, not read past the end.
  if (m.catLikeBook.size() >= 2) {
    text = texts::kNewCatBookLabelTwo[language] + mark(titles.size() > 0 ? titles[0] : std::string(), bookOwned(0)) +
           texts::kNewCatSecondBookSeparator + mark(titles.size() > 1 ? titles[1] : std::string(), bookOwned(1));
  } else {
    text = texts::kNewCatBookLabelOne[language] + mark(titles.empty() ? std::string() : titles[0], bookOwned(0));
  }
  text += texts::kNewCatRecipeLabel[language];
  // A one-book cat missing both its book and its dish shows a second blank after the colon.
  if (marked && m.catLikeBook.size() == 1 && !bookOwned(0) && !cookOwned) text += " ";
  return text + mark(cook, cookOwned);
}

// The bought and visited flags the new-cat rows are read from, with their sizes taken once a pass.
struct NewCatFlags {
  const std::vector<bool>& books;
  const std::vector<bool>& cooks;
  const std::vector<bool>& visits;
  const std::vector<bool>& claims;
  // The sizes are initialised from the references declared above them, so they must stay below
  // those. The struct is meant for a single pass: if a list is resized, the counts no longer fit.
  std::size_t bookCount = books.size();
  std::size_t cookCount = cooks.size();
  std::size_t visitCount = visits.size();
  std::size_t claimCount = claims.size();
};

// A negative index or one past the end counts as not set, so a flag list shorter than the table
// reads as not bought or not visited.
static bool FlagSet(const std::vector<bool>& flags, std::size_t size, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < size && flags[static_cast<std::size_t>(index)];
}

// What new-cat row `i` follows from: whether each liked book, then each liked dish, is bought (one bit of
// `ownedBits` each, which its labels are written from; `owned` when all are), whether its fish can was
// claimed and whether the cat came; and the row's branch (1 claimable, 2 finished, 3 waiting, 0 none).
struct NewCatRow {
  // Starts true and is combined with each item, which makes a cat that likes nothing count as
  // owned.
  bool owned = true;
  bool claimed = false;
  bool visited = false;
  std::uint64_t ownedBits = 0;
  int branch = 0;
};

static NewCatRow ReadNewCatRow(const GuestCatMissionVO& m, std::size_t i, const NewCatFlags& f) {
  NewCatRow row;
  // Books take the first bits and dishes the ones after them, and a missing item still uses up its
  // bit. With two books and one dish, owning the first book and the dish gives bits 0 and 2, a
  // value of 5.
  int bit = 0;
  for (int book : m.catLikeBook) {
    const bool has = FlagSet(f.books, f.bookCount, book);
    row.owned = row.owned && has;
    // Shifting a 64-bit value by 64 or more is undefined, so items past that point get no bit;
    // they still count towards owned.
    if (has && bit < 64) row.ownedBits |= std::uint64_t{1} << bit;
    ++bit;
  }
  for (int cook : m.catLikeCook) {
    const bool has = FlagSet(f.cooks, f.cookCount, cook);
    row.owned = row.owned && has;
    if (has && bit < 64) row.ownedBits |= std::uint64_t{1} << bit;
    ++bit;
  }
  row.claimed = i < f.claimCount && f.claims[i];
  row.visited = FlagSet(f.visits, f.visitCount, m.firstVisitIndex);
  const bool owned = row.owned, claimed = row.claimed, visited = row.visited;
  // Branch 0 remains for a cat that came while a book or dish is missing, and for a row claimed
  // without a visit. NewCatMissionPass writes no labels or buttons for such a row, so it keeps its
  // last look.
  row.branch = owned && !claimed && visited ? 1 : owned && claimed && visited ? 2 : !claimed && !visited ? 3 : 0;
  return row;
}

// Appends `count` flags from the front of `flags`, 64 to a word, after the count itself.
static void PackFlags(const std::vector<bool>& flags, std::size_t count, std::vector<std::uint64_t>& words) {
  // The count goes in front so that neighbouring lists cannot be mistaken for one another. The
  // flags 1, 0, 1 become the words 3 and 5, and an empty list becomes a single 0. The count must
  // not exceed the list's size.
  words.push_back(count);
  std::uint64_t word = 0;
  unsigned bit = 0;
  auto flag = flags.begin();
  for (std::size_t i = 0; i < count; ++i, ++flag) {
    if (*flag) word |= std::uint64_t{1} << bit;
    // A full word is stored at once; exactly 64 flags therefore leave nothing for the final push
    // below.
    if (++bit == 64) {
      words.push_back(word);
      word = 0;
      bit = 0;
    }
  }
  if (bit != 0) words.push_back(word);
}

// Turns what the rows depend on into one comparable list of words. The cats' liked items and visit
// indices are left out, so the mission table must stay unchanged once a full pass has run.
void MissionManager::PackNewCatInputs(int language, std::vector<std::uint64_t>& words) const {
  const SceneContext& s = scene();
  const std::vector<bool>& books = s.itemManager->bookBuyBool;
  const std::vector<bool>& cooks = s.itemManager->recipeBuyBool;
  const std::vector<bool>& visits = s.GuestCatsCome();
  words.clear();
  // Widened with its sign first, so that a missing language of -1 keeps a value different from 0
  // to 4.
  words.push_back(static_cast<std::uint64_t>(static_cast<std::int64_t>(language)));
  PackFlags(books, books.size(), words);
  PackFlags(cooks, cooks.size(), words);
  PackFlags(visits, visits.size(), words);
  // Claim flags beyond the mission list have no row, so they are left out and cannot cause a full
  // pass.
  PackFlags(newCatMissionRewardBool, std::min(newCatMissionRewardBool.size(), catVisitMissionList.size()), words);
}

void MissionManager::NewCatMissionPass() {
  const SceneContext& s = scene();
  const int language = services().localization->CurrentIndex();
  // Everything the rows follow from as the last full pass read it: that pass's result stands, so nothing
  // is written or moved, and only the marks each claimable row puts back (other windows turn them off)
  // are set.
  PackNewCatInputs(language, newCatInputsNow_);
  // A claim sets newCatRowMoved_, which forces a full pass because that row has left its ordered
  // place.
  if (newCatInputsKnown_ && !newCatRowMoved_ && newCatInputsNow_ == newCatInputsSeen_) {
    for (std::size_t i = 0; i < catVisitMissionList.size(); ++i) {
      // These branches come from the last full pass, which the equal inputs show to be still
      // right.
      if (newCatBranch_[i] != 1) continue;
      newCatMissionTabExImg.SetActive(true);
      missionExclamationMark.SetActive(true);
    }
    // A full pass made while the window was closed may have changed the order without placing the
    // rows. Stacking here puts them right at the next opening, even though no input changed.
    if (missionPopUpSet.activeSelf()) StackRows(newCatMissionContent, kNewCatRowHeight);
    return;
  }
  if (newCatLabels_.size() < catVisitMissionList.size()) newCatLabels_.resize(catVisitMissionList.size());
  // No branch has the number -1, so a row's first pass counts as a change and sets its button and
  // badge.
  if (newCatBranch_.size() < catVisitMissionList.size()) newCatBranch_.resize(catVisitMissionList.size(), -1);
  // The rows' order follows from their branches alone (claimable first, finished last, the others
  // in index order): it is worked out again only when a branch changed or a claim moved a row.
  bool replace = newCatRowMoved_;
  // The request has been taken over by the local flag, so the member can be cleared for the next
  // claim.
  newCatRowMoved_ = false;
  const NewCatFlags flags{s.itemManager->bookBuyBool, s.itemManager->recipeBuyBool,
                          s.GuestCatsCome(), newCatMissionRewardBool};
  for (std::size_t i = 0; i < catVisitMissionList.size(); ++i) {
    const GuestCatMissionVO& m = catVisitMissionList[i];
    const NewCatRow row = ReadNewCatRow(m, i, flags);
    const bool owned = row.owned;
    const std::uint64_t ownedBits = row.ownedBits;
    const int branch = row.branch;
    const bool twoBooks = m.catLikeBook.size() >= 2;
    // The button, the shade and the badge of a row are set by this pass and its claim only: they are
    // set again when the row's branch changes.
    const bool sameBranch = newCatBranch_[i] == branch;
    if (!sameBranch) replace = true;
    newCatBranch_[i] = branch;
    // The labels are written again only when what they are written from has changed.
    bool write = false;
    if (branch != 0) {
      // Buying the second of two missing books changes ownedBits but leaves the row waiting: the
      // labels are written again while the button and badge stay untouched.
      const NewCatLabels now{branch, language, ownedBits};
      write = !(newCatLabels_[i] == now);
      if (write) newCatLabels_[i] = now;
    }
    if (branch == 1) {
      if (write && language >= 0) {
        platform::At(newCatMissionRewardBtnTxt, i)
            .SetText((twoBooks ? texts::kNewCatClaimTwoBooks : texts::kNewCatClaimOneBook)[language]);
        platform::At(newCatMissionConditionTxt, i).SetText(NewCatConditionText(m, false));
        const std::string* name = platform::Pick(services().localization->CurrentLanguage(), m.catName, m.catEnName,
                                                 m.catJaName, m.catCh0Name, m.catCh1Name);
        platform::At(newCatMissionNameTxt, i).SetText(*name);
      }
      if (!sameBranch) {
        platform::At(newCatMissionRewardBtn, i).SetInteractable(true);
        platform::At(newCatMissionBwImg, i).SetActive(false);
        platform::At(newCatMissionExImg, i).SetActive(true);
      }
      // Outside the test for a changed branch, because the marks may have been put out since and
      // have to come back on each pass.
      newCatMissionTabExImg.SetActive(true);
      missionExclamationMark.SetActive(true);
    } else if (branch == 2) {
      if (write && language >= 0) {
        platform::At(newCatMissionRewardBtnTxt, i).SetText(texts::kNewCatFinished[language]);
        platform::At(newCatMissionConditionTxt, i).SetText(NewCatConditionText(m, false));
        const std::string* name = platform::Pick(services().localization->CurrentLanguage(), m.catName, m.catEnName,
                                                 m.catJaName, m.catCh0Name, m.catCh1Name);
        platform::At(newCatMissionNameTxt, i).SetText(*name);
      }
      if (!sameBranch) {
        platform::At(newCatMissionRewardBtn, i).SetInteractable(false);
        platform::At(newCatMissionBwImg, i).SetActive(false);
        platform::At(newCatMissionExImg, i).SetActive(false);
      }
    } else if (branch == 3) {
      if (write) {
        if (language >= 0) {
          platform::At(newCatMissionRewardBtnTxt, i)
              .SetText((owned ? texts::kNewCatWaitingForVisit : texts::kNewCatMissingItems)[language]);
          // Missing items are coloured only while something is missing. Once each item is owned,
          // the row merely waits for the visit and the plain text is used.
          platform::At(newCatMissionConditionTxt, i).SetText(NewCatConditionText(m, !owned));
        }
        // The name stays hidden until the cat has come; this text needs no language, so it is
        // written without one.
        platform::At(newCatMissionNameTxt, i).SetText("???");
      }
      // The shade is not touched here: it was built visible and keeps the portrait dark for a cat
      // that has not come.
      if (!sameBranch) {
        platform::At(newCatMissionRewardBtn, i).SetInteractable(false);
        platform::At(newCatMissionExImg, i).SetActive(false);
      }
    }
  }
  if (replace) {
    // Each claimable row is moved to the front in turn, so the highest index ends on top, while
    // finished rows go to the end in index order. Starting from index order with branches 3, 1, 2,
    // 1, the list becomes 3, 1, 0, 2.
    for (std::size_t i = 0; i < catVisitMissionList.size(); ++i) {
      if (newCatBranch_[i] == 1) platform::At(newCatMissionSet, i).SetAsFirstSibling();
      if (newCatBranch_[i] == 2) platform::At(newCatMissionSet, i).SetAsLastSibling();
    }
  }
  // Swapping keeps the memory of both buffers in use; the old words left in newCatInputsNow_ are
  // cleared at the next packing.
  newCatInputsSeen_.swap(newCatInputsNow_);
  newCatInputsKnown_ = true;
  if (missionPopUpSet.activeSelf()) StackRows(newCatMissionContent, kNewCatRowHeight);
}

void MissionManager::NewCatMissionReward(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= catVisitMissionList.size()) return;
  const std::size_t i = static_cast<std::size_t>(index);
  const GuestCatMissionVO& m = catVisitMissionList[i];
  // A claim list shorter than the row's index means the row has not been claimed yet.
  const bool claimed = i < newCatMissionRewardBool.size() && newCatMissionRewardBool[i];
  const bool visited =
      m.firstVisitIndex >= 0 && IsOwned(scene().GuestCatsCome(),
                                                      static_cast<std::size_t>(m.firstVisitIndex));
  if (claimed || !visited || !NewCatOwned(m)) return;  // one fish can per cat, once it has come
  platform::At(newCatMissionRewardBtn, i).SetInteractable(false);
  // The row returns to its index position for now. The flag set next makes the following pass
  // order the list again, and that pass moves the finished row to the end.
  platform::At(newCatMissionSet, i).SetSiblingIndex(index);
  newCatRowMoved_ = true;
  services().sound->PostEvent("Reward");
  GameManager& gm = *scene().gameManager;
  gm.EarnCashMoney(1);
  // The list grows on demand, with false for the rows in between, so writing entry i is valid.
  if (newCatMissionRewardBool.size() <= i) newCatMissionRewardBool.resize(i + 1, false);
  newCatMissionRewardBool[i] = true;
  platform::At(newCatMissionExImg, i).SetActive(false);
  // Put out for this claim; as the claim flag has changed, the next pass runs in full and lights
  // the marks again for any row still claimable.
  missionExclamationMark.SetActive(false);
  newCatMissionTabExImg.SetActive(false);
}

// A tap on the shared dim closes this room's windows.
void MissionManager::OnDimTapped() {
  MissionUIPopUpExit();
}

}  // namespace game
