// The garret dictionary, the invitations and their marks.
#include <algorithm>

#include "cafe/BookCafeManager.h"
#include "frame/GameManager.h"
#include "frame/TalkManager.h"
#include "frame/UIManager.h"
#include "garret/GarretManager.h"
#include "garret/SilverVineManager.h"
#include "garret/garret_tables.h"
#include "items/BagManager.h"
#include "items/ItemManager.h"
#include "missions/MissionManager.h"
#include "missions/QuestManager.h"
#include "platform/localization.h"
#include "platform/sound.h"
#include "stories/CatStoryManager.h"
#include "scene/progress.h"

namespace game {

namespace gt = garret_tables;

namespace {
// The colour tints the portrait: white leaves it as drawn, opaque black leaves only its outline.
const platform::Color kShown{1, 1, 1, 1};
const platform::Color kSilhouette{0, 0, 0, 1};

// The five language fields of one text of a cat.
const std::string* CatText(int language, const std::string& ko, const std::string& en, const std::string& ja,
                           const std::string& ch0, const std::string& ch1) {
  // Any index outside 0-4 gives null, so callers test the pointer or the language before using it.
  // The pointer leads into the cat's own record and lasts only as long as that record.
  switch (language) {
    case 0: return &ko;
    case 1: return &en;
    case 2: return &ja;
    case 3: return &ch0;
    case 4: return &ch1;
    default: return nullptr;
  }
}
}  // namespace

const std::string* GarretManager::CatName(const GarretCatVO& c) const {
  return CatText(services().localization->CurrentIndex(), c.catName, c.catEnName, c.catJaName, c.catCh0Name,
                 c.catCh1Name);
}

// Returns a reference into the bag, so the caller can spend fruits through it. A colour out of
// range is clamped: 9 counts as colour 6.
int& GarretManager::Fruits(int colour) {
  BagManager& bag = *scene().bagManager;
  int* fruits[7] = {&bag.silverVineFruit0, &bag.silverVineFruit1, &bag.silverVineFruit2, &bag.silverVineFruit3,
                    &bag.silverVineFruit4, &bag.silverVineFruit5, &bag.silverVineFruit6};
  return *fruits[std::clamp(colour, 0, 6)];
}

// Cat 0 comes with room 0, cats 1-6 at their popularity, cats 7-20 for fruits of their colour.
bool GarretManager::CanInvite(int id) const {
  // The emptiness test must come first, since the room list may not be filled yet.
  if (id == 0) return !lockGarretRoomOpenBool.empty() && lockGarretRoomOpenBool[0];
  // The id must not be negative: -1 would reach this line and index far outside the table.
  if (id <= 6) return scene().gameManager->Popularity() >= gt::kInvitePopularity[static_cast<size_t>(id)];
  // Fruits is not const because it hands out a writable reference; here the count is only read.
  return const_cast<GarretManager*>(this)->Fruits(gt::FruitColour(id)) >= gt::FruitCost(id);
}

// Redraws every dictionary entry, stopping at the shorter of the fixed cat count and the loaded
// list. With a negative language index the silhouettes are still drawn, but the names keep their
// old text.
void GarretManager::GarretRoomUIInit() {
  const int language = services().localization->CurrentIndex();
  for (int id = 0; id < kGarretCats && static_cast<size_t>(id) < garretCatList.size(); ++id) {
    const size_t i = static_cast<size_t>(id);
    gCatDictionaryCatImg[i].SetSprite(gCatDictionaryDescCatSprite[i]);
    if (Visited(id)) {
      gCatDictionaryCatImg[i].SetColor(kShown);
      if (const std::string* name = CatName(garretCatList[i])) garretCatDictionaryNmTxt[i].SetText(*name);
    } else {
      gCatDictionaryCatImg[i].SetColor(kSilhouette);
      if (language >= 0) garretCatDictionaryNmTxt[i].SetText(gt::kUnknownName[static_cast<size_t>(language)]);
    }
  }
}

void GarretManager::GarretCatDictionaryUICall() {
  services().sound->PostEvent("Click");
  warningTxt.SetActive(false);
  for (auto& back : gCatDictionaryCatImgBack) back.SetActive(true);
  for (auto& tick : batchCheckImg) tick.SetActive(false);
  // Step 12 of the tour waits for the dictionary to be opened, so opening it moves the tour on.
  if (garretTutoTalkIndex == 12) QuestProgress();
  returnVisitTimeImg.SetActive(false);
  // Cards opened from here offer invitations. Code that wants a cat for a room has to set this
  // flag after the call, or it is lost.
  selectBatchBool = false;
  GarretRoomUIInit();
  garretCatDictionarySet.SetActive(true);
  scene().fadeBlack.SetActive(true);
}

void GarretManager::GarretCatDictionaryUIExit() {
  platform::Vec3 p = garretCatDictionaryContent.localPosition();
  // Scrolls the list back to its top for the next opening.
  garretCatDictionaryContent.SetLocalPosition({p.x, 0.0f, p.z});
  // The two general marks are worked out anew: both go off, then come back if at least one cat's
  // own mark is still lit. A mark due to a free room returns with the next pass of RoomCatOpen.
  catExclamationMarkImg.SetActive(false);
  garretMoveExImg.SetActive(false);
  for (const auto& mark : garretCatDiaryExclamImg) {
    if (mark.activeSelf()) {
      catExclamationMarkImg.SetActive(true);
      garretMoveExImg.SetActive(true);
      break;
    }
  }
  for (auto& portrait : gCatDictionaryCatImg) portrait.SetInteractable(true);
  garretCatDictionarySet.SetActive(false);
  scene().fadeBlack.SetActive(false);
}

void GarretManager::GarretCatDictionaryDescUICall(int index) {
  if (index < 0 || index >= kGarretCats || static_cast<size_t>(index) >= garretCatList.size()) return;
  // At steps 13 and 18 the tour waits for a tap on a cat's card.
  const bool tourWaits = garretTutorialBool && (garretTutoTalkIndex == 13 || garretTutoTalkIndex == 18);
  // The tour's hand is on the first cat: another one waits until the tour is over.
  if (tourWaits && index != 0) return scene().uIManager->SayWhy(gt::kTheTourCatFirst);
  if (tourWaits) QuestProgress();
  GarretCatDictionaryDesc.SetActive(true);
  GarretCatDictionaryDescFadeBlack.SetActive(true);
  batchBtn.SetInteractable(false);
  GarretRoomUIInit();
  const GarretCatVO& c = garretCatList[static_cast<size_t>(index)];
  const int language = services().localization->CurrentIndex();
  const bool visited = Visited(index);
  gCatDictionaryDescCatImg.SetSprite(gCatDictionaryDescCatSprite[static_cast<size_t>(index)]);
  gCatDictionaryDescCatImg.SetColor(visited ? kShown : kSilhouette);
  // This check also protects the dereferences below, as CatText gives null for a negative index.
  if (language >= 0) {
    const size_t l = static_cast<size_t>(language);
    if (visited) {
      gCatDictionaryDescCatNmTxt.SetText(*CatName(c));
      gCatDictionaryDescCatDescTxt.SetText(*CatText(language, c.catDesc, c.catEnDesc, c.catJaDesc, c.catCh0Desc, c.catCh1Desc));
    } else {
      gCatDictionaryDescCatNmTxt.SetText(gt::kUnknownName[l]);
      gCatDictionaryDescCatDescTxt.SetText(gt::kUnknownDesc[l]);
    }
    // Ability and visiting condition are shown for unknown cats too, so the player can learn how
    // to invite them.
    gCatDictionaryDescCatAblityTxt.SetText(*CatText(language, c.catAblityDesc, c.catEnAblityDesc, c.catJaAblityDesc,
                                                    c.catCh0AblityDesc, c.catCh1AblityDesc));
    gCatDictionaryDescCatVisitTxt.SetText(*CatText(language, c.catVisitCondition, c.catEnVisitCondition,
                                                   c.catJaVisitCondition, c.catCh0VisitCondition, c.catCh1VisitCondition));
  }
  // Opening the card puts out this cat's mark, but RoomCatOpen lights it again while the cat can
  // be invited and has not come.
  garretCatDiaryExclamImg[static_cast<size_t>(index)].SetActive(false);
  // GarretRoomCatCome takes no argument and reads the cat from here.
  selectBatchCat = index;

  garretCatComeBtn.SetActive(false);
  garretCatSilverVineFruitComeBtn.SetActive(false);
  // Opened to place a cat in a room: a rested cat shows the placing button, a resting one its
  // remaining time.
  if (selectBatchBool) {
    const bool rested = returnVisitTime[static_cast<size_t>(index)] <= 0;
    batchBtn.SetActive(rested);
    returnVisitTimeImg.SetActive(!rested);
    if (!rested) {
      // The old countdown is stopped first, so that two of them never write to the same text for
      // different cats.
      StopCoroutine("GarretRoomCatReturnVisitTimeText");
      StartCoroutine("GarretRoomCatReturnVisitTimeText", index);
    }
    const size_t room = static_cast<size_t>(selectBatchPosition);
    // Placing needs a known cat whose own batch flag and whose chosen room's batch flag are both
    // clear.
    batchBtn.SetInteractable(!lockGarretRoomCatBatchBool[static_cast<size_t>(index)] &&
                             !lockGarretRoomBatchBool[room] && visited);
    return;
  }
  batchBtn.SetActive(false);
  if (visited) return;
  platform::GameObject invite = index <= 6 ? garretCatComeBtn : garretCatSilverVineFruitComeBtn;
  invite.SetActive(true);
  if (index >= 7) {
    const std::vector<std::string>& fruitSprites = scene().silverVineManager->silverVineFruitSprite;
    const size_t colour = static_cast<size_t>(gt::FruitColour(index));
    // With no picture for this colour the previous one stays, rather than reading past the list.
    if (colour < fruitSprites.size()) silverVineFruitImg.SetSprite(fruitSprites[colour]);
    const std::string cost = std::to_string(gt::FruitCost(index));
    // Only Korean adds words to the number: a cost of 5 reads "5개 사용" there and "5" elsewhere.
    silverVineFruitCntTxt.SetText(language == 0 ? cost + "개 사용" : cost);
  }
  invite.SetInteractable(CanInvite(index));
}

void GarretManager::GarretCatDictionaryDescUIExit() {
  batchBtn.SetInteractable(false);
  GarretCatDictionaryDesc.SetActive(false);
  GarretCatDictionaryDescFadeBlack.SetActive(false);
}

void GarretManager::GarretRoomCatCome() {
  // Copied before the windows are closed, and used for the rest of the visit.
  const int id = selectBatchCat;
  // The fruits are paid where they are spent: a second tap, or fruits used up meanwhile, invites nothing.
  if (id < 0 || id >= kGarretCats || Visited(id) || !CanInvite(id)) return;
  GarretCatDictionaryDescUIExit();
  GarretCatDictionaryUIExit();
  garretFirstCatVisitFadeBlack.SetActive(true);
  const GarretCatVO& c = garretCatList[static_cast<size_t>(id)];
  const int language = services().localization->CurrentIndex();
  if (language >= 0) {
    scene().talkManager->CatTalkStart(gt::TalkSprite(id), *CatName(c),
                                      *CatText(language, c.catDesc, c.catEnDesc, c.catJaDesc, c.catCh0Desc, c.catCh1Desc),
                                      "Room_Cat");
  }
  // CanInvite has just found enough fruits, so the count cannot drop below zero. Cats 0-6 cost
  // none.
  if (id >= 7) Fruits(gt::FruitColour(id)) -= gt::FruitCost(id);
  scene().Report({Happened::GarretCatInvited});
  // Set before the redraw below, so that the new guest is no longer drawn as unknown.
  lockGarretRoomCatBool[static_cast<size_t>(id)] = true;
  // The first seven are guest cats too: met, they come down to the cafe floor.
  scene().bookCafeManager->MeetRoomCat(id);
  GarretRoomUIInit();
  // Both general marks go off even if another cat could be invited; RoomCatOpen brings them back.
  catExclamationMarkImg.SetActive(false);
  garretCatDiaryExclamImg[static_cast<size_t>(id)].SetActive(false);
  garretMoveExImg.SetActive(false);
}

// Cat 0 gets its mark here because the loop in RoomCatOpen starts at cat 1.
void GarretManager::GarretRoomCatFirstVisit() {
  catExclamationMarkImg.SetActive(true);
  garretCatDiaryExclamImg[0].SetActive(true);
}

// Runs without end and looks again every 0.3 seconds. It only switches marks on; putting them out
// is left to the other methods, so a mark whose reason remains soon returns.
platform::Routine GarretManager::RoomCatOpen() {
  while (true) {
    if (garretOpenBool) {
      if (lockGarretRoomOpenBool[0]) {
        for (int id = 1; id < kGarretCats; ++id) {
          if (Visited(id) || !CanInvite(id)) continue;
          garretMoveExImg.SetActive(true);
          catExclamationMarkImg.SetActive(true);
          garretCatDiaryExclamImg[static_cast<size_t>(id)].SetActive(true);
        }
      }
      for (int r = 0; r < kRooms; ++r) {
        const size_t room = static_cast<size_t>(r);
        // Only a room that is open and has no cat placed gets the mark.
        if (!lockGarretRoomOpenBool[room] || lockGarretRoomBatchBool[room]) continue;
        garretUseExImg[room].SetActive(true);
        garretMoveExImg.SetActive(true);
      }
    }
    co_await platform::Wait(0.3f);
  }
}

}  // namespace game
