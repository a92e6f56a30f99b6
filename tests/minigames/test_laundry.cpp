// The laundry game played by taps: the hub's unlock, the eleven rounds with their piles, stars and coins,
// the hearts, the skill shop, the bird and its slingshot, and the reward box of a first three-star round.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "frame/GameManager.h"
#include "frame/UIManager.h"
#include "harness/GameHarness.h"
#include "items/BagManager.h"
#include "minigames/MiniGameManager.h"
#include "minigames/arcade_tables.h"
#include "minigames/laundry_tables.h"
#include "missions/QuestManager.h"
#include "missions/TutorialPointer.h"
#include "platform/format.h"
#include "platform/input.h"
#include "platform/kv_store.h"
#include "platform/random.h"
#include "platform/render/render.h"
#include "shop/DayCheckManager.h"

namespace game {
namespace {

namespace l = laundry_tables;
namespace t = arcade_tables;

TEST(LaundryTables, RoundsStarsAndOpenRounds) {
  struct Row {
    int piles;
    float every;
    int tier;
  };
  const Row rows[l::kRounds] = {{3, 2.0f, 0}, {4, 2.0f, 0}, {5, 2.0f, 0}, {6, 2.0f, 0}, {7, 2.0f, 1}, {8, 2.0f, 1},
                                {9, 2.0f, 1}, {9, 1.5f, 2}, {9, 1.2f, 2}, {9, 1.0f, 3}, {9, 0.8f, 3}};
  for (size_t r = 0; r < l::kRounds; ++r) {
    EXPECT_EQ(l::kRoundTable[r].piles, rows[r].piles) << r;
    EXPECT_FLOAT_EQ(l::kRoundTable[r].growEvery, rows[r].every) << r;
    EXPECT_EQ(l::kRoundTable[r].boxTier, rows[r].tier) << r;
  }
  // Lost piles → stars kept, and the star the loss breaks.
  const int stars[][3] = {{0, 3, -1}, {1, 2, 2}, {2, 1, 1}, {3, 1, -1}, {9, 1, -1}};
  for (const auto& s : stars) {
    EXPECT_EQ(l::StarsFor(s[0]), s[1]) << s[0];
    EXPECT_EQ(l::StarBrokenBy(s[0]), s[2]) << s[0];
  }
  // Open rounds after a win: the next one opens, a replay closes none, eleven at most.
  const int open[][3] = {{1, 0, 2}, {5, 0, 5}, {5, 4, 6}, {10, 9, 11}, {11, 10, 11}, {0, 0, 2}};
  for (const auto& o : open) EXPECT_EQ(l::OpenRoundsAfterWin(o[0], o[1]), o[2]) << o[0] << " " << o[1];
  // Rack stages by line value; every tier's box shows a slot the draw filled.
  EXPECT_EQ(l::RackStage(2), 0);
  EXPECT_EQ(l::RackStage(10), 4);
  EXPECT_EQ(l::RackStage(3), -1);
  EXPECT_EQ(l::RackStage(0), -1);
  for (int tier = 0; tier < t::kTiers; ++tier) EXPECT_LT(l::BoxSlot(tier), t::kBoxes);
  EXPECT_EQ(l::BoxSlot(3), 2);
  EXPECT_EQ(l::PileSprite(-1), "Laundry/Pile0");
  EXPECT_EQ(l::PileSprite(14), "Laundry/Pile13");
}

TEST(LaundryTables, BoxDrawsByTier) {
  platform::Random random(7);
  for (int tier = 0; tier < 4; ++tier) {
    for (int i = 0; i < 3000; ++i) {
      const t::Reward prize = t::DrawReward(t::Game::Mole, tier, random);
      ASSERT_GE(prize.kind, 0);
      ASSERT_LT(prize.kind, t::kRewardKinds);
      if (tier == 0) {
        EXPECT_LT(prize.kind, 2) << "a tier-0 box never gives an item";
      }
      if (prize.kind == 0) {
        EXPECT_GE(prize.count, 1000);
        EXPECT_LE(prize.count, 1000 * (t::kMoneyTop[static_cast<size_t>(tier)] - 1));
        EXPECT_EQ(prize.count % 1000, 0);
      } else if (prize.kind == 1) {
        EXPECT_EQ(prize.count, tier >= 3 ? 2 : 1);
      } else {
        EXPECT_EQ(prize.count, 1);
      }
    }
  }
}

// A player past the tutorial in the launderette, the game booted by the test.
struct Laundry {
  explicit Laundry(bool unlocked = true, const std::string& language = "Korean") : h([&language] {
    GameHarness::Options o;
    o.start = false;
    o.language = language;
    return o;
  }()) {
    h.owned.store->SetInt("QuestIndex", 33);
    h.scene->questManager->tutorialClearBool = true;
    h.scene->dayCheckManager->toDayCheckBool = true;
    if (unlocked) m().miniGameLockOpenBool = {true, false, false, false};
  }
  void Boot() {
    h.Boot();
    h.scene->uIManager->NoticeSetUIExit();
    h.scene->uIManager->MovePlace("Launderette");
    h.Frames(1);
  }
  MiniGameManager& m() { return *h.scene->miniGameManager; }
  GameManager& gm() { return *h.scene->gameManager; }
  // Opens round index r from the map and starts it, with its bird visits left to the test.
  void StartRound(int r, bool birdByChance = false) {
    ASSERT_TRUE(h.Tap("LaunderRoundBtn" + std::to_string(r)));
    ASSERT_TRUE(h.Tap("LaunderRoundStartBtn"));
    ASSERT_TRUE(m().launderetteGameStartBool);
    if (!birdByChance) m().CancelInvoke("BirdMoveStart");
  }
  void Save(const std::string& name) {
    platform::HeadlessScreen screen(540, 960);
    ASSERT_TRUE(screen.Valid());
    screen.Draw(h.engine.objects);
    ASSERT_TRUE(screen.SavePng(::testing::TempDir() + name + "_" + std::to_string(getpid()) + ".png"));
  }
  GameHarness h;
};

// What a prize can raise: money, fish cans and the bag's six items.
struct Wallet {
  int64_t money;
  int32_t cash;
  int items;
};
Wallet WalletOf(Laundry& f) {
  const BagManager& bag = *f.h.scene->bagManager;
  return {f.gm().Money(), f.gm().CashMoney(),
          bag.catNip + bag.sandWatch5Min + bag.sandWatch10Min + bag.sandWatch30Min + bag.sandWatch1Hour + bag.vitaNang};
}
void ExpectPaid(Laundry& f, const Wallet& before, int kind, int count) {
  const Wallet now = WalletOf(f);
  EXPECT_EQ(now.money, before.money + (kind == 0 ? count : 0));
  EXPECT_EQ(now.cash, before.cash + (kind == 1 ? count : 0));
  EXPECT_EQ(now.items, before.items + (kind >= 2 ? 1 : 0));
}

// Plays the running round to its end as a careful player: beats every pile but the first `neglect` ones,
// hangs the basket whenever it holds ten, and shoots the bird as soon as it shows.
void PlayRound(Laundry& f, int neglect, const std::string& screenshot = {}) {
  MiniGameManager& m = f.m();
  for (int step = 0; step < 4000 && m.launderetteGameStartBool; ++step) {
    if (step == 400 && !screenshot.empty()) f.Save(screenshot);  // 20 s into the round
    for (int i = neglect; i < l::kPiles; ++i) {
      const platform::GameObject pile = m.launderetteBtn[static_cast<size_t>(i)];
      if (pile.activeSelf() && pile.GetButton()->interactable && m.growthCnt[static_cast<size_t>(i)] >= 1)
        platform::Input::Tap(pile);
    }
    if (m.basketSlider.GetSlider()->value() >= 10) platform::Input::Tap(m.laundryLine[0]);
    if (m.bird.activeSelf() && !m.bird.GetAnimator()->GetBool("bird Die") && !m.ddongDieBool && m.churu > 0)
      platform::Input::Tap(m.birdGunBtn);
    f.h.Frames(3);
  }
}

TEST(LaundryGame, UnlockedFromTheHubWithItsPriceAndPopularity) {
  Laundry f(false);
  f.Boot();
  MiniGameManager& m = f.m();
  f.gm().SetPopularity(900);
  f.gm().SetMoney(200'000);
  ASSERT_TRUE(f.h.Tap("MiniGameLockBtn0"));
  EXPECT_EQ(m.hubReasonTxt.text(), "인기도가 부족해요 (900 / 950)");
  f.gm().SetPopularity(950);
  f.gm().SetMoney(100'000);
  ASSERT_TRUE(f.h.Tap("MiniGameLockBtn0"));
  EXPECT_EQ(m.hubReasonTxt.text(), "돈이 부족해요. 냥! (105,000)");
  EXPECT_FALSE(m.miniGameOpenUISet.activeSelf());
  f.gm().SetMoney(110'000);
  ASSERT_TRUE(f.h.Tap("MiniGameLockBtn0"));
  EXPECT_EQ(m.miniGameOpenUITitleTxt.text(), "빨래 게임을 오픈하시겠습니까?\n가격 : 105,000 물고기");
  ASSERT_TRUE(f.h.Tap("MiniGameLockOpenBtn"));
  EXPECT_EQ(f.gm().Money(), 5'000);
  EXPECT_TRUE(m.miniGameLockOpenBool[t::kLaundry]);
  ASSERT_TRUE(f.h.Tap("MiniGameOpenBtn0"));
  EXPECT_TRUE(m.laundryGameBool);
  EXPECT_TRUE(m.launderetteGameSet[3].activeInHierarchy());
  EXPECT_FALSE(f.h.Find("TopBar").activeSelf());  // the cafe's bar makes way for the window's
  ASSERT_TRUE(f.h.Tap("LaunderExitBtn"));
  EXPECT_FALSE(m.laundryGameBool);
  EXPECT_FALSE(m.launderetteGame.activeSelf());
  EXPECT_FALSE(m.miniGameBlack.activeSelf());
  EXPECT_TRUE(f.h.Find("TopBar").activeSelf());
}

// Round index → piles left unbeaten, so stars kept: 3 for none lost, 2 for one, 1 for two or more.
constexpr int kNeglect[l::kRounds] = {0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0};

TEST(LaundryGame, ElevenRoundsPlayedByTapsWithStarsCoinsHeartsSkillsAndBoxes) {
  Laundry f;
  f.Boot();
  MiniGameManager& m = f.m();
  ASSERT_TRUE(f.h.Tap("MiniGameOpenBtn0"));
  ASSERT_EQ(m.rewardLaunderStars.size(), 11u);
  ASSERT_EQ(m.rewardBoxBool.size(), 11u);
  EXPECT_EQ(m.launderetteGameRound, 1);
  EXPECT_FALSE(f.h.Tap("LaunderRoundBtn1"));  // locked: it says why
  EXPECT_EQ(m.laundryReasonTxt.text(), "이전 라운드를 먼저 깨 주세요.");
  EXPECT_FALSE(m.launderetteGameSet[0].activeSelf());

  int coins = 0;
  int heartsSpent = 0;
  for (int r = 0; r < l::kRounds; ++r) {
    SCOPED_TRACE("round " + std::to_string(r + 1));
    if (m.launderHeart == 0) {
      ASSERT_TRUE(f.h.Tap("LaunderRoundBtn" + std::to_string(r)));
      EXPECT_FALSE(f.h.Tap("LaunderRoundStartBtn"));  // no heart: refused and told why
      EXPECT_EQ(m.laundryReasonTxt.text(), "하트가 없어요. 하트를 충전해 주세요.");
      ASSERT_TRUE(f.h.Tap("LaunderRoundSetExitBtn"));
      ASSERT_TRUE(f.h.Tap("LaunderHeartPlusBtn"));
      ASSERT_TRUE(f.h.Tap("LaunderHeartPlusOkBtn"));
      EXPECT_EQ(m.launderHeart, 2);
    } else if (m.launderHeart == 2) {
      EXPECT_FALSE(f.h.Tap("LaunderHeartPlusBtn"));  // a refill while hearts are left is refused
      EXPECT_EQ(m.laundryReasonTxt.text(), "하트가 아직 남아 있어요.");
    }
    // Bullets for the bird's rounds, bought in the shop.
    if (r >= l::kBirdFromRound) {
      ASSERT_TRUE(f.h.Tap("LaunderSkillBtn3"));
      while (m.churu < 4 && m.launderetteGameMoney >= l::kBulletPrice) ASSERT_TRUE(f.h.Tap("LaunderSkillLevelUpBtn"));
      ASSERT_TRUE(f.h.Tap("LaunderSkillShopExitBtn"));
      coins = m.launderetteGameMoney;
    }
    const int hearts = m.launderHeart;
    f.StartRound(r, true);
    ++heartsSpent;
    EXPECT_EQ(m.launderHeart, hearts - 1);
    EXPECT_EQ(m.launderetteDieMaxCnt, l::kRoundTable[static_cast<size_t>(r)].piles);
    EXPECT_EQ(m.birdGunBtn.activeSelf(), r >= l::kBirdFromRound);
    PlayRound(f, kNeglect[r], r == 6 ? "laundry_round" : "");
    ASSERT_FALSE(m.launderetteGameStartBool);
    const int stars = l::StarsFor(kNeglect[r]);
    EXPECT_EQ(m.launderetteDieCnt, kNeglect[r]);
    EXPECT_EQ(m.launderetteResultTitleTxt.text(), "빨래 성공");
    EXPECT_EQ(m.launderetteResultStageTxt.text(), std::to_string(r + 1) + "_ROUND");
    for (int s = 0; s < 3; ++s) EXPECT_EQ(m.resultGameStar[static_cast<size_t>(s)].activeSelf(), s < stars) << s;
    const int lines = static_cast<int>(m.launderetteLineSlider.GetSlider()->value());
    EXPECT_EQ(lines, l::kLineCapacity[static_cast<size_t>(m.laundryLineCapacityLevel)]);  // a careful player fills it
    EXPECT_EQ(m.launderetteResultCleanTxt.text(), std::to_string(lines) + "개");
    if (r == 10) f.Save("laundry_result");
    const Wallet before = WalletOf(f);
    ASSERT_TRUE(f.h.Tap("LaunderResultOkBtn"));
    coins += lines * l::kCoinsPerLine;
    EXPECT_EQ(m.launderetteGameMoney, coins);
    EXPECT_EQ(m.rewardLaunderStars[static_cast<size_t>(r)], stars);
    EXPECT_EQ(m.launderetteGameRound, std::min(r + 2, 11));
    EXPECT_TRUE(m.launderetteGameSet[3].activeSelf());
    EXPECT_EQ(m.mapStars[static_cast<size_t>(r)][2].activeSelf(), stars == 3);
    if (stars == 3) {
      // The first three-star result: the magic show, then the round's box to open.
      const int tier = l::kRoundTable[static_cast<size_t>(r)].boxTier;
      EXPECT_TRUE(m.MagicShowRunning());
      f.h.RunFor(3.9);
      ASSERT_TRUE(m.magicRewardBox[static_cast<size_t>(tier)].activeSelf());
      EXPECT_FALSE(m.mapSkillBtn[0].GetButton()->interactable);
      EXPECT_FALSE(m.rewardBoxBool[static_cast<size_t>(r)]);
      ASSERT_TRUE(f.h.Tap("LaunderMagicRewardBox" + std::to_string(tier)));
      f.h.RunFor(3.2);
      EXPECT_FALSE(m.MagicShowRunning());
      EXPECT_TRUE(m.rewardBoxBool[static_cast<size_t>(r)]);
      EXPECT_TRUE(m.mapSkillBtn[0].GetButton()->interactable);
      const size_t slot = static_cast<size_t>(l::BoxSlot(tier));
      ExpectPaid(f, before, m.rewardKind[slot], m.rewardCnt[slot]);
    } else {
      EXPECT_FALSE(m.MagicShowRunning());
      EXPECT_FALSE(m.rewardBoxBool[static_cast<size_t>(r)]);
    }
    // The line skill, bought once the coins allow: the next rounds hang more lines.
    if (r == 2) {
      ASSERT_TRUE(f.h.Tap("LaunderSkillBtn2"));
      EXPECT_EQ(m.skillShopLevelUPNeedMoneyTxt.text(), "4,000");
      ASSERT_TRUE(f.h.Tap("LaunderSkillLevelUpBtn"));
      coins -= 4000;
      EXPECT_EQ(m.laundryLineCapacityLevel, 1);
      EXPECT_EQ(m.launderetteGameMoney, coins);
      EXPECT_EQ(m.laundryLineCapacitySkillLevelTxt.text(), "레벨 : 2");
      ASSERT_TRUE(f.h.Tap("LaunderSkillShopExitBtn"));
    }
  }
  f.Save("laundry_map");
  EXPECT_EQ(heartsSpent, 11);
  EXPECT_EQ(m.launderStar, 3 * 11 - 1 - 2);
  EXPECT_EQ(m.launderTotalStarTxt.text(), "30 / 33");
  EXPECT_EQ(m.launderetteGameRound, 11);
  EXPECT_GT(m.landHeartPlusTime, 0);  // a spent heart's hour is running
  EXPECT_EQ(m.heartTimeCheckTxt.activeSelf(), m.launderHeart < 2);

  // Round 1 again with a pile lost: its three stars stay, and no second box.
  if (m.launderHeart == 0) m.HeartPlus("launderette");
  f.StartRound(0);
  PlayRound(f, 1);
  ASSERT_TRUE(f.h.Tap("LaunderResultOkBtn"));
  EXPECT_EQ(m.rewardLaunderStars[0], 3);
  EXPECT_FALSE(m.MagicShowRunning());
  EXPECT_EQ(m.launderetteGameRound, 11);  // a replay closes no round
}

// The map's dotted way between the rounds runs clear of every round's button and of the stars under it.
TEST(LaundryGame, TheMapsWayRunsClearOfTheRoundsAndTheirStars) {
  Laundry f;
  f.Boot();
  MiniGameManager& m = f.m();
  ASSERT_TRUE(f.h.Tap("MiniGameOpenBtn0"));
  const auto overlap = [](const CanvasRect& a, const CanvasRect& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
  };
  for (size_t d = 0; d < m.ingImg.size(); ++d) {
    const CanvasRect dot = RectOnCanvas(m.ingImg[d]);
    for (size_t r = 0; r < m.roundBtnImg.size(); ++r) {
      EXPECT_FALSE(overlap(dot, RectOnCanvas(m.roundBtnImg[r]))) << "dot " << d << " on round " << r + 1;
      for (size_t s = 0; s < 3; ++s)
        EXPECT_FALSE(overlap(dot, RectOnCanvas(m.mapStars[r][s]))) << "dot " << d << " on star " << s << " of round " << r + 1;
    }
    EXPECT_GE(dot.left, -540.0f) << d;
    EXPECT_LE(dot.right, 540.0f) << d;
  }
}

TEST(LaundryGame, PilesBasketAndLine) {
  Laundry f;
  f.Boot();
  MiniGameManager& m = f.m();
  ASSERT_TRUE(f.h.Tap("MiniGameOpenBtn0"));
  f.StartRound(0);
  m.CancelInvoke("LaunderetteGrowth");  // the piles hold still
  platform::Slider& basket = *m.basketSlider.GetSlider();
  platform::Slider& line = *m.launderetteLineSlider.GetSlider();
  ASSERT_TRUE(f.h.Tap("LaundryLine0"));  // nothing in the basket yet: it says so
  EXPECT_EQ(m.laundryReasonTxt.text(), "바구니가 비었어요. 빨래 더미를 먼저 눌러요.");
  EXPECT_EQ(m.launderetteClickCount, 0);
  // A pile at 1 gives its last piece and stays at 0; beaten again it is lost.
  m.growthCnt[0] = 1;
  ASSERT_TRUE(f.h.Tap("LaunderetteBtn0"));
  EXPECT_FALSE(f.h.Tap("LaunderetteBtn0"));  // busy while the cat beats it
  EXPECT_EQ(m.laundryReasonTxt.text(), "고양이가 빨래를 두드리는 중이에요.");
  f.h.RunFor(0.6);
  EXPECT_EQ(m.growthCnt[0], 0);
  EXPECT_EQ(basket.value(), 1);
  EXPECT_EQ(m.backetSliderTxt.text(), "1 / 20");
  ASSERT_TRUE(f.h.Tap("LaunderetteBtn0"));
  f.h.RunFor(0.6);
  EXPECT_EQ(m.launderetteDieCnt, 1);
  EXPECT_EQ(m.lifeTxt.text(), "2 / 3");
  EXPECT_EQ(m.inGameStar[2].GetImage()->sprite, "Laundry/Star1");  // cracked, then broken
  f.h.RunFor(1.6);
  EXPECT_EQ(m.inGameStar[2].GetImage()->sprite, "Laundry/Star2");
  EXPECT_EQ(m.inGameStar[1].GetImage()->sprite, "Laundry/Star0");
  EXPECT_FALSE(m.launderetteBtn[0].activeSelf());  // hidden once its loss has played
  // A beat with a full basket costs its time and moves nothing.
  basket.SetValue(20);
  const int size = m.growthCnt[1];
  ASSERT_TRUE(f.h.Tap("LaunderetteBtn1"));
  f.h.RunFor(0.6);
  EXPECT_EQ(m.growthCnt[1], size);
  EXPECT_EQ(basket.value(), 20);
  EXPECT_TRUE(m.launderetteBtn[1].GetButton()->interactable);
  // Hangs: ten at a time; 28 hung and ten more finish a line and start again at 0.
  basket.SetValue(20);
  m.launderetteClickCount = 15;
  ASSERT_TRUE(f.h.Tap("LaundryLine0"));
  EXPECT_EQ(basket.value(), 10);
  EXPECT_EQ(m.launderetteClickCount, 25);
  m.launderetteClickCount = 28;
  ASSERT_TRUE(f.h.Tap("LaundryLine0"));
  EXPECT_EQ(basket.value(), 0);
  EXPECT_EQ(m.launderetteClickCount, 0);
  EXPECT_EQ(line.value(), 1);
  EXPECT_EQ(m.launderetteLineSliderTxt.text(), "1 / 4");
  // A full line keeps its lines; what is hung on it then counts no further.
  m.launderetteLineCapacity = 4;
  line.SetValue(4);
  m.launderetteClickCount = 25;
  basket.SetValue(10);
  ASSERT_TRUE(f.h.Tap("LaundryLine0"));
  EXPECT_EQ(line.value(), 4);
  EXPECT_EQ(basket.value(), 0);
  // The drying rack reached stage 0 at two lines and 1 at four.
  f.h.RunFor(1.6);
  EXPECT_EQ(m.laundryLine[0].GetImage()->sprite, "Laundry/Rack1");
  // Every pile lost: the round is lost, shows nothing won and books nothing.
  const int coins = m.launderetteGameMoney;
  for (int p = 1; p < 3; ++p) {
    m.growthCnt[static_cast<size_t>(p)] = 0;
    ASSERT_TRUE(f.h.Tap("LaunderetteBtn" + std::to_string(p)));
  }
  f.h.RunFor(0.6);
  ASSERT_FALSE(m.launderetteGameStartBool);
  EXPECT_EQ(m.launderetteResultTitleTxt.text(), "실패");
  EXPECT_EQ(m.launderetteResultCleanTxt.text(), "0개");
  // The bar still holds the lines hung; the caption over the 0 says a lost round keeps none.
  EXPECT_EQ(line.value(), 4);
  EXPECT_EQ(m.launderResultLinesCaption.text(), "실패한 판은 널은 빨래가 인정되지 않아요");
  EXPECT_EQ(m.launderDescCntTxt.text(), "0");
  EXPECT_EQ(m.totalDescTxt.text(), "0");
  for (const platform::GameObject& s : m.resultGameStar) EXPECT_FALSE(s.activeSelf());
  EXPECT_FALSE(m.resultBtn[0].activeSelf());
  EXPECT_FALSE(f.h.Tap("LaunderResultOkBtn"));
  ASSERT_TRUE(f.h.Tap("LaunderResultFailBtn"));
  EXPECT_EQ(m.launderetteGameMoney, coins);
  EXPECT_EQ(m.rewardLaunderStars[0], 0);
  EXPECT_EQ(m.launderetteGameRound, 1);
  EXPECT_EQ(m.launderHeart, 1);  // the heart stays spent
  EXPECT_TRUE(m.launderetteGameSet[3].activeSelf());
  EXPECT_FALSE(m.resultFadeBlack.activeSelf());
  EXPECT_TRUE(f.h.Tap("LaunderRoundBtn0"));  // the map answers again
}

TEST(LaundryGame, TheUntouchedRoundLosesAPileOnItsNinthGrowth) {
  Laundry f;
  f.Boot();
  MiniGameManager& m = f.m();
  ASSERT_TRUE(f.h.Tap("MiniGameOpenBtn0"));
  f.StartRound(0);
  f.h.RunFor(15.9);
  EXPECT_EQ(m.launderetteDieCnt, 0);
  EXPECT_EQ(m.growthCnt[0], 13);
  f.h.RunFor(0.2);
  EXPECT_EQ(m.launderetteDieCnt, 3);  // all three at once: the round is lost
  EXPECT_FALSE(m.launderetteGameStartBool);
  EXPECT_EQ(m.launderetteResultTitleTxt.text(), "실패");
}

TEST(LaundryGame, ARoundPlayedToItsClockIsWonAndItsClockShows) {
  Laundry f;
  f.Boot();
  MiniGameManager& m = f.m();
  ASSERT_TRUE(f.h.Tap("MiniGameOpenBtn0"));
  f.StartRound(0);
  m.CancelInvoke("LaunderetteGrowth");
  f.h.RunFor(30);
  EXPECT_EQ(m.launderetteGameTimeTxt.text(), "60");
  EXPECT_NEAR(m.ceoCatSlider.GetSlider()->value(), 1.0f / 3, 0.01);
  f.h.RunFor(59.8);
  EXPECT_TRUE(m.launderetteGameStartBool);
  f.h.RunFor(0.3);
  EXPECT_FALSE(m.launderetteGameStartBool);
  EXPECT_EQ(m.launderetteResultTitleTxt.text(), "빨래 성공");
}

// Every text of the window in the player's language, a lost round's result and a refusal included.
TEST(LaundryGame, TheWindowSpeaksEachOfTheFiveLanguages) {
  const char* languages[] = {"Korean", "English", "Japanese", "Chinese", "Chinese (Hong Kong)"};
  for (const char* language : languages) {
    SCOPED_TRACE(language);
    Laundry f(true, language);
    f.Boot();
    MiniGameManager& m = f.m();
    m.launderetteGameRound = 0;  // as a save without the field: round 1 still opens
    ASSERT_TRUE(f.h.Tap("MiniGameOpenBtn0"));
    EXPECT_EQ(m.launderetteGameRound, 1);
    EXPECT_EQ(f.h.Find("LaunderMapTitle").text(), l::Word(l::kTitle, language));
    EXPECT_EQ(f.h.Find("LaunderSkillName1").text(), l::Word(l::kSkillCaption[1], language));
    EXPECT_EQ(m.basketCapacitySkillLevelTxt.text(), l::Word(l::kLevelWord, language) + "1");
    EXPECT_FALSE(f.h.Tap("LaunderRoundBtn1"));
    EXPECT_EQ(m.laundryReasonTxt.text(), l::Word(l::kRoundLocked, language));
    ASSERT_TRUE(f.h.Tap("LaunderSkillBtn0"));
    EXPECT_EQ(m.skillShopSkillDesc.text(), l::Word(l::kSkillDesc[0], language));
    ASSERT_TRUE(f.h.Tap("LaunderSkillShopExitBtn"));
    f.StartRound(0);
    EXPECT_EQ(f.h.Find("LaunderRoundSetTitleTxt").text(), l::Word(l::kRoundSetTitle, language) + "1");
    f.h.RunFor(17);  // nothing beaten: every pile overflows
    EXPECT_EQ(m.launderetteResultTitleTxt.text(), l::Word(l::kFailTitle, language));
    EXPECT_EQ(m.launderetteResultCleanTxt.text(), "0" + l::Word(l::kPieces, language));
    if (std::string(language) != "Korean") {
      EXPECT_NE(l::Word(l::kFailTitle, language), l::Word(l::kFailTitle, "Korean"));
      EXPECT_NE(l::Word(l::kHowTo, language), l::Word(l::kHowTo, "Korean"));
    }
    if (std::string(language) == "English") f.Save("laundry_fail_en");
  }
}

TEST(LaundryGame, TheSkillShopChargesLaundryCoinsAndRefusesWhenShort) {
  Laundry f;
  f.Boot();
  MiniGameManager& m = f.m();
  ASSERT_TRUE(f.h.Tap("MiniGameOpenBtn0"));
  struct Row {
    int skill;
    int* level;
    const std::array<int, l::kLevels>* price;
  };
  const Row rows[] = {{0, &m.launderetteTabSpeedLevel, &l::kTabSpeedPrice},
                      {1, &m.basketCapacityLevel, &l::kBasketPrice},
                      {2, &m.laundryLineCapacityLevel, &l::kLinePrice}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.skill);
    ASSERT_TRUE(f.h.Tap("LaunderSkillBtn" + std::to_string(row.skill)));
    for (int level = 0; level < l::kMaxLevel; ++level) {
      const int price = (*row.price)[static_cast<size_t>(level)];
      m.launderetteGameMoney = price - 1;
      f.h.Frames(1);
      EXPECT_FALSE(f.h.Tap("LaunderSkillLevelUpBtn"));
      EXPECT_EQ(m.laundryReasonTxt.text(), "빨래 코인이 부족해요.");
      m.SkillLevelUp();  // even called directly, a short balance buys nothing
      EXPECT_EQ(*row.level, level);
      EXPECT_EQ(m.launderetteGameMoney, price - 1);
      m.launderetteGameMoney = price;
      f.h.Frames(1);
      ASSERT_TRUE(f.h.Tap("LaunderSkillLevelUpBtn"));
      EXPECT_EQ(*row.level, level + 1);
      EXPECT_EQ(m.launderetteGameMoney, 0);
    }
    // The top level: the third price still shows, the button stays off whatever the coins.
    m.launderetteGameMoney = 1'000'000;
    f.h.Frames(1);
    EXPECT_EQ(m.skillShopNowLevelTxt.text(), "현재 레벨 : 3");
    EXPECT_EQ(m.skillShopLevelUPNeedMoneyTxt.text(), platform::FormatN0((*row.price)[2]));
    EXPECT_FALSE(f.h.Tap("LaunderSkillLevelUpBtn"));
    EXPECT_EQ(m.laundryReasonTxt.text(), "최고 레벨이에요.");
    m.SkillLevelUp();
    EXPECT_EQ(*row.level, l::kMaxLevel);
    ASSERT_TRUE(f.h.Tap("LaunderSkillShopExitBtn"));
  }
  // A bullet with exactly 500 coins leaves 0; with 499 it is refused.
  ASSERT_TRUE(f.h.Tap("LaunderSkillBtn3"));
  m.launderetteGameMoney = 500;
  f.h.Frames(1);
  ASSERT_TRUE(f.h.Tap("LaunderSkillLevelUpBtn"));
  EXPECT_EQ(m.churu, 1);
  EXPECT_EQ(m.launderetteGameMoney, 0);
  EXPECT_EQ(m.skillShopNowLevelTxt.text(), "총알 갯수 : 1");
  EXPECT_FALSE(f.h.Tap("LaunderSkillLevelUpBtn"));
  ASSERT_TRUE(f.h.Tap("LaunderSkillShopExitBtn"));
  // The top levels play: a quicker beat, a bigger basket, a longer line and all three line objects.
  f.StartRound(0);
  EXPECT_FLOAT_EQ(m.clickSpeed, l::kTabSpeed[2]);
  EXPECT_EQ(m.basketSlider.GetSlider()->maxValue(), l::kBasketCapacity[2]);
  EXPECT_EQ(m.launderetteLineSlider.GetSlider()->maxValue(), l::kLineCapacity[2]);
  for (const platform::GameObject& line : m.laundryLine) EXPECT_TRUE(line.activeSelf());
}

TEST(LaundryGame, TheBirdRuinsAPileUnlessShotBeforeItsDrop) {
  Laundry f;
  f.Boot();
  MiniGameManager& m = f.m();
  m.launderetteGameRound = 11;
  m.churu = 3;
  ASSERT_TRUE(f.h.Tap("MiniGameOpenBtn0"));
  f.StartRound(4);
  m.CancelInvoke("LaunderetteGrowth");
  // A shot with no bird spends a bullet; the bird stays away.
  ASSERT_TRUE(f.h.Tap("LaunderBirdGunBtn"));
  EXPECT_EQ(m.churu, 2);
  f.h.RunFor(2.1);
  EXPECT_FALSE(m.bird.activeSelf());
  // Shot in flight: no pile is lost.
  m.StartBirdFlight();
  f.h.RunFor(1);
  ASSERT_TRUE(m.bird.activeSelf());
  ASSERT_TRUE(f.h.Tap("LaunderBirdGunBtn"));
  EXPECT_EQ(m.churu, 1);
  f.h.RunFor(7);
  EXPECT_FALSE(m.bird.activeSelf());
  EXPECT_EQ(m.launderetteDieCnt, 0);
  // The drop has begun: the shot is too late and the pile is lost 6 s after the flight began.
  m.StartBirdFlight();
  f.h.RunFor(5.3);
  ASSERT_TRUE(m.ddongDieBool);
  ASSERT_TRUE(f.h.Tap("LaunderBirdGunBtn"));
  EXPECT_EQ(m.churu, 1);
  EXPECT_EQ(m.laundryReasonTxt.text(), "너무 늦었어요!");
  f.h.RunFor(0.8);
  EXPECT_EQ(m.launderetteDieCnt, 1);
  EXPECT_FALSE(m.bird.activeSelf());
  EXPECT_FALSE(m.ddongDieBool);
  f.h.RunFor(2);
  // The drawn pile already gone: the bird takes the lowest pile still shown.
  for (int p = 0; p < 3; ++p) m.launderetteBtn[static_cast<size_t>(p)].SetActive(false);
  ASSERT_EQ(m.launderetteDieMaxCnt, 7);
  const int lostBefore = m.launderetteDieCnt;
  m.StartBirdFlight();
  f.h.RunFor(5.5);
  int target = -1;
  for (int p = 0; p < l::kPiles; ++p)
    if (m.birdDdong[static_cast<size_t>(p)].activeSelf()) target = p;
  EXPECT_GE(target, 3);
  f.h.RunFor(1);
  EXPECT_EQ(m.launderetteDieCnt, lostBefore + 1);
  // No shot left: the slingshot says so.
  m.churu = 0;
  ASSERT_TRUE(f.h.Tap("LaunderBirdGunBtn"));
  EXPECT_EQ(m.churu, 0);
  EXPECT_EQ(m.laundryReasonTxt.text(), "총알이 없어요. 상점에서 사 주세요.");
  // A bird still in flight when the round ends leaves with it: the result keeps its stars.
  const int lost = m.launderetteDieCnt;
  m.StartBirdFlight();
  f.h.RunFor(1);
  m.LaunderetteGameRoundEnd("success");
  f.h.RunFor(6);
  EXPECT_EQ(m.launderetteDieCnt, lost);
  EXPECT_FALSE(m.bird.activeSelf());
}

TEST(LaundryGame, ABoxLostToARestartIsOfferedAgainWhenTheWindowOpens) {
  Laundry f;
  MiniGameManager& m = f.m();
  // As a save would bring it back: round 9 won with three stars, its box never opened.
  m.rewardLaunderStars.assign(11, 0);
  m.rewardLaunderStars[9] = 3;
  m.launderStar = 3;
  m.launderetteGameRound = 11;
  m.rewardBoxBool.assign(5, false);  // an older, shorter list is filled up
  f.Boot();
  ASSERT_TRUE(f.h.Tap("MiniGameOpenBtn0"));
  EXPECT_EQ(m.rewardBoxBool.size(), 11u);
  EXPECT_TRUE(m.MagicShowRunning());
  f.h.RunFor(3.9);
  // The tier-3 box of round 10 shows, flies and grants the last slot its draw filled.
  ASSERT_TRUE(m.magicRewardBox[3].activeSelf());
  f.Save("laundry_box");
  EXPECT_FALSE(f.h.Tap("LaunderMagicRewardBox2"));  // only the round's own box is there
  const Wallet before = WalletOf(f);
  ASSERT_TRUE(f.h.Tap("LaunderMagicRewardBox3"));
  f.h.RunFor(1.3);
  EXPECT_TRUE(m.rewardImg[2].activeSelf());
  EXPECT_EQ(m.rewardTxt[2].text(), "+ " + platform::FormatN0(m.rewardCnt[2]));
  f.h.RunFor(1.8);
  EXPECT_TRUE(m.rewardBoxBool[9]);
  EXPECT_FALSE(m.magicRewardBox[3].activeSelf());
  ExpectPaid(f, before, m.rewardKind[2], m.rewardCnt[2]);
  // Opened once: the window opens again without a show.
  ASSERT_TRUE(f.h.Tap("LaunderExitBtn"));
  ASSERT_TRUE(f.h.Tap("MiniGameOpenBtn0"));
  EXPECT_FALSE(m.MagicShowRunning());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A box's prize flies over the laundry window to the window's own counter of what it adds to (the top
// bar lies under the window), the counter shows it landed, and the counters go once it is counted.
TEST(LaundryGame, ABoxPrizeLandsOnTheCounterItAddsTo) {
  struct Case {
    int kind, count;
    const char* target;
  };
  for (const Case& c : {Case{0, 3000, "LaunderMoneyBack"}, Case{1, 2, "LaunderCashBack"}, Case{4, 1, "LaunderBagBack"}}) {
    SCOPED_TRACE(c.target);
    Laundry f;
    MiniGameManager& m = f.m();
    f.gm().SetMoney(12'345);
    f.gm().SetCashMoney(7);
    // Round 10 won with three stars, its box never opened.
    m.rewardLaunderStars.assign(11, 0);
    m.rewardLaunderStars[9] = 3;
    m.launderStar = 3;
    m.launderetteGameRound = 11;
    m.rewardBoxBool.assign(11, false);
    f.Boot();
    ASSERT_TRUE(f.h.Tap("MiniGameOpenBtn0"));
    f.h.RunFor(3.9);
    ASSERT_TRUE(m.magicRewardBox[3].activeSelf());
    EXPECT_FALSE(m.prizeCounterSet.activeInHierarchy());
    const size_t slot = static_cast<size_t>(l::BoxSlot(3));
    const Wallet before = WalletOf(f);
    ASSERT_TRUE(f.h.Tap("LaunderMagicRewardBox3"));
    m.rewardKind[slot] = c.kind;  // what the box's draw gave, in place of the random one
    m.rewardCnt[slot] = c.count;
    f.h.RunFor(2.5);  // risen from the box, half way to its counter
    const platform::GameObject target = m.prizeCounterSet.Find(c.target);
    ASSERT_TRUE(target.IsValid());
    EXPECT_TRUE(m.prizeCounterSet.activeInHierarchy());
    EXPECT_EQ(m.prizeCounterSet.GetSiblingIndex(), m.launderetteGame.childCount() - 1) << "drawn over the window";
    EXPECT_EQ(m.rewardImg[slot].parent(), m.prizeFlights) << "it flies over the counters";
    EXPECT_EQ(m.resourcePosition[static_cast<size_t>(c.kind)], target);
    EXPECT_EQ(m.prizeMoneyTxt.text(), "12,345");
    EXPECT_EQ(m.prizeCashTxt.text(), "7");
    f.h.RunFor(0.45);  // nearly there
    const platform::Vec3 at = m.rewardImg[slot].position(), aim = target.position();
    EXPECT_NEAR(at.x, aim.x, 30);
    EXPECT_NEAR(at.y, aim.y, 30);
    f.h.RunFor(0.2);  // landed
    ExpectPaid(f, before, c.kind, c.count);
    EXPECT_EQ(m.prizeMoneyTxt.text(), platform::FormatN0(f.gm().Money()));
    EXPECT_EQ(m.prizeCashTxt.text(), platform::FormatN0(f.gm().CashMoney()));
    EXPECT_TRUE(m.prizeCounterSet.activeInHierarchy()) << "seen counted";
    if (c.kind == 0) f.Save("laundry_prize_landed");
    f.h.RunFor(MiniGameManager::kPrizeCountersSeconds);
    EXPECT_FALSE(m.prizeCounterSet.activeInHierarchy());
    EXPECT_NE(m.rewardImg[slot].parent(), m.prizeFlights) << "back in its box for the next show";
  }
}

}  // namespace
}  // namespace game
