#pragma once
// The mission window's fixed texts, five languages each: Korean, English, Japanese, simplified Chinese
// (for "Chinese" and "Chinese(Taiwan)") and traditional Chinese (for "Chinese (Hong Kong)").
#include <array>
#include <string>

namespace game::mission_texts {

using Texts5 = std::array<std::string, 5>;

// Cumulative and daily titles: the unit after the target, with or without a blank before it.
extern const Texts5 kUnitWithSpace;
extern const Texts5 kUnitWithoutSpace;
// Title of a per-cat row whose cat has not visited yet; ends with a blank.
extern const Texts5 kHiddenCatTitleStart;
// Claim button labels: claimable, in progress.
extern const Texts5 kMissionReward;
extern const Texts5 kMissionRewarding;

// Daily rows.
extern const Texts5 kDayMissionClaimedTitleEnd;
extern const Texts5 kDayMissionClaimedButton;
// The all-complete reward: the word the daily tab builds its label from, the cash-only button's and the
// money-plus button's "+1" labels ("+2" differs in the last character only), and the taken label.
extern const Texts5 kAllCompleteWord;
extern const Texts5 kAllCompleteCashOne;
extern const Texts5 kAllCompleteMoneyPlusOne;
extern const Texts5 kAllCompleteTaken;
extern const char* const kAllCompleteMoneyLine;

// The additional-reward pop-up of daily rows 6 and 7.
extern const Texts5 kAddRewardGroupRoomNowPaid;
extern const Texts5 kAddRewardGroupRoomFromTomorrowOne;
extern const Texts5 kAddRewardGroupRoomFromTomorrowTwo;
extern const Texts5 kAddRewardComicRoomNowPaid;
extern const Texts5 kAddRewardComicRoomFromTomorrowTwoMoney;
extern const Texts5 kAddRewardComicRoomFromTomorrowTwo;

// New-cat missions.
extern const Texts5 kNewCatBookLabelOne;
extern const Texts5 kNewCatBookLabelTwo;
extern const char* const kNewCatSecondBookSeparator;
extern const Texts5 kNewCatRecipeLabel;
extern const Texts5 kNewCatClaimOneBook;
extern const Texts5 kNewCatClaimTwoBooks;
extern const Texts5 kNewCatFinished;
extern const Texts5 kNewCatWaitingForVisit;
extern const Texts5 kNewCatMissingItems;
extern const char* const kMissingColourOpen;
extern const char* const kMissingColourClose;

// A "+1" label turned into its "+2" form.
std::string PlusTwo(std::string plusOne);

}  // namespace game::mission_texts
