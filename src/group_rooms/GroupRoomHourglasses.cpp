// The hourglasses that shorten a running visit and the resale ticket that reopens a level's whole pool.
#include "group_rooms/GroupRoomManager.h"

#include "group_rooms/group_tables.h"
#include "items/BagManager.h"
#include "platform/format.h"
#include "platform/list_at.h"
#include "platform/localization.h"
#include "platform/sound.h"

namespace game {

using platform::At;

namespace {

// The list content's heights: the five offered rows, or the whole pool of a level while a ticket is armed.
constexpr float kContentWidth = 1093;
// The height outside ticket mode; GroupRoomTicketResaleUseExit() puts it back.
constexpr float kOfferHeight = 1290;
// Indexed by level - 1, so level 3 takes 4275. Callers check for levels 1 to 4 first.
constexpr std::array<float, 4> kPoolHeight = {1765, 3010, 4275, 5030};

}  // namespace

// ---- Hourglasses and resale tickets ----

namespace {

// Hands out a pointer into the bag itself, so the same lookup serves for reading a count and for
// spending a glass. An index outside 0-3 gives nullptr.
int* HourglassCount(BagManager& bag, int index) {
  switch (index) {
    case 0: return &bag.sandWatch5Min;
    case 1: return &bag.sandWatch10Min;
    case 2: return &bag.sandWatch30Min;
    case 3: return &bag.sandWatch1Hour;
    default: return nullptr;
  }
}

}  // namespace

// Slots share their index with the glasses. All of them go dark first, so a glass used up since
// the last opening does not stay listed.
void GroupRoomManager::SandTimeBagUICall() {
  sandItemUseBool = true;
  BagManager& bag = *scene().bagManager;
  for (platform::GameObject slot : sandItem) slot.SetActive(false);
  // The bag lists the 10-, 30- and 60-minute glasses; the 5-minute one is not used here.
  for (int i = 1; i < 4; ++i) At(sandItem, i).SetActive(*HourglassCount(bag, i) > 0);
  sendTimeBagSet.SetActive(true);
  sendTimeBagFadeBlack.SetActive(true);
}

void GroupRoomManager::SandTimeBagUIExit() {
  sandItemUseBool = false;
  sendTimeBagSet.SetActive(false);
  sendTimeBagFadeBlack.SetActive(false);
}

// The warning text and the use button are switched off before anything else, so whichever way this
// returns, only a glass that is owned can turn the button on. The chosen index is kept in
// sendTimeItemSelect, which SandTimeItemUse() reads later.
void GroupRoomManager::SandTimeBagDescPopupUICall(int index) {
  sendTimeDescWarningTxt.SetActive(false);
  sendTimeDescUseBtn.SetInteractable(false);
  sendTimeItemSelect = index;
  if (!AnyVisitRunning()) {
    // With no visit to shorten, the warning opens in place of the description. The bag's dim takes
    // no taps until WarningSetUIExit() turns it on again.
    sendTimeBagFadeBlack.SetInteractable(false);
    warningSet.SetActive(true);
    return;
  }
  const int language = services().localization->CurrentIndex();
  if (const group_tables::Hourglass* glass = group_tables::HourglassOf(index)) {
    const int count = *HourglassCount(*scene().bagManager, index);
    // A negative language index leaves the texts as they were, since it can't index the label
    // arrays.
    if (language >= 0) {
      sendTimeDescTitleTxt.SetText(glass->title[static_cast<size_t>(language)]);
      sendTimeDescCntTxt.SetText(group_tables::HourglassCountLabel()[static_cast<size_t>(language)] +
                                 platform::ToText(count));
    }
    if (count >= 1) {
      sendTimeDescUseBtn.SetInteractable(true);
      // Warns that part of the glass would be wasted, but leaves the button usable: a glass of
      // 1800 seconds on a visit with 900 left shows the text and can still be spent.
      if (static_cast<float>(glass->seconds) > reservationTime[static_cast<size_t>(reservationIdSave)])
        sendTimeDescWarningTxt.SetActive(true);
    }
  }
  sendTimeBagDescSet.SetActive(true);
  sendTimeBagDescFadeBlack.SetActive(true);
}

void GroupRoomManager::SandTimeBagDescPopupExit() {
  sendTimeBagDescSet.SetActive(false);
  sendTimeBagDescFadeBlack.SetActive(false);
}

void GroupRoomManager::WarningSetUIExit() {
  sendTimeBagFadeBlack.SetInteractable(true);
  warningSet.SetActive(false);
}

// Tests ownership and the running time again at the moment of use, so a second tap on an emptied
// count takes nothing. Both pop-ups close whether or not a glass was spent.
void GroupRoomManager::SandTimeItemUse() {
  services().sound->PostEvent("MoneyGet");
  int* count = HourglassCount(*scene().bagManager, sendTimeItemSelect);
  const group_tables::Hourglass* glass = group_tables::HourglassOf(sendTimeItemSelect);
  // The glass is only spent on a visit under way and only when one is owned.
  if (count && glass && *count >= 1 && reservationTime[static_cast<size_t>(reservationIdSave)] > 0) {
    *count -= 1;
    // The rest may drop below zero here: 900 seconds left minus 1800 gives -900. Start() counts
    // any rest that is not 0 and no longer positive as a visit that ran out.
    reservationTime[static_cast<size_t>(reservationIdSave)] -= static_cast<float>(glass->seconds);
  }
  SandTimeBagDescPopupExit();
  SandTimeBagUIExit();
}

// Redraws the ticket's part of the list from the stored state. ticketResaleUseBool chooses between
// the tall scrolling pool and the short fixed offer; the use button needs a ticket in the bag and
// no visit running.
void GroupRoomManager::GroupRoomTicketResaleUseInit() {
  const int tickets = scene().bagManager->groupRoomTicketResale;
  At(reservationItemUseBtn, 0).SetInteractable(tickets >= 1 && !AnyVisitRunning());
  const int language = services().localization->CurrentIndex();
  if (language >= 0)
    ticketResaleCntTxt.SetText(group_tables::TicketCountLabel()[static_cast<size_t>(language)] + platform::ToText(tickets));
  if (ticketResaleUseBool) {
    GroupRoomTicketResaleUseUIInit();
    if (language >= 0) ticketResaleDescTxt.SetText(group_tables::TicketSpentText()[static_cast<size_t>(language)]);
  } else {
    GroupRoomTicketResaleUseExit();
    if (language >= 0) ticketResaleDescTxt.SetText(group_tables::TicketArmedText()[static_cast<size_t>(language)]);
  }
}

// Swaps the description texts, greys the picture and lets the list scroll, because the pool is
// taller than the offer. A level outside 1-4 keeps the present height.
void GroupRoomManager::GroupRoomTicketResaleUseUIInit() {
  At(reservationDescTxtSet, 0).SetActive(false);
  At(reservationDescTxtSet, 1).SetActive(true);
  constexpr float kGrey = 110.0f / 255.0f;
  ReservationImg.SetColor({kGrey, kGrey, kGrey, 1});
  if (platform::ScrollRect* scroll = reservationScrollView.GetScrollRect()) scroll->vertical = true;
  const int level = groupRoomBuyLevel;
  if (level >= 1 && level <= 4) reservationContent.SetSizeDelta({kContentWidth, kPoolHeight[static_cast<size_t>(level - 1)]});
}

// Undoes each change of GroupRoomTicketResaleUseUIInit() and also hides ticketUseImg. It does not
// touch the rows; the cancel path restores those with ShowOfferOnly().
void GroupRoomManager::GroupRoomTicketResaleUseExit() {
  At(reservationDescTxtSet, 0).SetActive(true);
  At(reservationDescTxtSet, 1).SetActive(false);
  ReservationImg.SetColor({1, 1, 1, 1});
  if (platform::ScrollRect* scroll = reservationScrollView.GetScrollRect()) scroll->vertical = false;
  reservationContent.SetSizeDelta({kContentWidth, kOfferHeight});
  ticketUseImg.SetActive(false);
}

void GroupRoomManager::GroupRoomTicketResaleUse() {
  // No ticket, or a group inside: the button is disabled; a stray call arms nothing.
  if (scene().bagManager->groupRoomTicketResale < 1 || AnyVisitRunning()) return;
  // The dim takes no taps while the ticket is armed, and GroupRoomTicketUseCancel() gives them
  // back. Arming leaves the ticket count alone, so cancelling has nothing to refund.
  scene().fadeBlack.SetInteractable(false);
  ticketCancelBtn.SetActive(true);
  ticketResaleUseingBool = true;
  GroupRoomTicketResaleUseUIInit();
  const int language = services().localization->CurrentIndex();
  if (language >= 0) ticketResaleDescTxt.SetText(group_tables::TicketArmedText()[static_cast<size_t>(language)]);
  // Every row is cleared before the pool is switched on, so no row of the former offer survives
  // beyond it. The object and its reservationSetBool flag must change together.
  for (int i = 0; i < kReservationRows; ++i) {
    At(reservationSet, i).SetActive(false);
    reservationSetBool[static_cast<size_t>(i)] = false;
  }
  // A level's pool is the first rows of the table: a size of 12 would switch on rows 0 to 11.
  const int pool = group_tables::PoolSize(groupRoomBuyLevel);
  for (int i = 0; i < pool; ++i) {
    At(reservationSet, i).SetActive(true);
    reservationSetBool[static_cast<size_t>(i)] = true;
  }
  PutRowsInTableOrder();
  const int level = groupRoomBuyLevel;
  if (level >= 1 && level <= 4) reservationContent.SetSizeDelta({kContentWidth, kPoolHeight[static_cast<size_t>(level - 1)]});
}

void GroupRoomManager::GroupRoomTicketUseCancel() {
  ShowOfferOnly();
  GroupRoomTicketResaleUseExit();
  scene().fadeBlack.SetInteractable(true);
  ticketCancelBtn.SetActive(false);
  ticketResaleUseingBool = false;
  // Scrolling is off again by now, so a list left scrolled down could not be dragged back. Only y
  // returns to 0; x and z are kept.
  platform::Vec3 p = reservationContent.localPosition();
  reservationContent.SetLocalPosition({p.x, 0.0f, p.z});
}

}  // namespace game
