#pragma once
#include <span>
// The game's economy and the game scene's frame-level life: money, fish cans, popularity and the tip
// jar, all kept in the key-value store with no copy in memory; the last-play stamp on the network
// clock and the time away; the start sequence, the tip jar's refills, window and coin flight, and the
// pause, resume and quit handling.
#include <cstdint>
#include <string>

#include "scene/Manager.h"
#include "platform/datetime.h"
#include "platform/object.h"
#include "platform/scheduler.h"

namespace platform {
class KeyValueStore;
class Localization;
class PhoneServices;
class Sound;
class Tweens;
}  // namespace platform

namespace game {

class GameManager : public Manager {
 public:
  std::span<const char* const> NewGameKeys() const override;
  explicit GameManager(platform::Scheduler* scheduler = nullptr);
  // The top bar's counts and the tip jar's line, written now (the routine repeats it; a language switch too).
  void WriteMoneyTexts();
  void OnLanguageChanged() override { WriteMoneyTexts(); }

  // Money model: every read goes to the store, every write goes there at once. Setters store any
  // value unchecked; callers that spend check the balance first.
  int64_t Money() const;
  void SetMoney(int64_t value);
  int32_t CashMoney() const;
  void SetCashMoney(int32_t value);
  // The one way to earn and spend money and fish cans: an earn saturates, a spend pays only what the
  // balance covers and says whether it paid.
  void EarnMoney(int64_t amount);
  bool SpendMoney(int64_t price);
  void EarnCashMoney(int64_t amount);
  bool SpendCashMoney(int64_t price);
  int32_t Popularity() const;
  void SetPopularity(int32_t value);
  int32_t MoneyPerSec() const;  // tip-jar income per minute
  void SetMoneyPerSec(int32_t value);
  int32_t MoneyPerSecMax() const;  // tip-jar cap
  void SetMoneyPerSecMax(int32_t value);
  int32_t autoMoney() const;  // what is in the tip jar
  void SetAutoMoney(int32_t value);

  // Last-play stamp ("Time"): the network time as its 64-bit binary date text.
  void UpdateLastPlayDate();
  // The stamp, or the network time now when there is none.
  platform::DateTime GetLastPlayDate() const;
  // A stored moment later than now came from a wrong clock: it is more than a day ahead of a network
  // answer that the device clock agrees with. Such a moment gives way to now; any other later one stands.
  bool AheadFromAWrongClock(const platform::DateTime& stored) const;
  // Whole seconds from the stamp to the network time now, cut toward zero, saturated to 32 bits.
  // A stamp later than now (a clock set back, a headless run's fast clock) counts as no time away:
  // every catch-up reads this, and none may run backwards.
  int32_t timeAfterLastPlay() const;

  // Engine hooks. The scene runs Start only once the network time is known.
  void Start() override;
  std::span<const WindowRow> Windows() const override;
  void OnApplicationPause(bool pauseStatus) override;  // true: to the background; false: back again
  void OnResumeCatchUp(int32_t secondsAway) override;
  void OnDimTapped() override;
  void OnApplicationQuit() override;

  // Tip jar.
  void AutoMoneyCheck();  // the fill for the time away
  void AutoMoneyUICall();
  void AutoMoneyUIExit();
  void AutoMoneyGet(const std::string& type);
  platform::Routine AutoMoneyMoveCorutine();
  void MoneySetInitPosition();

  // The notice window's coupon field.
  void CouPonInput();
  // Keys typed while the notice shows go into the coupon field: digits (up to the code's length), and
  // backspace takes the last one off.
  void TypeCoupon(const std::string& typed, bool backspace);
  static constexpr size_t kCouponFieldLength = 8;



  // Screen objects, set with the scene.
  platform::GameObject moneyTxt;
  // The "+N" a reward shows beside the money, cash and bag counters of the top bar.
  std::array<platform::GameObject, 3> resourcePlusTxt;
  platform::GameObject popularityTxt;
  platform::GameObject cashMoneyTxt;
  platform::GameObject flatBirdCashMoneyTxt;  // the submarine game's cash label
  platform::GameObject autoMoneyTxt;          // tip label beside the tip-jar button
  platform::GameObject autoMoneyTipBtn;
  platform::GameObject autoMoneySet;          // tip-jar window
  platform::GameObject autoMoneyUITxt;        // its amount label
  platform::GameObject autoMoneyMoveBox;      // the coins of the collect flight are its children
  platform::GameObject cuponTxt;
  platform::GameObject warningTxt;
  platform::GameObject noticeSet;

  std::string autoMoneyType;  // mode of the last collect; "Ad" doubles the payout
  bool pauseBool = false;     // a pause came since the last resume
  // A setting (--coupon-code); never written to a log.
  static constexpr const char* kDefaultCouponCode = "48259173";
  std::string couponCode = kDefaultCouponCode;

  static constexpr int32_t kCouponReward = 150'000;
  static constexpr int32_t kRelaunchAfterSeconds = 2'700;

 private:
  platform::Routine MoneyTxtCorutine();
  platform::Routine AutoMoneyCorutine();
  // The cap the jar may grow to: 1.3 times the cap with the cafe's tip ability.
  int32_t TipJarCap() const;
  void RelaunchApp();
  // What the money counters were last written from.
  struct MoneyLabels {
    bool known = false;
    int64_t money = 0;
    int32_t popularity = 0;
    int32_t cash = 0;
    int32_t tips = 0;
    int language = -1;
    bool operator==(const MoneyLabels&) const = default;
  };
  MoneyLabels moneyLabels_;
};

}  // namespace game
