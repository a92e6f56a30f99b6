#include "frame/GameManager.h"

#include <algorithm>
#include <cmath>
#include <array>

#include "frame/DataManager.h"
#include "frame/TimeServer.h"
#include "frame/UIManager.h"
#include "frame/shell_tables.h"
#include "missions/MissionManager.h"
#include "platform/format.h"
#include "platform/kv_store.h"
#include "platform/localization.h"
#include "platform/phone.h"
#include "platform/sound.h"
#include "platform/tween.h"
#include "scene/progress.h"

namespace game {

namespace {

constexpr const char* kMoneyKey = "Money";
constexpr const char* kCashMoneyKey = "CashMoney";
constexpr const char* kPopularityKey = "Popularity";
constexpr const char* kMoneyPerSecKey = "MoneyPerSec";
constexpr const char* kMoneyPerSecMaxKey = "MoneyPerSecMax";
constexpr const char* kAutoMoneyKey = "AutoMoney";
constexpr const char* kTimeKey = "Time";
// The device clock at the last-play stamp: the second measure of the time away.
constexpr const char* kDeviceTimeKey = "DeviceTime";
// How far the time server and the device clock may differ before one of them is taken as wrong.
constexpr double kClockTrustSeconds = 86400.0;

constexpr float kLabelRefreshSeconds = 0.2f;
constexpr float kStampSeconds = 5.0f;
constexpr float kTipJarCycleSeconds = 60.0f;
constexpr float kCoinGapSeconds = 0.2f;
constexpr float kCoinPauseSeconds = 1.0f;

// The story quest whose first sub-goal counts the tips collected (part two of story cat 3).

// Where the coins rest inside the coin box, by child; later children share the last place.
constexpr std::array<platform::Vec3, 10> kCoinRestPositions = {{
    {-13, 3, 0}, {-62, 3, 0}, {-13, 45, 0}, {47, 3, 0}, {-13, -43, 0},
    {12, -22, 0}, {40, -43, 0}, {-52, -28, 0}, {36, 34, 0}, {-60, -42, 0},
}};

const std::array<std::string, 5> kTipJarEmpty = {"팁 통이 아직 비어 있어요. 손님이 책을 읽으면 조금씩 모여요.",
                                                 "The tip jar is empty for now: tips drop in while guests read.",
                                                 "チップ入れはまだ空っぽです。お客さんが本を読むと少しずつたまります。",
                                                 "小费罐还是空的，客人看书时会慢慢攒起来。", "小費罐還是空的，客人看書時會慢慢攢起來。"};
const std::array<std::string, 5> kTipLabelPrefix = {"팁: ", "Tip: ", "チップ: ", "小费: ", "小費: "};
const std::array<std::string, 5> kReceiveSuffix = {" 받기", " Receive", " 受ける", " 收取", " 收取"};

}  // namespace

GameManager::GameManager(platform::Scheduler* scheduler) : Manager(scheduler) {
  RegisterMethod("UpdateLastPlayDate", [this] { UpdateLastPlayDate(); });
}

// ---- Money model ----

int64_t GameManager::Money() const {
  if (!services().store->HasKey(kMoneyKey)) return 0;
  return platform::ParseInt64(services().store->GetString(kMoneyKey)).value_or(0);
}

void GameManager::SetMoney(int64_t value) {
  services().store->SetString(kMoneyKey, platform::ToText(value));
  // What was paid for is kept with the payment.
  scene().dataManager->KeepRecordWithNextCommit();
}

int32_t GameManager::CashMoney() const { return services().store->GetInt(kCashMoneyKey); }
void GameManager::SetCashMoney(int32_t value) {
  services().store->SetInt(kCashMoneyKey, value);
  scene().dataManager->KeepRecordWithNextCommit();
}

void GameManager::EarnMoney(int64_t amount) {
  if (amount <= 0) return;
  SetMoney(platform::SaturatingAdd(Money(), amount));
}

bool GameManager::SpendMoney(int64_t price) {
  if (price < 0 || Money() < price) return false;
  SetMoney(Money() - price);
  return true;
}

void GameManager::EarnCashMoney(int64_t amount) {
  if (amount <= 0) return;
  SetCashMoney(platform::SaturateToInt32(int64_t{CashMoney()} + amount));
}

bool GameManager::SpendCashMoney(int64_t price) {
  if (price < 0 || CashMoney() < price) return false;
  SetCashMoney(static_cast<int32_t>(CashMoney() - price));
  return true;
}

int32_t GameManager::Popularity() const { return services().store->GetInt(kPopularityKey); }
void GameManager::SetPopularity(int32_t value) {
  services().store->SetInt(kPopularityKey, value);
}

int32_t GameManager::MoneyPerSec() const { return services().store->GetInt(kMoneyPerSecKey); }
void GameManager::SetMoneyPerSec(int32_t value) {
  services().store->SetInt(kMoneyPerSecKey, value);
}

int32_t GameManager::MoneyPerSecMax() const { return services().store->GetInt(kMoneyPerSecMaxKey); }
void GameManager::SetMoneyPerSecMax(int32_t value) {
  services().store->SetInt(kMoneyPerSecMaxKey, value);
}

int32_t GameManager::autoMoney() const { return services().store->GetInt(kAutoMoneyKey); }
void GameManager::SetAutoMoney(int32_t value) {
  services().store->SetInt(kAutoMoneyKey, value);
}

// ---- Last-play stamp ----

void GameManager::UpdateLastPlayDate() {
  const platform::DateTime now = scene().timeServer->ServerTime();
  const platform::DateTime deviceNow = services().deviceClock->NowLocal(*services().zone);
  platform::DateTime stamp = now;
  if (services().store->HasKey(kTimeKey)) {
    const platform::DateTime last = GetLastPlayDate();
    // Never back: a clock answering in the past would pay that span again at the next start. A later
    // stamp gives way only when it came from a clock more than a day ahead that both clocks now deny.
    if (last > now && !AheadFromAWrongClock(last)) stamp = last;
  }
  services().store->SetString(kTimeKey, platform::ToText(stamp.ToBinary(*services().zone)));
  services().store->SetString(kDeviceTimeKey, platform::ToText(deviceNow.ToBinary(*services().zone)));
}

bool GameManager::AheadFromAWrongClock(const platform::DateTime& stored) const {
  const platform::DateTime now = scene().timeServer->ServerTime();
  const platform::DateTime deviceNow = services().deviceClock->NowLocal(*services().zone);
  return scene().timeServer->TimeFromNetwork() && platform::DateTime::SecondsBetween(now, stored) > kClockTrustSeconds &&
         std::fabs(platform::DateTime::SecondsBetween(deviceNow, now)) <= kClockTrustSeconds;
}

platform::DateTime GameManager::GetLastPlayDate() const {
  const platform::DateTime now = scene().timeServer->ServerTime();
  if (!services().store->HasKey(kTimeKey)) return now;
  const auto binary = platform::ParseInt64(services().store->GetString(kTimeKey));
  if (!binary) return now;  // only our own setter writes the key; a damaged stamp counts as no stamp
  return platform::DateTime::FromBinary(*binary, *services().zone).value_or(now);
}

int32_t GameManager::timeAfterLastPlay() const {
  const platform::DateTime now = scene().timeServer->ServerTime();
  double away = platform::DateTime::SecondsBetween(GetLastPlayDate(), now);
  // With a time server's answer there are two measures: the smaller counts, so one wrong clock
  // (an answer of 2100, a device set ahead) never pays on its own.
  if (scene().timeServer->TimeFromNetwork() && services().store->HasKey(kDeviceTimeKey)) {
    const auto binary = platform::ParseInt64(services().store->GetString(kDeviceTimeKey));
    const auto deviceStamp = binary ? platform::DateTime::FromBinary(*binary, *services().zone) : std::nullopt;
    if (deviceStamp) {
      const platform::DateTime deviceNow = services().deviceClock->NowLocal(*services().zone);
      away = std::min(away, platform::DateTime::SecondsBetween(*deviceStamp, deviceNow));
    }
  }
  return std::max(platform::TruncateToInt32(away), 0);
}

// ---- Lifecycle ----

void GameManager::Start() {
  if (GetScheduler()) GetScheduler()->Clock().targetFrameRate = 60;
  AutoMoneyCheck();
  // The first stamp waits for every room's start step (the scene writes it), so each catch-up reads the
  // whole time away.
  InvokeRepeating("UpdateLastPlayDate", kStampSeconds, kStampSeconds);
  StartCoroutine(MoneyTxtCorutine());
  StartCoroutine(AutoMoneyCorutine());
}

void GameManager::OnApplicationPause(bool pauseStatus) {
  if (pauseStatus) {
    scene().missionManager->DayMission24Check();
    pauseBool = true;
    UpdateLastPlayDate();
    scene().dataManager->SaveDataToJson();
    return;
  }
  // Every room catches up on the time away, the tip jar first (this manager comes first in the scene).
  scene().CatchUpResume(timeAfterLastPlay());
  // Long away after a real pause: start afresh; the pause saved already.
  if (timeAfterLastPlay() >= kRelaunchAfterSeconds && pauseBool) RelaunchApp();
  pauseBool = false;
}

void GameManager::OnResumeCatchUp(int32_t /*secondsAway*/) { AutoMoneyCheck(); }

// The quit's save follows every room's quit step (the scene makes it), so the file holds them too.
void GameManager::OnApplicationQuit() { UpdateLastPlayDate(); }

void GameManager::RelaunchApp() {
  // The new copy of the game starts from what this one saved.
  scene().dataManager->WaitUntilKept();
  services().phone->Relaunch();
}

// ---- Tip jar ----

int32_t GameManager::TipJarCap() const {
  const int32_t max = MoneyPerSecMax();
  if (scene().TipJarCapRaised()) return platform::TruncateToInt32(1.3 * max);
  return max;
}

void GameManager::AutoMoneyCheck() {
  if (autoMoney() < 0) SetAutoMoney(0);
  if (scene().TipJarHeld()) autoMoneyTipBtn.SetActive(true);
  const int64_t income = int64_t{MoneyPerSec()} * timeAfterLastPlay() / 60;
  // With the cafe's tip ability the jar keeps the same raised cap as the minute cycle.
  const int32_t cap = TipJarCap();
  if (income > cap) {
    SetAutoMoney(cap);
  } else {
    SetAutoMoney(platform::SaturateToInt32(int64_t{autoMoney()} + income));
  }
  if (autoMoney() > cap) SetAutoMoney(cap);
}

platform::Routine GameManager::AutoMoneyCorutine() {
  while (true) {
    co_await platform::Wait(kTipJarCycleSeconds);
    const int32_t cap = TipJarCap();
    if (autoMoney() < cap) {
      services().tweens->DOShakeScale(autoMoneyTipBtn, 1.0f, 1.0f, 10, 90.0f, true);
      // May pass the cap by one income; the next cycle sets it back.
      SetAutoMoney(platform::SaturateToInt32(int64_t{autoMoney()} + MoneyPerSec()));
    } else {
      SetAutoMoney(cap);
    }
  }
}

platform::Routine GameManager::MoneyTxtCorutine() {
  while (true) {
    WriteMoneyTexts();
    co_await platform::Wait(kLabelRefreshSeconds);
  }
}

void GameManager::WriteMoneyTexts() {
  // The counters are written only by this refresh: they are written again when what they show changed.
  const MoneyLabels now{true, Money(), Popularity(), CashMoney(), autoMoney(), services().localization->CurrentIndex()};
  if (!(moneyLabels_ == now)) {
    moneyLabels_ = now;
    moneyTxt.SetText(platform::FormatN0(now.money));
    popularityTxt.SetText(platform::FormatN0(now.popularity));
    cashMoneyTxt.SetText(platform::FormatN0(now.cash));
    flatBirdCashMoneyTxt.SetText(platform::FormatN0(now.cash));
    if (const std::string* prefix = services().localization->Pick(kTipLabelPrefix))
      autoMoneyTxt.SetText(*prefix + platform::FormatN0(now.tips));
  }
  // The open tip window offers what the jar holds now: that is what its button pays.
  if (autoMoneySet.activeSelf()) {
    if (const std::string* suffix = services().localization->Pick(kReceiveSuffix))
      autoMoneyUITxt.SetText(platform::FormatN0(autoMoney()) + *suffix);
  }
}

void GameManager::AutoMoneyUICall() {
  if (autoMoney() <= 0) return scene().uIManager->SayWhy(kTipJarEmpty);
  services().sound->PostEvent("Click");
  scene().Advert(AdvertAsk::BannerShown);
  scene().fadeBlack.SetActive(true);
  autoMoneySet.SetActive(true);
  if (const std::string* suffix = services().localization->Pick(kReceiveSuffix))
    autoMoneyUITxt.SetText(platform::FormatN0(autoMoney()) + *suffix);
}

void GameManager::AutoMoneyUIExit() {
  scene().Advert(AdvertAsk::BannerHidden);
  autoMoneySet.SetActive(false);
  scene().fadeBlack.SetActive(false);
}

void GameManager::AutoMoneyGet(const std::string& type) {
  services().sound->PostEvent("CatTwo");
  autoMoneyType = type;
  StartCoroutine(AutoMoneyMoveCorutine());
  AutoMoneyUIExit();
}

platform::Routine GameManager::AutoMoneyMoveCorutine() {
  // The jar empties at once; a collect during the flight finds it empty.
  const int32_t payout = autoMoney();
  SetAutoMoney(0);
  // This flight pays in the mode it was collected in, even if another collect starts meanwhile.
  const bool doubled = autoMoneyType == "Ad";
  autoMoneyMoveBox.SetActive(true);
  const int coins = autoMoneyMoveBox.childCount();
  for (int i = 0; i < coins; ++i) {
    const platform::GameObject coin = autoMoneyMoveBox.GetChild(i);
    coin.SetActive(true);
    services().tweens->DOLocalJump(coin, coin.localPosition(), 150.0f, 1, 0.8f);
    co_await platform::Wait(kCoinGapSeconds);
  }
  co_await platform::Wait(kCoinPauseSeconds);
  const platform::Vec3 target = moneyTxt.position();
  for (int i = 0; i < autoMoneyMoveBox.childCount(); ++i) {
    services().tweens->DOMove(autoMoneyMoveBox.GetChild(i), target, 1.0f);
  }
  co_await platform::Wait(kCoinPauseSeconds);

  services().sound->PostEvent("MoneyGet");
  const int64_t amount = doubled ? int64_t{payout} * 2 : int64_t{payout};
  scene().Report({Happened::TipsTaken, kAnyOne, kAnyOne, amount});
  EarnMoney(amount);
  MoneySetInitPosition();
}

void GameManager::MoneySetInitPosition() {
  const int coins = autoMoneyMoveBox.childCount();
  for (int i = 0; i < coins; ++i) autoMoneyMoveBox.GetChild(i).SetActive(false);
  for (int i = 0; i < coins; ++i) {
    const platform::GameObject coin = autoMoneyMoveBox.GetChild(i);
    const size_t place = std::min<size_t>(static_cast<size_t>(i), kCoinRestPositions.size() - 1);
    coin.SetLocalPosition(kCoinRestPositions[place]);
  }
  autoMoneyMoveBox.SetActive(false);
}

// ---- Coupon ----

void GameManager::TypeCoupon(const std::string& typed, bool backspace) {
  std::string field = cuponTxt.text();
  if (backspace && !field.empty()) field.pop_back();
  for (char c : typed)
    if (c >= '0' && c <= '9' && field.size() < kCouponFieldLength) field += c;
  if (field != cuponTxt.text()) cuponTxt.SetText(field);
}

void GameManager::CouPonInput() {
  const std::string typed = cuponTxt.text();
  if (typed != couponCode) {
    // The refusal says why: nothing typed, or a code that does not match.
    const auto& line = shell_tables::ShellText(typed.empty() ? "couponEmpty" : "couponWrong");
    const std::string* text = services().localization->Pick(line);
    warningTxt.SetText(text ? *text : line[1]);
    warningTxt.SetActive(true);
    return;
  }
  warningTxt.SetActive(false);
  services().sound->PostEvent("MoneyGet");
  EarnMoney(kCouponReward);
  // The window goes with its dim, which would otherwise stay over the cafe and take every tap.
  noticeSet.SetActive(false);
  if (UIManager* ui = scene().uIManager) {
    ui->noticeSetFadeBlack.SetActive(false);
    ui->AfterNotice();
  }
}

// A tap on the shared dim closes this room's windows.
void GameManager::OnDimTapped() {
  AutoMoneyUIExit();
}


// The money model and the last-play stamp.
std::span<const char* const> GameManager::NewGameKeys() const {
  static constexpr const char* kKeys[] = {kMoneyKey,          kCashMoneyKey, kPopularityKey, kMoneyPerSecKey,
                                          kMoneyPerSecMaxKey, kAutoMoneyKey, kTimeKey};
  return kKeys;
}

}  // namespace game
