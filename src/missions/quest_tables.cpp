// The main quest line's rows: id, talk type, reward, and the English texts that ship as they stand.
#include "missions/quest_tables.h"

namespace game::quest_tables {

namespace {

// Talk type of rows 0-11, quests 1000 to 1011. The row stores a plain character pointer, so
// compare its text, for instance through std::string_view; == between two such pointers compares
// addresses, and equal text in another source file may sit at another address.
constexpr const char* kTutorial = "tutorial";
// Talk type of all later rows except 1023. It starts at row 12, quest 2003, while the tutorial is
// still running, so this value alone does not tell that the tutorial is over.
constexpr const char* kQuest = "quest";
// Carried by one row only, quest 1023 at index 26, the last of the tutorial. It marks the border
// between the tutorial and the sink chain that begins with 2004.
constexpr const char* kTutorialComplete = "tutorialComplete";

// Rows 0-26 are the tutorial, 27-31 the sink chain, 32-64 the purchase quests. Ids do not ascend
// (12 is 2003, 15-16 are 2001-2002, 27-31 are 2004-2008) and there is no 1050.
constexpr QuestRow kQuests[] = {
    {1000, kTutorial, 0, "Tutorial 1",
     "Boss, you're here! I'm Ruzu, and I start work here today. Nice to meet you!"},
    {1001, kTutorial, 0, "Tutorial 1",
     "It's our first day, and not a single customer. I think it's because the shop is empty. Let's decorate "
     "it!"},
    {1002, kTutorial, 350, "- Buy a counter -",
     "(Opening the shop cost more than I thought. All I have left is 1,000, so let's buy the counter first.)"},
    {1003, kTutorial, 300, "- Buy a cushion -",
     "Oh! You finally bought the counter! The entrance looked so empty, but now it's fine!"},
    {1004, kTutorial, 300, "- Buy a cushion -",
     "But Boss, it still doesn't look like enough to welcome customers."},
    {1005, kTutorial, 300, "- Cushion bought -",
     "The cushion looks really soft! Customers can sit in comfort and enjoy their comics."},
    {1006, kTutorial, 100, "- Buy a wooden table -",
     "You bought a cushion, but customers still have nowhere to read. How about buying a table?"},
    {1007, kTutorial, 100, "- Wooden table bought -",
     "Wow! Now we're ready for guests! But something still seems to be missing... Boss?"},
    {1008, kTutorial, 0, "- Short of money 1 -", "(Nervous) (I don't have much money left...)"},
    {1009, kTutorial, 0, "- Short of money 2 -", "Have you run out of money?"},
    {1010, kTutorial, 0, "- Short of money 3 -", "(Guiltily) N-no... No..."},
    {1011, kTutorial, 0, "- Short of money 4 -",
     "Will you still be able to pay me? We have to work hard to earn money. Oh! A guest just came in! Let's "
     "be kind to our customers and earn some money!"},
    {2003, kQuest, 0, "- Buy a comic book -",
     "A customer is asking for a comic book, but we don't have a single one... (Muttering) A comic book cafe "
     "with no comic books?"},
    {1012, kQuest, 0, "- Buy a comic book -",
     "'Red cape cat' is a book I really like, meow. Oh! The bad wolf. If I were the heroine, I'd give that "
     "wolf a good scolding!"},
    {1013, kQuest, 0, "- Collect fish -", "The customer who read the book has paid. Let's pick it up!"},
    {2001, kQuest, 0, "- Collect fish -", "Picking up the money brought in some income, meow."},
    {2002, kQuest, 0, "- About the counters -",
     "Oh! These are, in order: fish, popularity and fish cans. Decorating the cafe raises its popularity."},
    {1014, kQuest, 0, "- About the counters -",
     "What you can buy depends on your popularity. Please do your best to decorate the cafe."},
    {1015, kQuest, 0, "- About the counters -",
     "How do I know all this? (I feel like someone is pulling my strings...)"},
    {1016, kQuest, 150, "- Buy a coffee machine -",
     "Anyway, the customer who finished the book wants something to eat now. But... do we have anything to "
     "cook with?"},
    {1017, kQuest, 150, "- Buy the mixed coffee recipe -",
     "Once you buy kitchen equipment, you can buy the recipes that go with it. Let's buy mixed coffee first."},
    {1018, kQuest, 150, "- Buy the table's third seat -",
     "Business is going well! ^^ Let's add a third seat to the table!"},
    {1019, kQuest, 150, "- Serve mixed coffee -", "Let's serve the customer who ordered a mixed coffee."},
    {1020, kQuest, 150, "- Serve mixed coffee -", "Let's serve the customer who ordered a mixed coffee."},
    {1021, kQuest, 0, "- How cooking works -", "Every dish is cooked by itself as soon as it is ordered."},
    {1022, kQuest, 0, "- Pick up the money -",
     "The customer loved the first dish! Oh! And the customer has paid for it!"},
    {1023, kTutorialComplete, 0, "- Tutorial complete -",
     "If we keep this up, I'll get my salary! Let's grow the shop together! You can do it!"},
    {2004, kQuest, 500, "- Buy a sink -", "The guests' dishes need washing! A clean cafe is a must. ^^"},
    {2005, kQuest, 500, "- Do the dishes -", "The sink is piled high with used dishes. Time to wash up."},
    {2006, kQuest, 500, "- Do the dishes -",
     "Of course, the comic cafe runs fine even if you don't, but it doesn't look nice, and washing the dishes "
     "earns you fish, so give it a try!"},
    {2007, kQuest, 500, "- Do the dishes -", "Shall we do the dishes? Keep tapping until the plate is clean."},
    {2008, kQuest, 500, "- Do the dishes -", "The sink is clean, and I'm so happy!"},
    {1024, kQuest, 500, "- Buy a second wooden table -",
     "Shouldn't we buy another wooden table for more customers?"},
    {1025, kQuest, 1000, "- Buy the wooden table's third seat -",
     "More and more customers are coming! While business is good, let's buy another wooden table!"},
    {1026, kQuest, 1000, "- Buy an electric fan -",
     "Customers say the shop is too hot. Boss, money is tight, so let's start with an electric fan!"},
    {1027, kQuest, 400, nullptr,
     "Boss, shouldn't we buy a new comic book now? I hear this one is popular these days!"},
    {1028, kQuest, 450, "- Buy a kitchen window -",
     "The kitchen is full of cooking smells. Boss, let's buy a window to air it out."},
    {1029, kQuest, 500, "- Buy a bin -", "Now that we have a window, let's buy a bin."},
    {1030, kQuest, 850, "- Buy a ramen machine -",
     "I think we're selling nothing but coffee. Shouldn't we sell some new food?"},
    {1031, kQuest, 400, "- Buy the cup noodle recipe -",
     "We bought a ramen machine, so let's buy its recipe too!"},
    {1032, kQuest, 300, nullptr, "A new comic book is out! Let's hurry and buy it."},
    {1033, kQuest, 1500, "- Buy a wooden table -",
     "The shop hasn't been open long, but it already looks like a great comic cafe. ^^"},
    {1034, kQuest, 450, "- Buy a doormat -", "We need a doormat at the entrance for our guests."},
    {1035, kQuest, 1500, "- Buy a cooking table -",
     "Boss... cooking is so awkward. Let's buy a cooking table to work faster (from the second cooking table "
     "on, cooking takes less time)!"},
    {1036, kQuest, 800, "- Buy a display case -", "Let's decorate the kitchen some more."},
    {1037, kQuest, 640, nullptr, nullptr},
    {1038, kQuest, 1300, "- Buy an oven -",
     "Do you like pizza? Chewy dough and stretchy cheese! Let's hurry and buy an oven."},
    {1039, kQuest, 450, "- Buy the pepperoni pizza recipe -",
     "Pepperoni is one of my favourite pizzas. Well, actually, every pizza is delicious!"},
    {1040, kQuest, 1000, "- Buy a kitchen fan -",
     "Boss... the oven you bought gives off so much heat. The kitchen is far too hot. Please buy a fan or "
     "something!"},
    {1041, kQuest, 2000, "- Buy a wooden table -", "Let's add one more seat."},
    {1042, kQuest, 680, nullptr, nullptr},
    {1043, kQuest, 1900, "- Buy a snack machine -", "Boss, let's buy a snack machine this time."},
    {1044, kQuest, 820, "- Buy the walnut cookie recipe -",
     "We bought a snack machine, so we need a recipe too. Let's bake walnut cookies like the famous ones from "
     "Cheonan."},
    {1045, kQuest, 1800, "- Buy a refrigerator -",
     "Boss, this is a strange thing to say, but we've never had a refrigerator until now... (How did we keep "
     "the ingredients?)"},
    {1046, kQuest, 1900, "- Buy a dessert bar -",
     "Let's buy a dessert bar and raise our income! Customers who use the dessert bar give us fish."},
    {1047, kQuest, 2000, "- Buy a rice cooker -", "Let's buy a rice cooker and bring in more customers."},
    {1048, kQuest, 700, "- Buy the rice and kimchi recipe -",
     "Boss... with our cooking skills, all we can make for our customers is rice and kimchi."},
    {1049, kQuest, 3000, "- Buy a wooden table -", "Let's buy the sixth seat!"},
    {1051, kQuest, 1400, nullptr, nullptr},
    {1052, kQuest, 2500, "- Buy a drinks machine -",
     "Shall we buy more kitchen equipment? How about a drinks machine that makes cold drinks?"},
    {1053, kQuest, 780, "- Buy the bottled water recipe -",
     "What's this? We bought a drinks machine, and it makes spring water! Is hiking your hobby, Boss? Oh my!"},
    {1054, kQuest, 1500, "- Buy a pantry -",
     "We have so many kinds of food now that we need a storeroom for the ingredients!"},
    {1055, kQuest, 3000, "- Buy a fryer -",
     "The fryer was a little expensive, so I held back, but now that our income is steady, we can buy it."},
    {1056, kQuest, 1400, "- Buy the French fries recipe -", "French fries are where fried food begins."},
    {1057, kQuest, 1480, nullptr, nullptr},
};

using Five = std::array<std::string, 5>;

// Title of quest 1002 in the usual language order. The English slot repeats the title in that
// quest's row of kQuests, so a change to one has to be made in the other as well.
const Five kCounterTitle = {"- 카운터 구매 -", "- Buy a counter -", "- カウンター購入 -", "- 柜台采购 -",
                            "- 櫃檯採購 -"};
// The 1,000 is written into each of the five texts and again into the kQuests row for 1002. It is
// not filled in from a variable, so a different amount means editing all six strings.
const Five kCounterDesc = {
    "(생각보다 가게를 사는 데 돈이 많이 들었어. 전재산 '1000', 먼저 카운터를 구매해보자.)",
    "(Opening the shop cost more than I thought. All I have left is 1,000, so let's buy the counter first.)",
    "(思ったより店を買うのにお金がたくさんかかった。 全財産「1000」、まずはカウンターを購入してみよう)",
    "(买店铺比想象中要花了很多钱。 全部财产'1000'，先购买柜台吧)",
    "(買店鋪比想象中要花了很多錢。 全部財產是1000，請先買櫃檯)"};

// Each page continues the caption before it or starts a new sentence.
const Five kIntro[kIntroPageCount] = {
    {"직장생활을 해오던 주인공 냥이", "Our hero, a cat who had worked at a company for years,",
     "サラリーマン生活をしてきた主人公猫", "在公司工作的主人公猫", "在公司工作的主人公貓"},
    {"직장생활을 해오던 주인공 냥이 이리 치이고",
     "Our hero, a cat who had worked at a company for years, pushed around here",
     "サラリーマン生活をしてきた主人公猫、こっちで怒られて、あっちで怒られた日々の中で",
     "在公司工作的主人公猫到处挨骂的日子里,", "在公司工作的主人公貓到處捱罵的日子裏,"},
    {"직장생활을 해오던 주인공 냥이 이리 치이고 저리 치이던 와중",
     "Our hero, a cat who had worked at a company for years, pushed around here and there,",
     "サラリーマン生活をしてきた主人公猫、こっちで怒られて、あっちで怒られた日々の中で",
     "在公司工作的主人公猫到处挨骂的日子里,", "在公司工作的主人公貓到處捱罵的日子裏,"},
    {"집에 가던 길, 우연히 들른 서점에서", "on the way home one day, stopped by a bookshop by chance,",
     "家に帰る途中偶然立ち寄った書店で", "回家的路上偶然光顾的书店", "回家的路上偶然光顧的書店"},
    {"집에 가던 길, 우연히 들른 서점에서 어릴 적 좋아하던 책을 발견하고 꿈을 떠올린다.",
     "on the way home one day, stopped by a bookshop by chance, found a book loved as a kitten, and "
     "remembered a dream.",
     "家に帰る途中偶然立ち寄った書店で 子どもの頃、好きだった本を見つけて夢を思い出す。",
     "回家的路上偶然光顾的书店 发现儿时喜欢的书，回想起梦想.", "回家的路上偶然光顧的書店 發現兒時喜歡的書，回想起夢想."},
    {"'어릴 적엔 만화책을 참 좋아했지.'", "'I really loved comic books when I was little.'",
     "「幼い頃はマンガが本当に好きだった」", "'我小时候喜欢看漫画书.'", "'我小時候喜歡看漫畫書.'"},
    {"'어릴 적엔 만화책을 참 좋아했지.' 그래, 좋았어! 그동안 모은 돈으로 만화 카페를 여는거야!",
     "'I really loved comic books when I was little.' Right, that's it! I'll open a comic cafe with the "
     "money I've saved!",
     "「幼い頃はマンガが本当に好きだった」 よし、決めた！ 今まで貯めたお金でマンガ喫茶を開くんだ！",
     "'我小时候喜欢看漫画书.' 是啊 很好! 用这段时间攒下的钱开漫画咖啡店!",
     "'我小時候喜歡看漫畫書.' 是啊 很好! 用這段時間攢下的錢開漫畫咖啡店!"},
    {"그렇게 주인공 냥이는 꿈과 희망을 안고 만화카페에 뛰어들게 되는데...",
     "And so our hero leaps into running a comic cafe, full of dreams and hopes...",
     "主人公の猫は夢と希望を抱いて 漫画喫茶に飛び込むことになるんですが...",
     "就这样主人公猫抱着梦想和希望 跳进了漫画咖啡店...", "就這樣主人公貓抱着夢想和希望 跳進了漫畫咖啡店..."},
};

// The dashes and blanks are part of the name, as they are in the quest titles, so the string is
// complete without further decoration.
const Five kPlayer = {"- 나 -", "- Me -", "- 私 -", "- 我 -", "- 我 -"};
// The English name also appears inside the spoken line of quest 1000, where the speaker introduces
// herself. Changing slot 1 here without that line would make the two disagree.
const Five kRuzu = {"- 타로 -", "- Ruzu -", "- 太郎 -", "- 塔罗 -", "- 塔羅 -"};

}  // namespace

// Returns a view of the static array, so it stays valid for the whole run and copies nothing. A
// position cannot be worked out from an id: index 12 is quest 2003 and index 32 is quest 1024, so
// going from id to position takes a search. Inserting or moving a row changes which quest every
// later position means. Test title and line separately for nullptr: quests 1027 and 1032 lack only
// the title, while 1037, 1042, 1051 and 1057 lack both.
std::span<const QuestRow> QuestRows() { return kQuests; }

// Returns a reference to a table of std::string objects that are built at program start. Call it
// once start-up initialisation is done, not from another source file's global initialiser, where
// the order is not fixed.
const Five& FullyGivenTitle() { return kCounterTitle; }
const Five& FullyGivenDesc() { return kCounterDesc; }

// The page indexes the array directly, so it must lie between 0 and kIntroPageCount - 1, that is 0
// to 7. Each entry is a whole caption and not a piece to append: Korean page 1 repeats the words
// of page 0 and adds to them. Pages 1 and 2 are identical in Japanese and in both Chinese forms,
// so turning that page leaves the text unchanged in those languages.
const Five& IntroPage(int page) { return kIntro[page]; }

// The choice between this name and RuzuName is not stored in QuestRow; the caller has to make it
// from the quest id.
const Five& PlayerName() { return kPlayer; }
const Five& RuzuName() { return kRuzu; }

}  // namespace game::quest_tables

