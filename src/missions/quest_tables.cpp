// The main quest line's rows: id, talk type, reward, and the English texts that ship as they stand.
#include "missions/quest_tables.h"

namespace game::quest_tables {

namespace {

constexpr const char* kTutorial = "tutorial";
constexpr const char* kQuest = "quest";
constexpr const char* kTutorialComplete = "tutorialComplete";

// Rows 0-26 are the tutorial, 27-31 the sink chain, 32-64 the purchase quests. Ids do not ascend
// (12 is 2003, 15-16 are 2001-2002, 27-31 are 2004-2008) and there is no 1050.
constexpr QuestRow kQuests[] = {
    {1000, kTutorial, 0, "tutorial1",
     "Boss, you're here! I'm Ruzu, who started working today. I look forward to your kind cooperation!"},
    {1001, kTutorial, 0, "tutorial1",
     "It's the first day, but there are no customers. I think it's because there's nothing. You should "
     "decorate the store!"},
    {1002, kTutorial, 350, "- Counter purchase -",
     "(It cost more than I thought to open a store. All property 1000, let's buy the counter first.)"},
    {1003, kTutorial, 300, "Buy a cushion",
     "Oh! You finally bought the counter! I think the entrance was too empty, but It's okay now!"},
    {1004, kTutorial, 300, "Buy a cushion", "Boss. But it doesn't seem enough to receive customers yet"},
    {1005, kTutorial, 300, "Cushion purchase completed",
     "The cushion looks really soft! Customers can sit comfortably and enjoy comic books"},
    {1006, kTutorial, 100, "- Buying a wooden table -",
     "You bought a cushion, but it still seems insufficient for customers to read. How about buying a "
     "table?"},
    {1007, kTutorial, 100, "bought a wooden table",
     "Wow! Now we're ready to receive guests! I think it still seems to be insufficient...Boss?"},
    {1008, kTutorial, 0, "돈이 부족해", "(Nervous) (I don't have much money left)"},
    {1009, kTutorial, 0, "돈이 부족해2", "Did you run out of money?"},
    {1010, kTutorial, 0, "돈이 부족해3", "(Guilty) No... No..."},
    {1011, kTutorial, 0, "돈이 부족해4",
     "Can you give me my salary? You should work hard to make money.Oh! A guest just came! Let's be kind "
     "to our customers and earn money!"},
    {2003, kQuest, 0, "- Buying comic books -",
     "A customer is asking for a comic book, but there's no comic book... (Murmuring) How can there be no "
     "comic book in a book cafe?"},
    {1012, kQuest, 0, "- Buying comic books -",
     "'Detective Nyarlock' is a book I really like, meow. Who took the missing fish? If I were the detective, "
     "I'd have caught the thief on page one!"},
    {1013, kQuest, 0, "- Acquire fish -", "The customer who read the book paid for it. Let's pick it up!"},
    {2001, kQuest, 0, "- Acquire fish -", "You got income from picking up money.Meow."},
    {2002, kQuest, 0, "- 리소스 설명 -",
     "Oh! This is money, popularity, and cash in order. You can raise popularity by decorating a cafe."},
    {1014, kQuest, 0, "- 리소스 설명 -",
     "Depending on the popularity, the items available for purchase vary. Please do your best to decorate "
     "it."},
    {1015, kQuest, 0, "- 리소스 설명 -", "How do I know this? (I feel like I'm being manipulated by someone)"},
    {1016, kQuest, 150, "- Buy a coffee machine -",
     "Anyway, the customer who finished reading the book is asking for cooking this time. But... Do you "
     "have cooking utensils?"},
    {1017, kQuest, 150, "- Buy a recipe for mixed coffee -",
     "If you purchase kitchen utensils, you can purchase recipes suitable for them. Let's buy mixed coffee "
     "first."},
    {1018, kQuest, 150, "- Buy the 3rd seat of the table -",
     "Business is going well! ^^ Let's stretch the table to three!"},
    {1019, kQuest, 150, "- Coffee mix provided -", "Let's provide a menu to customer who ask for mixed coffee."},
    {1020, kQuest, 150, "- Coffee mix provided -", "Let's provide a menu to customer who ask for mixed coffee."},
    {1021, kQuest, 0, "- 요리 조리과정 설명 -", "All menus are automatically cooked when ordered."},
    {1022, kQuest, 0, "- 돈 줍기 -",
     "The customer is satisfied with the first dish! Oh! The customer paid for the food!"},
    {1023, kTutorialComplete, 0, "- 튜토리얼 완료 -",
     "If You do this, I can get my salary! Let's cheer up and grow a store together! Go for it!"},
    {2004, kQuest, 500, "- Buying a sink -",
     "The dishes used by the guests should be washed! Cleanliness is essential. ^^"},
    {2005, kQuest, 500, "- Doing the dishes -",
     "The sink is stacked with used utensils. You have to wash the dishes."},
    {2006, kQuest, 500, "- Doing the dishes -",
     "Of course, even if you don't do it, it won't disrupt the management of the cartoon cafe, but it "
     "doesn't look good, and you can get compensation for fish after washing the dishes, so please check it "
     "once!"},
    {2007, kQuest, 500, "- Doing the dishes -",
     "Shall we do the dishes? Let's press it until the plate is clean."},
    {2008, kQuest, 500, "- Doing the dishes -", "I'm happy that the sink is clean!"},
    {1024, kQuest, 500, "- Buying a wooden table twice -",
     "Shouldn't we buy another wooden table for more customers?"},
    {1025, kQuest, 1000, "- Buy the 3rd seat of the wooden table -",
     "There are more and more customers! When business is going well, let's buy another wooden table!"},
    {1026, kQuest, 1000, "- Buying an electric fan -",
     "Customers complain that the store is hot. Boss, you don't have much money, so let's buy an electric "
     "fan!"},
    {1027, kQuest, 400, nullptr,
     "Boss, shouldn't we buy a new comic book now? I heard this comic book is popular these days!"},
    {1028, kQuest, 450, "- Buy a kitchen window -",
     "The kitchen smells a lot of food. Boss, let's buy windows for kitchen ventilation."},
    {1029, kQuest, 500, "- Buying a trash can -", "You bought a window, and now let's buy a trash can."},
    {1030, kQuest, 850, "- Buy a ramen machine -",
     "I think You only sells too much coffee to customers. Shouldn't we sell new food?"},
    {1031, kQuest, 400, "- Buy Recipe Cup Noodles -", "Since you bought a ramen machine, let's buy a recipe!"},
    {1032, kQuest, 300, nullptr, "A new comic book has been published! Let's hurry up and buy it."},
    {1033, kQuest, 1500, "- Buying a wooden table -",
     "It hasn't been long since the store started, but already looks like a great cartoon cafe.^^"},
    {1034, kQuest, 450, "- Buying a foothold -", "You need to buy a foothold for the entrance to the guest."},
    {1035, kQuest, 1500, "- Buying a cooking table -",
     "Boss... It's so uncomfortable to cook. Let's increase the efficiency by purchasing a cooking table "
     "(from the second cooking table, cooking time can be reduced)!"},
    {1036, kQuest, 800, "- Buying a display case -", "Let's decorate the kitchen interior more."},
    {1037, kQuest, 640, nullptr, nullptr},
    {1038, kQuest, 1300, "- Buying an oven machine -",
     "Do you like pizza? Chewy dough and cheese that stretches! Hurry up and buy the oven machine."},
    {1039, kQuest, 450, "- Buy pepperoni pizza recipe -",
     "Pepperoni is one of my favorite types of pizza. Actually, all pizzas are delicious!"},
    {1040, kQuest, 1000, "- Buy a kitchen fan -",
     "Boss... The oven machine You recently purchased has too much heat. The kitchen is so hot. Please Buy "
     "a fan or something!"},
    {1041, kQuest, 2000, "- Buying a wooden table -", "Let's increase one more seats."},
    {1042, kQuest, 680, nullptr, nullptr},
    {1043, kQuest, 1900, "- Buying a snack machine -", "Boss, let's buy a snack machine this time."},
    {1044, kQuest, 820, "- Buy a walnut cookie recipe -",
     "Since You bought a snack machine, You need to buy a recipe, too. Let's grill it like Cheonan's "
     "specialty walnut cookies."},
    {1045, kQuest, 1800, "- Buying a refrigerator -",
     "Boss, it's kind of weird to say this, but we didn't have a refrigerator until now... (How did you "
     "store the ingredients?)"},
    {1046, kQuest, 1900, "- Buy a dessert bar -",
     "Let's buy a dessert bar and increase Income! Customers who use the dessert bar will give us fish."},
    {1047, kQuest, 2000, "- Buy a rice cooker -", "Let's buy a rice cooker and increase the number of customers."},
    {1048, kQuest, 700, "- Buy a recipe for rice and kimchi recipe -",
     "Boss... With our cooking skills, we can make only  rice and kimchi for our customers."},
    {1049, kQuest, 3000, "- Buying a wooden table -", "Let's buy the 6th seat!"},
    {1051, kQuest, 1400, nullptr, nullptr},
    {1052, kQuest, 2500, "- Buy a beverage machine -",
     "Shall we buy cooking utensils? How about a beverage machine that makes cold drinks?"},
    {1053, kQuest, 780, "- Buy a recipe for bottled water -",
     "What is this? I bought a beverage machine and it's bottled water from the mineral spring! Boss's hobby "
     "is hiking? oh,my!"},
    {1054, kQuest, 1500, "- Purchasing ingredients in a storage -",
     "As there are more types of food, we need a warehouse to store ingredients!"},
    {1055, kQuest, 3000, "- Fried food machine -",
     "I hesitated to purchase the frying machine because it was a little expensive, but Now that the income "
     "is stable, you can buy it."},
    {1056, kQuest, 1400, "- Buy a French fries recipe -", "French fries are the basics of fried food."},
    {1057, kQuest, 1480, nullptr, nullptr},
};

using Five = std::array<std::string, 5>;

const Five kCounterTitle = {"- 카운터 구매 -", "- Counter purchase -", "- カウンター購入 -", "- 柜台采购 -",
                            "- 櫃檯採購 -"};
const Five kCounterDesc = {
    "(생각보다 가게를 사는 데 돈이 많이 들었어. 전재산 '1000', 먼저 카운터를 구매해보자.)",
    "(It cost more than I thought to open a store. All property 1000, let's buy the counter first.)",
    "(思ったより店を買うのにお金がたくさんかかった。 全財産「1000」、まずはカウンターを購入してみよう)",
    "(买店铺比想象中要花了很多钱。 全部财产'1000'，先购买柜台吧)",
    "(買店鋪比想象中要花了很多錢。 全部財產是1000，請先買櫃檯)"};

// Each page continues the caption before it or starts a new sentence.
const Five kIntro[kIntroPageCount] = {
    {"직장생활을 해오던 주인공 냥이", "The main character's cat who has been working for the company,",
     "サラリーマン生活をしてきた主人公猫", "在公司工作的主人公猫", "在公司工作的主人公貓"},
    {"직장생활을 해오던 주인공 냥이 이리 치이고",
     "The main character's cat who has been working for the company, in the middle of be pushed here and "
     "there,",
     "サラリーマン生活をしてきた主人公猫、こっちで怒られて、あっちで怒られた日々の中で",
     "在公司工作的主人公猫到处挨骂的日子里,", "在公司工作的主人公貓到處捱罵的日子裏,"},
    {"직장생활을 해오던 주인공 냥이 이리 치이고 저리 치이던 와중",
     "The main character's cat who has been working for the company, in the middle of be pushed here and "
     "there,",
     "サラリーマン生活をしてきた主人公猫、こっちで怒られて、あっちで怒られた日々の中で",
     "在公司工作的主人公猫到处挨骂的日子里,", "在公司工作的主人公貓到處捱罵的日子裏,"},
    {"집에 가던 길, 우연히 들른 서점에서", "and while returning home, At a bookstore he accidentally stopped by,",
     "家に帰る途中偶然立ち寄った書店で", "回家的路上偶然光顾的书店", "回家的路上偶然光顧的書店"},
    {"집에 가던 길, 우연히 들른 서점에서 어릴 적 좋아하던 책을 발견하고 꿈을 떠올린다.",
     "and while returning home, At a bookstore he accidentally stopped by, he found a book that he liked "
     "when he was young and think of his dream.",
     "家に帰る途中偶然立ち寄った書店で 子どもの頃、好きだった本を見つけて夢を思い出す。",
     "回家的路上偶然光顾的书店 发现儿时喜欢的书，回想起梦想.", "回家的路上偶然光顧的書店 發現兒時喜歡的書，回想起夢想."},
    {"'어릴 적엔 만화책을 참 좋아했지.'", "'I liked comic books when I was young.'",
     "'幼い頃はマンガが本当に好きだった.'", "'我小时候喜欢看漫画书.'", "'我小時候喜歡看漫畫書.'"},
    {"'어릴 적엔 만화책을 참 좋아했지.' 그래, 좋았어! 그동안 모은 돈으로 만화 카페를 여는거야!",
     "'I liked comic books when I was young.' All right. Good! I'll open a cartoon cafe with the money I "
     "saved!",
     "'幼い頃はマンガが本当に好きだった.' よし、よし！ 今まで貯めたお金でマンガ喫茶を開くの!",
     "'我小时候喜欢看漫画书.' 是啊 很好! 用这段时间攒下的钱开漫画咖啡店!",
     "'我小時候喜歡看漫畫書.' 是啊 很好! 用這段時間攢下的錢開漫畫咖啡店!"},
    {"그렇게 주인공 냥이는 꿈과 희망을 안고 만화카페에 뛰어들게 되는데...",
     "The main character cat opens a cartoon cafe with dreams and hopes...",
     "主人公の猫は夢と希望を抱いて 漫画喫茶に飛び込むことになるんですが...",
     "就这样主人公猫抱着梦想和希望 跳进了漫画咖啡店...", "就這樣主人公貓抱着夢想和希望 跳進了漫畫咖啡店..."},
};

const Five kPlayer = {"- 나 -", "- Me -", "- 私 -", "- 我 -", "- 我 -"};
const Five kRuzu = {"- 타로 -", "- Ruzu -", "- 太郎 -", "- 塔罗 -", "- 塔羅 -"};

}  // namespace

std::span<const QuestRow> QuestRows() { return kQuests; }

const Five& FullyGivenTitle() { return kCounterTitle; }
const Five& FullyGivenDesc() { return kCounterDesc; }

const Five& IntroPage(int page) { return kIntro[page]; }

const Five& PlayerName() { return kPlayer; }
const Five& RuzuName() { return kRuzu; }

}  // namespace game::quest_tables

