// The fishing game played on the harness: hearts, rounds caught and lost, coins, the reward boxes and the
// skill shop.
#include <gtest/gtest.h>

#include <string>

#include "frame/GameManager.h"
#include "frame/UIManager.h"
#include "harness/GameHarness.h"
#include "minigames/MiniGameManager.h"
#include "minigames/arcade_tables.h"
#include "minigames/FishGameManager.h"
#include "minigames/fishing_tables.h"
#include "missions/QuestManager.h"
#include "platform/kv_store.h"
#include "platform/localization.h"
#include "platform/render/render.h"
#include "shop/DayCheckManager.h"

namespace game {
namespace {

namespace f = fishing_tables;

// A played game with the fishing window open.
struct Pond {
  Pond() : h([] {
    GameHarness::Options o = GameHarness::PastTheTutorial(/*checkedInToday=*/true);
    o.start = false;
    return o;
  }()) {
    h.Boot();
    h.scene->uIManager->NoticeSetUIExit();
    fish().FishGameUICall();
  }
  FishGameManager& fish() { return *h.scene->fishGameManager; }
  float Gauge() { return fish().fishSlider.GetSlider()->value(); }
  // Starts a game and waits out the banner and the ready countdown: the pull button is up.
  void StartGame() {
    ASSERT_TRUE(h.Tap("FishGameStartBtn"));
    WaitForPull();
  }
  void WaitForPull() {
    for (int i = 0; i < 600 && !fish().fishingBtn.activeSelf(); ++i) h.Frames(1);
    ASSERT_TRUE(fish().fishingBtn.activeSelf());
  }
  // Pulls until the round is won; returns the pulls it took.
  int Catch() {
    const int round = fish().gameRound;
    int pulls = 0;
    while (fish().gameRound == round && pulls < 200) {
      if (!h.Tap("FishingBtn")) break;
      ++pulls;
    }
    return pulls;
  }
  GameHarness h;
};

TEST(Fishing, ARoundIsCaughtThenTheClockEndsTheGameWithCoinsAndBoxes) {
  Pond p;
  FishGameManager& m = p.fish();
  EXPECT_TRUE(m.fishGameBackGround.activeSelf());
  EXPECT_TRUE(m.fishingGameBool);
  EXPECT_EQ(m.fishGameHeart, 2);
  const int coins = m.fishGameCoin;
  p.StartGame();
  EXPECT_EQ(m.fishGameHeart, 1);
  EXPECT_LE(m.fishTime, 30.0f);
  EXPECT_GT(m.fishTime, 29.0f);
  // Bare pulls add 1 each: the first fish wants 10 of them.
  EXPECT_EQ(p.Catch(), f::kRoundTable[0].need);
  EXPECT_EQ(m.gameRound, 1);
  EXPECT_FALSE(m.fishingBtn.activeSelf());
  // The next round starts by itself and takes no heart, with a full clock again.
  p.WaitForPull();
  EXPECT_EQ(m.fishGameHeart, 1);
  EXPECT_GT(m.fishTime, 29.0f);
  EXPECT_FALSE(m.roundTxt.activeSelf());  // the banner has shrunk away
  // Nobody pulls: the clock runs out.
  p.h.RunFor(31);
  EXPECT_FALSE(m.Playing());
  EXPECT_EQ(m.fishGameCoin, coins + 2000);  // 1,000 and 1,000 a fish
  EXPECT_EQ(m.gameRound, 0);
  EXPECT_TRUE(m.gameRoundSet[1].activeSelf());
  EXPECT_FALSE(m.gameRoundSet[0].activeSelf());
  EXPECT_EQ(m.rewardTier, 0);
  EXPECT_FALSE(m.fishingBtn.activeSelf());

  // A box opened and collected pays into the game and returns to the start screen.
  const int64_t money = p.h.scene->gameManager->Money();
  const int64_t cash = p.h.scene->gameManager->CashMoney();
  const int kind = m.rewardKind[1];
  const int amount = m.rewardCnt[1];
  ASSERT_TRUE(p.h.Tap("FishRewardBox1"));
  EXPECT_FALSE(p.h.Tap("FishRewardBox0"));  // every box waits while one opens
  p.h.RunFor(3.1);  // shake, wait, open, rise
  ASSERT_TRUE(p.h.Tap("FishRewardGetBtn"));
  p.h.RunFor(1.1);
  if (kind == 0) {
    EXPECT_EQ(p.h.scene->gameManager->Money(), money + amount);
  } else if (kind == 1) {
    EXPECT_EQ(p.h.scene->gameManager->CashMoney(), cash + amount);
  }
  EXPECT_TRUE(m.gameRoundSet[0].activeSelf());
  EXPECT_FALSE(m.gameRoundSet[1].activeSelf());
  EXPECT_TRUE(m.fishGameStartBtn.interactable());
}

TEST(Fishing, TwoHeartsGiveTwoGamesAndTheNewDayOpensTheStartAgain) {
  Pond p;
  FishGameManager& m = p.fish();
  for (int game = 0; game < 2; ++game) {
    p.StartGame();
    p.h.RunFor(31);
    ASSERT_FALSE(m.Playing());
    m.GameUiInIt();
  }
  EXPECT_EQ(m.fishGameHeart, 0);
  m.FishGameUIExit();
  m.FishGameUICall();
  EXPECT_FALSE(m.fishGameStartBtn.interactable());
  EXPECT_TRUE(m.noHeartTxt.activeSelf());  // the reason is on screen
  EXPECT_TRUE(m.heartPlusBtn.interactable());
  m.FishGameStart();  // even called past the button, no game starts without a heart
  EXPECT_FALSE(m.Playing());
  m.fishGameHeart = 2;  // the new day
  m.FishGameUIExit();
  m.FishGameUICall();
  EXPECT_TRUE(m.fishGameStartBtn.interactable());
  EXPECT_FALSE(m.noHeartTxt.activeSelf());
}

TEST(Fishing, PullPowerAndRoundClockFollowTheSkills) {
  Pond p;
  FishGameManager& m = p.fish();
  struct Case {
    int rod, cork;
    double gain;
  };
  for (const Case& c : {Case{0, 0, 1.0}, Case{4, 4, 5.0}, Case{4, 0, 3.8}, Case{0, 4, 2.2}}) {
    m.fishingRodLevel = c.rod;
    m.fishingCorkLevel = c.cork;
    m.fishingPower = c.rod * 0.7 + c.cork * 0.3;
    EXPECT_NEAR(m.PullGain(), c.gain, 1e-9) << c.rod << "/" << c.cork;
  }
  m.fishingRodLevel = 4;
  m.fishingCorkLevel = 4;
  m.fishingTimePlusLevel = 4;
  p.StartGame();
  EXPECT_GT(m.fishTime, 49.0f);
  EXPECT_LE(m.fishTime, 50.0f);
  EXPECT_EQ(p.Catch(), 2);  // 10 wanted, 5 a pull
}

TEST(Fishing, TheInvisibleHandFillsTheGaugeButOnlyAPullLandsTheFish) {
  Pond p;
  FishGameManager& m = p.fish();
  m.fishingAttck = 1;
  p.StartGame();
  EXPECT_TRUE(m.fishingAttckBtn.activeSelf());
  EXPECT_EQ(m.fishingAttckCntTxt.text(), "1 / 3");
  ASSERT_TRUE(p.h.Tap("FishingAttckBtn"));
  EXPECT_EQ(m.fishingAttck, 0);
  EXPECT_EQ(m.fishingAttckCntTxt.text(), "0 / 3");
  EXPECT_FLOAT_EQ(p.Gauge(), 10);
  EXPECT_EQ(m.gameRound, 0);
  ASSERT_TRUE(p.h.Tap("FishingBtn"));
  EXPECT_EQ(m.gameRound, 1);
  m.FishingAttck();  // none left
  EXPECT_EQ(m.fishingAttck, 0);
}

TEST(Fishing, TheLastFishOfThePondEndsTheGameAtTheTopTier) {
  Pond p;
  FishGameManager& m = p.fish();
  m.fishingRodLevel = 4;
  m.fishingCorkLevel = 4;
  m.fishingTimePlusLevel = 4;
  const int coins = m.fishGameCoin;
  ASSERT_TRUE(p.h.Tap("FishGameStartBtn"));
  for (int round = 0; round < f::kRounds; ++round) {
    p.WaitForPull();
    ASSERT_GT(p.Catch(), 0) << round;
    ASSERT_EQ(m.gameRound, round + 1);
  }
  p.h.RunFor(2.0);  // the last fish into the net; no sixteenth round is read
  EXPECT_FALSE(m.Playing());
  EXPECT_EQ(m.fishGameCoin, coins + 1000 + 1000 * f::kRounds);
  EXPECT_EQ(m.rewardTier, 4);
  EXPECT_TRUE(m.gameRoundSet[1].activeSelf());
  EXPECT_EQ(m.fishNet.GetImage()->sprite, f::kNetSprite[6]);
  EXPECT_EQ(m.fishGameHeart, 1);
}

TEST(Fishing, NetPicturesFollowTheRoundsCleared) {
  struct Case {
    int rounds, during, after;
  };
  for (const Case& c : {Case{1, 1, 0}, Case{2, -1, -1}, Case{4, -1, -1}, Case{5, 3, 2}, Case{8, 3, 2}, Case{9, 5, 4},
                        Case{12, 5, 4}, Case{13, 7, 6}, Case{15, 7, 6}, Case{16, -1, -1}}) {
    const f::NetPictures net = f::NetFor(c.rounds);
    EXPECT_EQ(net.during, c.during) << c.rounds;
    EXPECT_EQ(net.after, c.after) << c.rounds;
  }
}

TEST(Fishing, TheShopChargesCoinsStopsAtTheTopAndSaysWhy) {
  Pond p;
  FishGameManager& m = p.fish();
  // Short of coins: the button is off, the reason shows, and a buy changes nothing.
  m.fishGameCoin = 100;
  ASSERT_TRUE(p.h.Tap("FishSkillBtn0"));
  EXPECT_EQ(m.skillNameTxt.text(), "낚시대");
  EXPECT_EQ(m.nowLevelTxt.text(), "현재 레벨 1");
  EXPECT_EQ(m.skillMoneyTxt.text(), "2,000");
  EXPECT_FALSE(m.skillLevelUpBtn.interactable());
  EXPECT_TRUE(m.skillReasonTxt.activeSelf());
  m.SkillLevelUp();
  EXPECT_EQ(m.fishingRodLevel, 0);
  EXPECT_EQ(m.fishGameCoin, 100);
  m.SkillShopUIExit();

  // Level 3 to 4: the price is paid and the page shows the top level.
  m.fishingTimePlusLevel = 3;
  m.fishGameCoin = 30000;
  ASSERT_TRUE(p.h.Tap("FishSkillBtn2"));
  EXPECT_EQ(m.skillLevelUpTxt.text(), "장비 레벨업");
  ASSERT_TRUE(p.h.Tap("FishSkillLevelUpBtn"));
  EXPECT_EQ(m.fishingTimePlusLevel, 4);
  EXPECT_EQ(m.fishGameCoin, 30000 - f::kTimePlusPrice[3]);
  EXPECT_EQ(m.nowLevelTxt.text(), "최대 레벨");
  EXPECT_EQ(m.skillLevelUpTxt.text(), "최대 레벨 ");
  EXPECT_FALSE(m.skillLevelUpBtn.interactable());
  EXPECT_EQ(m.coinTxt.text(), "6,000");
  m.SkillLevelUp();
  EXPECT_EQ(m.fishingTimePlusLevel, 4);
  m.SkillShopUIExit();

  // The invisible hand: three held at most.
  m.fishGameCoin = 5000;
  ASSERT_TRUE(p.h.Tap("FishSkillBtn3"));
  EXPECT_EQ(m.skillMoneyTxt.text(), "500");
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(p.h.Tap("FishSkillLevelUpBtn"));
  EXPECT_EQ(m.fishingAttck, 3);
  EXPECT_EQ(m.fishGameCoin, 3500);
  EXPECT_EQ(m.nowLevelTxt.text(), "보유 갯수 3");
  EXPECT_EQ(m.skillLevelUpTxt.text(), "최대 구매갯수 초과");
  EXPECT_FALSE(p.h.Tap("FishSkillLevelUpBtn"));
  m.SkillLevelUp();
  EXPECT_EQ(m.fishingAttck, 3);
}

TEST(Fishing, EveryTextHasTheFiveLanguages) {
  for (std::string_view name : {platform::kLanguageKorean, platform::kLanguageEnglish, platform::kLanguageJapanese,
                               platform::kLanguageChinese, platform::kLanguageChineseHongKong}) {
    const std::string language(name);
    EXPECT_FALSE(f::RoundLabel(3, language).empty());
    EXPECT_NE(f::Word(f::kReady, language), "");
  }
  EXPECT_EQ(f::RoundLabel(3, std::string(platform::kLanguageKorean)), "3 라운드");
  EXPECT_EQ(f::SecondsLabel(12.9f, std::string(platform::kLanguageKorean)), "12초");
  EXPECT_EQ(f::SecondsLabel(-0.2f, std::string(platform::kLanguageKorean)), "0초");
}

TEST(Fishing, TheHubUnlocksTheGameAndOpensItsWindow) {
  Pond p;
  FishGameManager& m = p.fish();
  m.FishGameUIExit();
  EXPECT_FALSE(m.fishGameBackGround.activeSelf());
  EXPECT_FALSE(m.fishingGameBool);
  GameManager& gm = *p.h.scene->gameManager;
  gm.SetPopularity(700);
  gm.SetMoney(70'000);
  p.h.scene->uIManager->MovePlace("Launderette");
  p.h.RunFor(1.2);
  ASSERT_TRUE(p.h.Tap("MiniGameLockBtn3"));
  ASSERT_TRUE(p.h.Tap("MiniGameLockOpenBtn"));
  EXPECT_EQ(gm.Money(), 5'000);
  EXPECT_TRUE(p.h.scene->miniGameManager->miniGameLockOpenBool[arcade_tables::kFishing]);
  ASSERT_TRUE(p.h.Tap("MiniGameOpenBtn3"));
  EXPECT_TRUE(m.fishGameBackGround.activeSelf());
  EXPECT_TRUE(m.fishingGameBool);
  EXPECT_TRUE(m.fishGameStartBtn.interactable());
  ASSERT_TRUE(p.h.Tap("FishGameExitBtn"));
  EXPECT_FALSE(m.fishGameBackGround.activeSelf());
  EXPECT_EQ(p.h.scene->uIManager->nowPlace, "Launderette");
}

TEST(Fishing, ARoundAndTheResultAreDrawn) {
  Pond p;
  FishGameManager& m = p.fish();
  m.fishingAttck = 2;
  platform::HeadlessScreen screen(540, 960);
  ASSERT_TRUE(screen.Valid());
  screen.Draw(p.h.engine.objects);
  ASSERT_TRUE(screen.SavePng(::testing::TempDir() + "fishing_start.png"));
  p.StartGame();
  for (int i = 0; i < 6; ++i) p.h.Tap("FishingBtn");
  screen.Draw(p.h.engine.objects);
  ASSERT_TRUE(screen.SavePng(::testing::TempDir() + "fishing_round.png"));
  p.h.RunFor(31);
  p.h.Tap("FishRewardBox0");
  p.h.RunFor(3.1);  // shake, wait, open, rise
  screen.Draw(p.h.engine.objects);
  ASSERT_TRUE(screen.SavePng(::testing::TempDir() + "fishing_result.png"));
  ASSERT_TRUE(p.h.Tap("FishSkillBtn0"));
  screen.Draw(p.h.engine.objects);
  ASSERT_TRUE(screen.SavePng(::testing::TempDir() + "fishing_shop.png"));
}

}  // namespace
}  // namespace game