namespace game::quest_tables {

namespace {

using L = TargetList;
using O = OwnedTest;

// One row for each quest that sends the player to a shop item: 2004 and then 1024 to 1057, in the
// order of kQuests. The tab has to agree with the list: 0 goes with Kitchen and BookCafe, 1 with
// Recipe, 2 with ComicBook. The place does not follow from the list, since comic book quests 1027
// and 1032 open under BookCafe and the other four under Kitchen. The index counts from zero within
// its own list, so the same number can mean different items: 12 appears under BookCafe, Kitchen
// and Recipe.
constexpr QuestTarget kTargets[] = {
    {2004, "Kitchen", 0, L::Kitchen, 4, O::None},
    {1024, "BookCafe", 0, L::BookCafe, 8, O::PieceShown},
    {1025, "BookCafe", 0, L::BookCafe, 12, O::PieceShown},
    {1026, "BookCafe", 0, L::BookCafe, 28, O::PieceShown},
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

// Adds the list index to the first item id of the list, undoing the subtraction by which the index
// is defined. Quest 1024 has BookCafe index 8 and gives 2009; quest 1031 has Recipe index 3 and
// gives 5004. The index is not checked against the length of the list. The switch has no default
// label, so compilers that warn about unhandled enum values can point here when TargetList grows.
int ItemIdOf(const QuestTarget& target) {
  switch (target.list) {
    // The base is the id of the entry at index 0, hence 1001 and not 1000. Quest 2004, at index 4,
    // gives 1005.
    case TargetList::Kitchen: return 1001 + target.listIndex;
    case TargetList::BookCafe: return 2001 + target.listIndex;
    // Comic books start at 4001, so the bases do not rise evenly from list to list and cannot be
    // computed from the enum's order.
    case TargetList::ComicBook: return 4001 + target.listIndex;
    case TargetList::Recipe: return 5001 + target.listIndex;
  }
  // Reached only if the list holds a value outside the four enumerators. With indexes from zero
  // upwards, no list yields 0, so it cannot be mistaken for an item.
  return 0;
}

// Scans the table from the start and returns the first match; the ids in it are unique, so the
// order of rows does not affect the result. With 34 rows a plain scan is enough. The pointer
// refers to static data: it stays valid for the whole run and must not be freed. Callers have to
// test for nullptr before reading it or passing the row to ItemIdOf.
const QuestTarget* FindQuestTarget(int questID) {
  for (const QuestTarget& target : kTargets) {
    if (target.questID == questID) return &target;
  }
  // This is an ordinary result, not an error. Quest 1002 asks for a counter and 2007 for washing
  // up, and neither has a row, just like the dialogue steps.
  return nullptr;
}

}  // namespace game::quest_tables

namespace game::quest_tables {

namespace {

// Leaving a key out means that a new game does not clear it through this list, so an old count or
// level could carry over; add the key here whenever a counter is added. The strings must match the
// stored names exactly, and renaming one leaves the value saved under the old name behind. Do not
// build level names by rule: most replace Cnt with Level, but AdViewCntLevel and
// SilverVineWaterCntLevel keep both parts.
constexpr const char* kGameStoreKeys[] = {
    // The quest line's position.
    "QuestIndex",
    // Cumulative missions: a count and a level each.
    "MoneyRamassageCnt", "MoneyRamassageLevel", "NewCatVisitCnt", "NewCatVisitLevel", "DishWashingCnt",
    "DishWashingLevel", "TotalCatVisitCnt", "TotalCatVisitLevel", "ComicBookShowCnt", "ComicBookShowLevel",
    "CookOrderCnt", "CookOrderLevel", "NewBookBuyCnt", "NewBookBuyLevel", "NewRecipeBuyCnt", "NewRecipeBuyLevel",
    "GroupRoomUseCnt", "GroupRoomUseLevel", "WakeUpArbeitCatCnt", "WakeUpArbeitCatLevel", "ComicBookRentalCnt",
    "ComicBookRentalLevel", "ComicBookCleanCnt", "ComicBookCleanLevel", "QuizRightAnswerCnt",
    "QuizRightAnswerLevel", "AdViewCnt", "AdViewCntLevel", "SilverVineWaterCntLevel",
};

}  // namespace

// The view and the strings it points to are static, so the caller may keep them. The order carries
// no meaning for clearing, since each key stands by itself.
std::span<const char* const> GameStoreKeys() { return kGameStoreKeys; }

}  // namespace game::quest_tables