namespace game::quest_tables {

namespace {

using L = TargetList;
using O = OwnedTest;

constexpr QuestTarget kTargets[] = {
    {2004, "Kitchen", 0, L::Kitchen, 4, O::None},
    {1024, "BookCafe", 0, L::BookCafe, 8, O::TableTwoShown},
    {1025, "BookCafe", 0, L::BookCafe, 12, O::TableThreeShown},
    {1026, "BookCafe", 0, L::BookCafe, 28, O::FanShown},
    {1027, "BookCafe", 2, L::ComicBook, 1, O::OwnedFlag},
    {1028, "Kitchen", 0, L::Kitchen, 52, O::OwnedFlag},
    {1029, "Kitchen", 0, L::Kitchen, 16, O::OwnedFlag},
    {1030, "Kitchen", 0, L::Kitchen, 44, O::OwnedFlag},
    {1031, "Kitchen", 1, L::Recipe, 3, O::OwnedFlag},
    {1032, "BookCafe", 2, L::ComicBook, 2, O::OwnedFlag},
    {1033, "BookCafe", 0, L::BookCafe, 16, O::OwnedFlag},
    {1034, "BookCafe", 0, L::BookCafe, 32, O::OwnedFlag},
    {1035, "Kitchen", 0, L::Kitchen, 40, O::OwnedFlag},
    {1036, "Kitchen", 0, L::Kitchen, 12, O::OwnedFlag},
    {1037, "Kitchen", 2, L::ComicBook, 3, O::OwnedFlag},
    {1038, "Kitchen", 0, L::Kitchen, 36, O::OwnedFlag},
    {1039, "Kitchen", 1, L::Recipe, 6, O::OwnedFlag},
    {1040, "Kitchen", 0, L::Kitchen, 8, O::OwnedFlag},
    {1041, "BookCafe", 0, L::BookCafe, 20, O::OwnedFlag},
    {1042, "Kitchen", 2, L::ComicBook, 4, O::OwnedFlag},
    {1043, "Kitchen", 0, L::Kitchen, 28, O::OwnedFlag},
    {1044, "Kitchen", 1, L::Recipe, 9, O::OwnedFlag},
    {1045, "Kitchen", 0, L::Kitchen, 24, O::OwnedFlag},
    {1046, "BookCafe", 0, L::BookCafe, 36, O::OwnedFlag},
    {1047, "Kitchen", 0, L::Kitchen, 20, O::OwnedFlag},
    {1048, "Kitchen", 1, L::Recipe, 12, O::OwnedFlag},
    {1049, "BookCafe", 0, L::BookCafe, 24, O::OwnedFlag},
    {1051, "Kitchen", 2, L::ComicBook, 5, O::OwnedFlag},
    {1052, "Kitchen", 0, L::Kitchen, 32, O::OwnedFlag},
    {1053, "Kitchen", 1, L::Recipe, 15, O::OwnedFlag},
    {1054, "Kitchen", 0, L::Kitchen, 56, O::OwnedFlag},
    {1055, "Kitchen", 0, L::Kitchen, 48, O::OwnedFlag},
    {1056, "Kitchen", 1, L::Recipe, 18, O::OwnedFlag},
    {1057, "Kitchen", 2, L::ComicBook, 6, O::OwnedFlag},
};

}  // namespace

std::span<const QuestTarget> QuestTargets() { return kTargets; }

const QuestTarget* FindQuestTarget(int questID) {
  for (const QuestTarget& target : kTargets) {
    if (target.questID == questID) return &target;
  }
  return nullptr;
}

}  // namespace game::quest_tables

