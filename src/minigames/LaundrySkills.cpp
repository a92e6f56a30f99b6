// The laundry game's skill shop, the bird and its slingshot, and the magic show with its reward box.
#include <algorithm>
#include <string>
#include <vector>

#include "frame/GameManager.h"
#include "minigames/ArcadeGameManager.h"
#include "minigames/MiniGameManager.h"
#include "platform/format.h"
#include "platform/localization.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/tween.h"
#include "platform/ui_kit.h"
#include "scene/GameServices.h"
#include "scene/SceneContext.h"

namespace game {

namespace l = laundry_tables;
namespace t = arcade_tables;

namespace {

// Ties a skill to the member that holds its level and to its price table, so the shop window and
// the purchase share one piece of code for the three levelled skills. The price at index n is what
// the step from level n to n + 1 costs.
struct SkillRow {
  int MiniGameManager::*level;
  const std::array<int, l::kLevels>* price;
};
// The order is the shop's skill index: selectSkill 0, 1 and 2 pick a row here, while a higher one
// means bullets, which have a count instead of a level.
const std::array<SkillRow, 3> kSkillRows = {{
    {&MiniGameManager::launderetteTabSpeedLevel, &l::kTabSpeedPrice},
    {&MiniGameManager::basketCapacityLevel, &l::kBasketPrice},
    {&MiniGameManager::laundryLineCapacityLevel, &l::kLinePrice},
}};

// A point on the Catmull-Rom curve through the markers, u from 0 (first) to 1 (last).
platform::Vec3 PathAt(const std::vector<platform::Vec3>& p, float u) {
  const int n = static_cast<int>(p.size());
  if (n == 0) return {};
  if (n == 1) return p[0];
  // Scales u to the n - 1 stretches between markers: the whole part picks the stretch, the rest is
  // the place in it. With 5 markers, u = 0.6 gives f = 2.4, so i = 2 and s = 0.4, between markers
  // 2 and 3. At u = 1 the cap on i gives i = 3 and s = 1, which lands exactly on marker 4.
  const float f = std::clamp(u, 0.0f, 1.0f) * static_cast<float>(n - 1);
  const int i = std::min(static_cast<int>(f), n - 2);
  const float s = f - static_cast<float>(i);
  // The first and last stretches lack an outer neighbour, so the end marker is used twice there.
  auto at = [&](int k) { return p[static_cast<size_t>(std::clamp(k, 0, n - 1))]; };
  const platform::Vec3 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
  const float s2 = s * s, s3 = s2 * s;
  return (p1 * 2 + (p2 - p0) * s + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * s2 + (p1 * 3 - p0 - p2 * 3 + p3) * s3) * 0.5f;
}

// On an object without an animator the flag is silently dropped.
void SetFlag(platform::GameObject o, const std::string& flag, bool on) {
  if (platform::Animator* a = o.GetAnimator()) a->SetBool(flag, on);
}

}  // namespace

// The shop.

void MiniGameManager::SkillShopUICall(int index) {
  selectSkill = index;
  skillShipSet.SetActive(true);
  skillShipFadeBlack.SetActive(true);
  platform::ui::ShowLive(skillShopLevelUpBtn, true);
  if (index < 0 || index >= l::kSkills) return;
  services().sound->PostEvent("Click");
  const std::string& language = Language();
  const size_t i = static_cast<size_t>(index);
  skillShopImage.SetSprite(l::kSkillSprite[i]);
  skillShopSkillName.SetText(l::Word(l::kSkillName[i], language));
  skillShopSkillDesc.SetText(l::Word(l::kSkillDesc[i], language));
  // The picture, name and description depend only on the chosen skill and are set once above; the
  // level, price and button state change with each purchase, so they are written separately.
  WriteSkillShop();
}

void MiniGameManager::SkillShopUIExit() {
  skillShipSet.SetActive(false);
  skillShipFadeBlack.SetActive(false);
}

// The level-up button and labels of the skill on show; repeated every frame while the window is open.
void MiniGameManager::WriteSkillShop() {
  if (selectSkill < 0 || selectSkill >= l::kSkills) return;
  const std::string& language = Language();
  if (selectSkill < 3) {
    const SkillRow& row = kSkillRows[static_cast<size_t>(selectSkill)];
    const int level = std::clamp(this->*row.level, 0, l::kMaxLevel);
    const int price = (*row.price)[static_cast<size_t>(level)];
    platform::ui::ShowLive(skillShopLevelUpBtn, level < l::kMaxLevel && launderetteGameMoney >= price);
    // Levels are stored from 0 and shown from 1: a stored 2 reads as 3.
    skillShopNowLevelTxt.SetText(l::Word(l::kNowLevel, language) + std::to_string(level + 1));
    skillShopLevelUPNeedMoneyTxt.SetText(platform::FormatN0(price));
    skillShopLevelUpTxt.SetText(l::Word(l::kLevelUp, language));
  } else {
    platform::ui::ShowLive(skillShopLevelUpBtn, launderetteGameMoney >= l::kBulletPrice);
    skillShopNowLevelTxt.SetText(l::Word(l::kBulletCount, language) + std::to_string(churu));
    skillShopLevelUPNeedMoneyTxt.SetText(platform::FormatN0(l::kBulletPrice));
    skillShopLevelUpTxt.SetText(l::Word(l::kBuyBullet, language));
  }
}

void MiniGameManager::SkillLevelUp() {
  if (selectSkill < 0 || selectSkill >= l::kSkills) return;
  // The coins and the level are checked here too, not only by the button.
  if (selectSkill < 3) {
    const SkillRow& row = kSkillRows[static_cast<size_t>(selectSkill)];
    // A reference, so the increase below lands in the manager's own level field.
    int& level = this->*row.level;
    if (level < 0 || level >= l::kMaxLevel) return SayWhyNoLevelUp();
    // The price is read before the level rises: going from level 1 to 2 charges the entry at index
    // 1.
    const int price = (*row.price)[static_cast<size_t>(level)];
    if (launderetteGameMoney < price) return SayWhyNoLevelUp();
    launderetteGameMoney -= price;
    level += 1;
  } else {
    if (launderetteGameMoney < l::kBulletPrice) return SayWhyNoLevelUp();
    launderetteGameMoney -= l::kBulletPrice;
    churu += 1;
  }
  services().sound->PostEvent("Click");
  LaunderUiRefresh();
}

// SkillLevelUp changes nothing before it refuses, so looking at the level again here finds the
// same reason. Bullets have no top level, so for them the answer is the coins.
void MiniGameManager::SayWhyNoLevelUp() {
  if (selectSkill >= 0 && selectSkill < 3 && this->*kSkillRows[static_cast<size_t>(selectSkill)].level >= l::kMaxLevel) {
    SayLaundryWhy(l::kMaxLevelReached);
  } else {
    SayLaundryWhy(l::kNeedCoins);
  }
}

// The bird.

void MiniGameManager::BirdMoveStart() {
  if (!launderetteGameStartBool) return;
  if (services().random->Range(0, 101) <= l::kBirdChance) StartBirdFlight();
}

void MiniGameManager::StartBirdFlight() {
  if (!launderetteGameStartBool || bird.activeSelf()) return;  // one bird at a time
  // Started by name because BirdDieCorutine and EndBirdFlight stop it by that same string; the
  // spellings must stay equal.
  StartCoroutine("BirdMoveCorutine");
}

platform::Routine MiniGameManager::BirdMoveCorutine() {
  std::vector<platform::Vec3> wayPoints;
  for (const platform::GameObject& marker : birdWayPoint) wayPoints.push_back(marker.position());
  // The last flight may have left the bird turned by 180 degrees, or with the hit picture, so both
  // are reset before it is shown.
  bird.SetSprite("Laundry/Bird");
  bird.SetLocalEulerAngles({0, 0, 0});
  bird.SetPosition(wayPoints.front());
  bird.SetActive(true);
  const platform::GameObject b = bird;
  // The tween takes its own copies of the bird and the points, so it doesn't depend on this
  // coroutine's locals once that is stopped. Its 5 seconds equal the two waits of 2.5 below.
  birdPath_ = services().tweens->DOVirtual(5, [b, wayPoints](float u) { b.SetPosition(PathAt(wayPoints, u)); });
  co_await platform::Wait(2.5f);
  services().tweens->DOLocalRotate(bird, {0, 180, 0}, 1.5f);
  co_await platform::Wait(2.5f);
  // From here until the flag drops, BirdGunShot refuses to fire, so a shot can't stop the
  // coroutine halfway through a dropping.
  ddongDieBool = true;
  int shown = 0;
  for (int i = 0; i < l::kPiles; ++i) shown += PileShown(i) ? 1 : 0;
  // The draw is tried as a pile number first, and if that pile is not shown, the scan below takes
  // the lowest one that is. With piles 3 and 6 shown, a draw of 0 finds pile 0 empty and settles
  // on 3.
  const int drawn = services().random->Range(0, shown);
  // The path and the turn must end before the dive to the pile, or two tweens would move the bird
  // at once.
  birdPath_.Kill();
  services().tweens->Kill(bird);
  int target = PileShown(drawn) ? drawn : -1;
  for (int i = 0; target < 0 && i < l::kPiles; ++i)
    if (PileShown(i)) target = i;
  // With no pile left to hit, the bird leaves and the slingshot flag is lowered again, since the
  // lines at the end are not reached.
  if (target < 0) {
    bird.SetActive(false);
    ddongDieBool = false;
    co_return;
  }
  const size_t p = static_cast<size_t>(target);
  // The grid holds local positions, unlike the flight path, which is in world positions.
  services().tweens->DOLocalMove(bird, {l::kBirdGrid[p].x, l::kBirdGrid[p].y, 0}, 0.2f);
  birdDdong[p].SetActive(true);
  SetFlag(birdDdong[p], "ddong Move", true);
  co_await platform::Wait(1);
  birdDdong[p].SetActive(false);
  SetFlag(birdDdong[p], "ddong Move", false);
  bird.SetActive(false);
  ddongDieBool = false;
  // The pile may have been cleared or the round ended during the second's wait, so both are
  // checked again before a loss is counted.
  if (launderetteGameStartBool && PileShown(target)) LosePile(target, false, "dieCorutine_1");
}

void MiniGameManager::BirdGunShot() {
  if (churu <= 0) return SayLaundryWhy(l::kNoBullets);
  if (ddongDieBool) return SayLaundryWhy(l::kTooLate);
  churu -= 1;
  services().sound->PostEvent("Click");
  StartCoroutine("BirdDieCorutine");
  LaunderUiRefresh();
}

platform::Routine MiniGameManager::BirdDieCorutine() {
  // Noted first, so that the hit picture and the fall are used only for a bird that was on show
  // when the shot was fired.
  const bool hit = bird.activeSelf();
  birdPath_.Kill();
  services().tweens->Kill(bird);
  SetFlag(bird, "bird Die", true);
  // Without this the flight coroutine would wake from its wait and go on to the dropping while the
  // bird falls.
  StopCoroutine("BirdMoveCorutine");
  if (hit) {
    bird.SetSprite("Laundry/BirdHit");
    // The fall is measured from where the bird was hit: from a local y of 300 it ends at -100
    // after two seconds.
    services().tweens->DOLocalMoveY(bird, bird.localPosition().y - 400, 2);
  }
  // Lasts as long as the fall. The bird stays active meanwhile, which keeps StartBirdFlight from
  // sending another one.
  co_await platform::Wait(2);
  SetFlag(bird, "bird Die", false);
  bird.SetActive(false);
}

// The round is over: a bird still flying leaves at once, its dropping with it.
void MiniGameManager::EndBirdFlight() {
  StopCoroutine("BirdMoveCorutine");
  birdPath_.Kill();
  services().tweens->Kill(bird);
  bird.SetActive(false);
  // The stopped coroutine can't tidy up after itself, and its target was a local, so the droppings
  // of all piles are cleared. A ddongDieBool left true would make the slingshot too late in the
  // next round as well.
  for (const platform::GameObject& d : birdDdong) {
    d.SetActive(false);
    SetFlag(d, "ddong Move", false);
  }
  ddongDieBool = false;
}

// The magic show and the box.

platform::Routine MiniGameManager::MagicShowCorutine(int tier) {
  const size_t k = static_cast<size_t>(std::clamp(tier, 0, t::kTiers - 1));
  co_await platform::Wait(0.1f);
  // The skill buttons stay dead from here through the opening of the box; RewardMove turns them on
  // again when the prize has been paid.
  for (const platform::GameObject& b : mapSkillBtn) b.SetInteractable(false);
  magicFadeBlack.SetActive(true);
  magicRewardImg.SetActive(true);
  magicRewardImg.SetSprite(l::kMagicEndSprite[0]);
  if (platform::Animator* a = magicRewardImg.GetAnimator()) {
    a->controller = "Magic";
    a->SetBool("Show", true);
  }
  services().sound->PostEvent("Reward");
  services().tweens->DOShakeScale(magicRewardImg, 3.5f, 0.2f, 6);
  // Matches the length of the shake, so the box appears as the shaking ends.
  co_await platform::Wait(3.5f);
  magicRewardBox[k].SetSprite(t::ClosedBoxSprite(static_cast<int>(k)));
  magicRewardBox[k].SetActive(true);
  // RewardBoxSelect switches the box off when it is tapped, so a tier shown a second time has to
  // be made tappable again.
  magicRewardBox[k].SetInteractable(true);
  if (platform::Animator* a = magicRewardImg.GetAnimator()) {
    a->SetBool("Show", false);
    a->controller.clear();
  }
  magicRewardImg.SetSprite(l::kMagicEndSprite[1]);
  if (platform::Animator* a = magicRewardBox[k].GetAnimator()) a->controller = "Box" + std::to_string(k);
  co_await platform::Wait(0.2f);
}

void MiniGameManager::RewardBoxSelect(int BoxIndex) {
  // Only the box on show opens, once.
  if (BoxIndex != boxTier_ || boxOpening_ || !magicRewardBox[static_cast<size_t>(BoxIndex)].activeSelf()) return;
  // Holds off further taps while the prize is under way; GrantBox lowers it.
  boxOpening_ = true;
  magicRewardBox[static_cast<size_t>(BoxIndex)].SetInteractable(false);
  platform::Random& random = *services().random;
  // The prizes are fixed before the animation starts, so the amount shown and the amount paid are
  // the same. Each slot gets one, and the coroutines that follow use the slot that BoxSlot gives
  // for the tier.
  for (size_t s = 0; s < t::kBoxes; ++s) {
    const t::Reward prize = t::DrawReward(t::Game::Mole, BoxIndex, random);
    rewardKind[s] = prize.kind;
    rewardCnt[s] = prize.count;
  }
  StartCoroutine("RewardImgOpenMove", BoxIndex);
}

platform::Routine MiniGameManager::RewardImgOpenMove(int tier) {
  const size_t k = static_cast<size_t>(tier);
  const size_t s = static_cast<size_t>(l::BoxSlot(tier));
  services().tweens->DOShakePosition(magicRewardBox[k], 1, 25, 10, 90, true);
  co_await platform::Wait(1);
  magicRewardBox[k].SetSprite(t::OpenBoxSprite(tier));
  co_await platform::Wait(0.2f);
  rewardImg[s].SetActive(true);
  rewardTxt[s].SetText("+ " + platform::FormatN0(rewardCnt[s]));
  // The kind is clamped just as in RewardMove, so the picture matches what is paid.
  rewardImg[s].SetSprite(t::kRewardSprite[static_cast<size_t>(std::clamp(rewardKind[s], 0, t::kRewardKinds - 1))]);
  SetFlag(magicRewardBox[k], "Box Open", true);
  services().tweens->DOLocalMove(rewardImg[s], {0, 110, 0}, 0.8f);
  co_await platform::Wait(0.8f);
  magicFadeBlack.SetActive(false);
  StartCoroutine("RewardMove", tier);
}

platform::Routine MiniGameManager::RewardMove(int tier) {
  const size_t k = static_cast<size_t>(tier);
  const size_t s = static_cast<size_t>(l::BoxSlot(tier));
  const int kind = std::clamp(rewardKind[s], 0, t::kRewardKinds - 1);
  // The prize flies over the window's own counters to the one it adds to (the top bar is under the window).
  const platform::GameObject box = rewardImg[s].parent();
  if (prizeCounterSet.IsValid()) {
    // A hide still pending from an earlier prize would take the counters away in mid-flight.
    StopCoroutine("PrizeCountersHide");
    // Written before the grant, so the counters show the old balance during the flight; the second
    // call after GrantBox shows the new one.
    WritePrizeCounters();
    prizeCounterSet.SetActive(true);
    prizeCounterSet.SetAsLastSibling();
    rewardImg[s].SetParent(prizeFlights, true);
  }
  services().tweens->DOMove(rewardImg[s], resourcePosition[static_cast<size_t>(kind)].position(), 1);
  co_await platform::Wait(1);
  rewardImg[s].SetActive(false);
  // Back under its box, because the local positions of this and the next opening are measured from
  // there.
  rewardImg[s].SetParent(box, true);
  services().sound->PostEvent("MoneyGet");
  GrantBox(kind, rewardCnt[s]);
  if (prizeCounterSet.IsValid()) {
    WritePrizeCounters();
    StartCoroutine("PrizeCountersHide");
  }
  // The picture is already hidden: this returns it to its resting height of 38, from which the
  // next opening lifts it to 110.
  services().tweens->DOLocalMove(rewardImg[s], {0, 38, 0}, 0.3f);
  SetFlag(magicRewardBox[k], "Box Open", false);
  if (platform::Animator* a = magicRewardBox[k].GetAnimator()) a->controller.clear();
  magicRewardImg.SetSprite(l::kMagicEndSprite[0]);
  magicRewardImg.SetActive(false);
  magicRewardBox[k].SetActive(false);
  for (const platform::GameObject& b : mapSkillBtn) b.SetInteractable(true);
}

void MiniGameManager::WritePrizeCounters() {
  const GameManager& gm = *scene().gameManager;
  prizeMoneyTxt.SetText(platform::FormatN0(gm.Money()));
  prizeCashTxt.SetText(platform::FormatN0(gm.CashMoney()));
}

// The counters stay a moment after the prize lands, so the player sees it counted.
platform::Routine MiniGameManager::PrizeCountersHide() {
  co_await platform::Wait(kPrizeCountersSeconds);
  prizeCounterSet.SetActive(false);
}

// The box counts as handed out once its prize is paid: a box lost to a restart is offered again.
void MiniGameManager::GrantBox(int kind, int amount) {
  ArcadeGameManager::GrantReward(scene(), kind, amount);
  if (boxRound_ >= 0 && boxRound_ < static_cast<int>(rewardBoxBool.size()))
    rewardBoxBool[static_cast<size_t>(boxRound_)] = true;
  // Cleared only after the round has been marked above. With boxTier_ at -1, MagicShowRunning
  // turns false and OfferLostBox may offer the next box.
  boxRound_ = -1;
  boxTier_ = -1;
  boxOpening_ = false;
}

void MiniGameManager::OfferLostBox() {
  if (boxTier_ >= 0) return;
  for (size_t r = 0; r < l::kRounds; ++r) {
    // A box is owed for three stars without a paid prize, and each call offers just the lowest
    // such round. If rounds 2 and 5 are owed, 2 comes now and 5 on a call after its prize is paid.
    // Both lists must already hold an entry for every round.
    if (rewardLaunderStars[r] >= 3 && !rewardBoxBool[r]) {
      boxRound_ = static_cast<int>(r);
      // Set before the show starts, so MagicShowRunning is true from its first wait and
      // RewardBoxSelect knows which box may be tapped.
      boxTier_ = l::kRoundTable[r].boxTier;
      StartCoroutine("MagicShowCorutine", boxTier_);
      return;
    }
  }
}

}  // namespace game