namespace game::quest_tables {

namespace {

constexpr const char* kGameStoreKeys[] = {
    // Money model and the last-play stamp.
    "Money", "CashMoney", "Popularity", "MoneyPerSec", "MoneyPerSecMax", "AutoMoney", "Time",
    // Tutorial positions of the catnip lure, the worker cats, the comic book room and the group room.
    "CatNipTutoTalkIndex", "ArrbeitCatTalkIndex", "QuestIndex", "ComicBookQuestIndex", "ReservationTalkIndex",
    // Cumulative missions: a count and a level each.
    "MoneyRamassageCnt", "MoneyRamassageLevel", "NewCatVisitCnt", "NewCatVisitLevel", "DishWashingCnt",
    "DishWashingLevel", "TotalCatVisitCnt", "TotalCatVisitLevel", "ComicBookShowCnt", "ComicBookShowLevel",
    "CookOrderCnt", "CookOrderLevel", "NewBookBuyCnt", "NewBookBuyLevel", "NewRecipeBuyCnt", "NewRecipeBuyLevel",
    "GroupRoomUseCnt", "GroupRoomUseLevel", "WakeUpArbeitCatCnt", "WakeUpArbeitCatLevel", "ComicBookRentalCnt",
    "ComicBookRentalLevel", "ComicBookCleanCnt", "ComicBookCleanLevel", "QuizRightAnswerCnt",
    "QuizRightAnswerLevel", "AdViewCnt", "AdViewCntLevel", "SilverVineWaterCntLevel",
    // The group room's last day and the submarine game's best score.
    "ExitDate", "BestScore",
};

}  // namespace

std::span<const char* const> GameStoreKeys() { return kGameStoreKeys; }

}  // namespace game::quest_tables
