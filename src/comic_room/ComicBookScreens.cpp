/*
 * Creates the objects of the comic room, from furniture, guests and menus to the pop-up windows,
 * and leaves their handles in ComicBookManager. BuildComicRoomScreens first fills a scaled room
 * layer, then adds the windows to the canvas. Taps run the other way: listeners call methods of
 * the managers, passing a shelf, book, spot or part number where the target needs one. Those
 * numbers are also the indices of the manager's vectors, so creation order is part of the
 * contract. It also decides what covers what, as later siblings lie on top of earlier ones.
 */
#include "comic_room/ComicBookScreens.h"

#include <array>
#include <string>
#include <vector>

#include "frame/TalkManager.h"
#include "comic_room/ComicBookManager.h"
#include "comic_room/comic_tables.h"
#include "frame/UIManager.h"
#include "items/ItemManager.h"
#include "missions/QuestManager.h"
#include "platform/path_agent.h"
#include "shop/AdRewardManager.h"
#include "platform/render/viewport.h"
#include "platform/ui_kit.h"

namespace game {

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;
using platform::World;
using namespace platform::ui;
using Texts = std::array<std::string, 5>;

// The room is laid out on the tutorial's board, which every place's layer shrinks onto the canvas.
constexpr float kLayerScale = 0.9f;
// Centres of the four bottom buttons, mirrored about 0. They are about 285 apart and each button
// is 180 wide, which leaves a gap of about 105.
constexpr std::array<float, 4> kBottomX = {-427, -142, 142, 427};
// In layer units; after the 0.9 scale the row stands at -882 on the canvas.
constexpr float kBottomY = -980;

// Where each furniture slot stands, in the order of the slot table (bookshelves 1-6, librarian table,
// return box, gate, tree, ladder, wall books), and its size.
struct SlotPlace {
  // Prefix of the object names; the piece number is appended, giving BookSelf10 to BookSelf13 for
  // the first shelf.
  const char* name;
  // Number of the tier 0 sprite. Higher tiers count up from it, so slot 0 uses Interior/6001 to
  // Interior/6004.
  int firstId;
  // Also the base for things placed relative to a slot, such as the gate's exits and the tip
  // button.
  Vec3 at;
  // Size of the whole piece; a gate door gets half of this width.
  Vec2 size;
};
// The index is the slot number and must agree with TierObjects. Slots 6 (librarian table) and 8
// (gate) are also addressed by literal index further down, so moving an entry means changing those
// places too.
constexpr SlotPlace kSlots[12] = {
    {"BookSelf1", 6001, {-265, -65, 0}, {170, 160}},  {"BookSelf2", 6101, {-60, -65, 0}, {170, 160}},
    {"BookSelf3", 6201, {145, -65, 0}, {170, 160}},   {"BookSelf4", 6301, {-265, 300, 0}, {170, 160}},
    {"BookSelf5", 6401, {-60, 300, 0}, {170, 160}},   {"BookSelf6", 6501, {145, 300, 0}, {170, 160}},
    {"LibrarianTable", 6601, {-120, -520, 0}, {300, 140}}, {"ReturnBook", 6701, {318, -777, 0}, {200, 180}},
    {"Gate", 6801, {430, 640, 0}, {220, 260}},        {"Tree", 6901, {-480, 420, 0}, {150, 230}},
    {"Ladder", 6051, {400, 250, 0}, {130, 380}},      {"WallBook", 6151, {0, 700, 0}, {420, 150}},
};
// Shared by the guests' walking targets and the open-book pictures, so seat s means the same place
// in both.
constexpr Vec3 kSeats[3] = {{-200, -250, 0}, {60, -250, 0}, {330, 40, 0}};
// All 32 guest templates are placed here.
constexpr Vec3 kGuestStart{-540, -780, 0};

// Every table below keeps the same language order: Korean, English, Japanese, Simplified Chinese,
// Traditional Chinese. A new text needs all five entries in that order, because a label is picked
// by position alone.
const Texts kOpenTitle = {"만화방 오픈", "Open the Comic Book Room", "漫画部屋オープン", "开放漫画屋", "開放漫畫屋"};
// The price and the popularity are typed into the strings and not filled in from a rule, so a
// change of either has to be made in all five.
const Texts kOpenDesc = {"150,000 물고기로 만화방을 열까요?\n인기도 550 이상이 필요해요.",
                         "Open the comic book room for 150,000 Fish?\nIt needs a popularity of 550.",
                         "150,000魚で漫画部屋を開けますか？\n人気度550以上が必要です。",
                         "要用150,000鱼开放漫画屋吗？\n需要550以上的人气。",
                         "要用150,000魚開放漫畫屋嗎？\n需要550以上的人氣。"};
const Texts kOpenBtn = {"오픈", "Open", "オープン", "开放", "開放"};
const Texts kReturnTitle = {"반납함", "Return Box", "返却ボックス", "还书箱", "還書箱"};
const Texts kCollect = {"받기", "Collect", "受け取る", "领取", "領取"};
const Texts kBuyShelf = {"책장 구입", "Buy a shelf", "本棚を買う", "购买书架", "購買書架"};
const Texts kRentTab = {"대여", "Rent", "レンタル", "出借", "出借"};
const Texts kReadTab = {"읽기", "Read", "読む", "阅读", "閱讀"};
// The trailing space is needed: the shelf tabs append the number directly, as in "Shelf " + "1".
const Texts kShelfWord = {"책장 ", "Shelf ", "本棚 ", "书架 ", "書架 "};
const Texts kIndexTitle = {"만화 도감", "Book Index", "漫画図鑑", "漫画图鉴", "漫畫圖鑑"};
const Texts kSandBagTitle = {"모래 시계", "Sandglasses", "砂時計", "沙漏", "沙漏"};
const Texts kSandHint = {"모래 시계를 쓸 책장을 고르세요", "Choose the shelf for the sandglass",
                         "砂時計を使う本棚を選んでください", "请选择要使用沙漏的书架", "請選擇要使用沙漏的書架"};
const Texts kSandWarning = {"남은 시간보다 긴 모래 시계예요.", "This sandglass is longer than the time left.",
                            "残り時間より長い砂時計です。", "沙漏比剩余时间还长。", "沙漏比剩餘時間還長。"};
const Texts kNoRental = {"대여 중인 책이 없어요.", "No book is being rented.", "貸し出し中の本がありません。",
                         "没有正在出借的书。", "沒有正在出借的書。"};
const Texts kUse = {"사용", "Use", "使う", "使用", "使用"};
const Texts kOk = {"확인", "OK", "OK", "确认", "確認"};
const Texts kTipTitle = {"팁", "Tips", "チップ", "小费", "小費"};
const Texts kQuestGo = {"바로가기", "Go", "移動", "前往", "前往"};
const Texts kQuestGet = {"보상 받기", "Reward", "報酬を受け取る", "领取奖励", "領取獎勵"};

// Makes a picture that ignores taps, so whatever lies beneath it still receives them. It starts
// hidden unless shown is passed as true, which the book icons do.
GameObject Still(World& w, const std::string& name, GameObject parent, Vec3 at, Vec2 size, const std::string& sprite,
                 bool shown = false) {
  GameObject o = Panel(w, name, parent, at, size, kWhite, sprite);
  // The image is checked for null before its raycast flag is touched.
  if (platform::Image* image = o.GetImage()) image->raycastTarget = false;
  o.SetActive(shown);
  return o;
}

// For windows that are opened and closed by their active flag. The book index and the rental
// pop-up use WindowFrame directly instead, as they are hidden by a zero scale.
GameObject Window(World& w, const std::string& name, GameObject canvas, Vec3 at, Vec2 size) {
  GameObject o = WindowFrame(w, name, canvas, at, size);
  o.SetActive(false);
  return o;
}

// Bundles the references that the build functions share. It is a local of BuildComicRoomScreens
// and is gone when that returns, so tap handlers capture pointers to the managers and never the
// Builder itself.
struct Builder {
  World& w;
  ComicBookManager& m;
  // Reached by the shop button and by the close buttons that go through FadeBlickExit.
  ItemManager& items;

  // A label whose text follows the language.
  GameObject Caption(const std::string& name, GameObject parent, Vec3 at, Vec2 size, int font, const Texts& texts,
                     Color color = kInk) {
    // Entry 0, the Korean text, is what the label shows when created.
    GameObject label = Label(w, name, parent, at, size, font, color, texts[0]);
    // Pairs the label with its five texts. Labels made with Label directly do not enter this list,
    // so use Caption for fixed wording and Label for text that is filled in while playing.
    m.roomLabels.push_back({label, texts});
    return label;
  }
  // Makes a box without text and lays a caption named name + "Txt" over its full size. Font 36 and
  // white are fixed here, so a button that needs another look is put together by hand from
  // ButtonBox and Caption.
  GameObject Button(const std::string& name, GameObject parent, Vec3 at, Vec2 size, Color color, const Texts& caption,
                    std::function<void()> onTap) {
    GameObject b = ButtonBox(w, name, parent, at, size, color);
    Caption(name + "Txt", b, {0, 0, 0}, size, 36, caption, kWhite);
    b.GetButton()->AddListener(std::move(onTap));
    return b;
  }
  // Fixes size and colour so that the close crosses look alike; only place and action differ.
  GameObject Close(const std::string& name, GameObject parent, Vec3 at, std::function<void()> onTap) {
    GameObject b = CloseButton(w, name, parent, at, {80, 80}, kRedButton);
    b.GetButton()->AddListener(std::move(onTap));
    return b;
  }
};

// Translates a slot number into the manager's own vector, in the order of kSlots. The pointer lets
// the caller resize and fill that vector in place. There is no range check, so slot must be 0 to
// 11.
std::vector<GameObject>* TierObjects(ComicBookManager& m, int slot) {
  std::vector<GameObject>* objects[12] = {&m.nOneBookSelf, &m.nTwoBookSelf, &m.nThreeBookSelf, &m.nFourBookSelf,
                                          &m.nFiveBookSelf, &m.nSixBookSelf, &m.librarianTable, &m.returnBook,
                                          &m.gate,          &m.tree,         &m.ladder,         &m.wallBook};
  return objects[slot];
}

// ---- The room ----

void BuildFurniture(Builder& b, GameObject layer) {
  World& w = b.w;
  ComicBookManager& m = b.m;
  // The tap handlers run long after this function has returned, so they take a copy of this
  // pointer.
  ComicBookManager* mp = &m;
  GameObject root = w.Create("ComicRoomFurniture", layer);
  // Created before the furniture, so the librarian table at (-120, -520) covers the lower part of
  // the cat, which stands 90 higher at y -430.
  m.ceoCat = Still(w, "CeoCat", root, kSlots[6].at + Vec3{0, 90, 0}, {150, 150}, "CatBody/Ceo");
  for (int slot = 0; slot < 12; ++slot) {
    const SlotPlace& p = kSlots[slot];
    std::vector<GameObject>& tiers = *TierObjects(m, slot);
    // The gate needs six pieces for its four tiers, 1 + 2 + 2 + 1, because tiers 1 and 2 consist
    // of two doors. The other slots have one piece per tier.
    const int pieces = slot == 8 ? 6 : 4;
    // Gives the vector its full length first, since the pieces are stored by index below.
    tiers.assign(static_cast<std::size_t>(pieces), GameObject{});
    for (int t = 0; t < pieces; ++t) {
      // The gate's middle tiers show two pieces each: the left and the right door.
      const int tier = slot == 8 ? (t == 0 ? 0 : t <= 2 ? 1 : t <= 4 ? 2 : 3) : t;
      Vec3 at = p.at;
      Vec2 size = p.size;
      // Halves the gate into doors that meet in the middle. With the gate at x 430 and 220 wide,
      // the left door is 110 wide at x 375 and the right one 110 wide at x 485, touching at 430.
      if (slot == 8 && (t == 1 || t == 3)) at.x -= p.size.x / 4, size.x /= 2;
      if (slot == 8 && (t == 2 || t == 4)) at.x += p.size.x / 4, size.x /= 2;
      // Both doors of a tier share one sprite: pieces 3 and 4 are tier 2 and use Interior/6803.
      const std::string sprite = "Interior/" + std::to_string(p.firstId + tier);
      // The name takes the piece number and not the tier, which keeps the two doors of a tier
      // apart.
      GameObject o = Still(w, std::string(p.name) + std::to_string(t), root, at, size, sprite);
      // Undoes what Still has just switched off; without it the buttons added to shelves and
      // return box below would get no taps.
      if (platform::Image* image = o.GetImage()) image->raycastTarget = true;
      tiers[static_cast<std::size_t>(t)] = o;
    }
  }
  // Bookshelves open the book dictionary on their shelf; the return box opens itself.
  for (int slot = 0; slot < 6; ++slot) {
    // Every tier gets the listener, so the shelf reacts whichever tier is on show.
    // BookDictionaryUiCall counts shelves from 1, hence slot + 1.
    for (GameObject tier : *TierObjects(m, slot))
      tier.Add<platform::Button>().AddListener([mp, slot] { mp->BookDictionaryUiCall(slot + 1); });
  }
  // Has to follow the loop above that fills returnBook; before it the vector holds no pieces to
  // attach buttons to.
  for (GameObject tier : m.returnBook) tier.Add<platform::Button>().AddListener([mp] { mp->ComicBookRentalReturnUiCall(); });
  // Two open wings at x 350 and 510, 80 to either side of the gate's middle. The single picture
  // below stands in the middle itself; all three start hidden.
  m.gateOpen_1 = {Still(w, "GateOpen1Left", root, kSlots[8].at + Vec3{-80, 0, 0}, {60, 240}, "ComicRoom/GateOpen"),
                  Still(w, "GateOpen1Right", root, kSlots[8].at + Vec3{80, 0, 0}, {60, 240}, "ComicRoom/GateOpen")};
  m.gateOpen_2 = Still(w, "GateOpen2", root, kSlots[8].at, {200, 240}, "ComicRoom/GateOpen");
  // Reading seats: the first two bookshelves each bring a table, the ladder a third seat.
  m.tableSet.clear();
  // These are the shelf objects themselves, not new ones: entries 0 to 3 are the tiers of shelf 1
  // and 4 to 7 those of shelf 2. Hiding a shelf tier therefore hides the table entry too.
  for (GameObject tier : m.nOneBookSelf) m.tableSet.push_back(tier);
  for (GameObject tier : m.nTwoBookSelf) m.tableSet.push_back(tier);
  // Taken after the tiers have been filled, since it copies the ladder's handles as they are at
  // this moment.
  m.LadderSet = m.ladder;

  // A parent of its own, created after the furniture, keeps the effects above every piece.
  GameObject effects = w.Create("ComicRoomBuyEffects", layer);
  m.buyEffect.clear();
  // One effect per slot, at the slot's place, so buyEffect[slot] belongs to kSlots[slot].
  for (int e = 0; e < 12; ++e) {
    GameObject effect = Still(w, "ComicRoomBuyEffect" + std::to_string(e), effects, kSlots[e].at, {200, 200}, "Effect/Buy");
    effect.Add<platform::Animator>();
    m.buyEffect.push_back(effect);
  }
}

// Prepares what the guests need: an empty parent, the seats and exits they walk to, one hidden
// template per kind, and an open-book picture per seat. No guest is put into the room here.
void BuildGuests(Builder& b, GameObject layer) {
  World& w = b.w;
  ComicBookManager& m = b.m;
  // Stays empty in this function; the templates get a separate parent further down.
  m.guestCatParent = w.Create("ComicRoomGuests", layer);
  GameObject targets = w.Create("ComicRoomGuestTargets", layer);
  m.guestCatMoveAiTarget.clear();
  // The targets are bare objects without a picture; only their position matters.
  for (int s = 0; s < 3; ++s) {
    GameObject t = w.Create("GuestSeat" + std::to_string(s), targets);
    t.SetLocalPosition(kSeats[s]);
    m.guestCatMoveAiTarget.push_back(t);
  }
  // Two points on the gate's axis: with the gate at (430, 640) the first is (430, 520), in front
  // of it, and the second (430, 900), beyond it. The index tells them apart, so keep the order.
  const Vec3 exits[2] = {kSlots[8].at + Vec3{0, -120, 0}, kSlots[8].at + Vec3{0, 260, 0}};
  m.guestCatExitTarget.clear();
  for (int e = 0; e < 2; ++e) {
    GameObject t = w.Create("GuestExit" + std::to_string(e), targets);
    t.SetLocalPosition(exits[e]);
    m.guestCatExitTarget.push_back(t);
  }
  GameObject templates = w.Create("ComicRoomGuestTemplates", layer);
  m.guestCat.clear();
  for (int kind = 0; kind < 32; ++kind) {
    // The sprite numbers have a gap. Kinds 0 to 15 give 1001 to 1016, then 7 are skipped, so kind
    // 16 gives 1024 and kind 31 gives 1039.
    const int guestIndex = kind < 16 ? kind : kind + 7;
    GameObject cat = Still(w, "ComicRoomGuest" + std::to_string(kind), templates, kGuestStart, {150, 150},
                           "CatBody/" + std::to_string(1001 + guestIndex));
    // Animator and PathAgent sit on the template itself, ready before a cat of this kind is shown.
    cat.Add<platform::Animator>();
    cat.Add<platform::PathAgent>();
    m.guestCat.push_back(cat);
  }
  m.bookRead.clear();
  // Each book hangs 110 above its seat, for seat 0 at (-200, -140). They start with ItemIcon/4001,
  // the icon of book 0.
  for (int s = 0; s < 3; ++s)
    m.bookRead.push_back(Still(w, "BookRead" + std::to_string(s), layer, kSeats[s] + Vec3{0, 110, 0}, {80, 80}, "ItemIcon/4001"));
}

// Makes a book, an effect, a coin and a coin label for each drop spot. The four vectors run in
// parallel: index s is the same spot in all of them, and the taps pass s on.
void BuildDroppedBooks(Builder& b, GameObject layer) {
  World& w = b.w;
  ComicBookManager& m = b.m;
  ComicBookManager* mp = &m;
  GameObject root = w.Create("ComicRoomDroppedBooks", layer);
  // Emptied first so that the position in each vector equals the spot number.
  m.dumyBooks.clear();
  m.dumyBooksMoneyEffect.clear();
  m.dumyRewardMoney.clear();
  m.dumyRewardMoneyTxt.clear();
  for (int s = 0; s < comic_tables::kDropSpots; ++s) {
    const Vec3 spot = comic_tables::DropSpot(s);
    const std::string n = std::to_string(s);
    // A book falls from above its spot.
    GameObject book = ButtonBox(w, "DumyBook" + n, root, spot + Vec3{0, 260, 0}, {100, 90}, kWhite, {}, "ComicRoom/DumyBook");
    // Only the spot is passed; from it the manager can reach the effect, coin and label that
    // belong to this book.
    book.GetButton()->AddListener([mp, s] { mp->DumyBookPickUp(s); });
    book.SetActive(false);
    m.dumyBooks.push_back(book);
    GameObject effect = Still(w, "DumyBooksMoneyEffect" + n, root, spot, {150, 150}, "Effect/Buy");
    effect.Add<platform::Animator>();
    m.dumyBooksMoneyEffect.push_back(effect);
    // Lies directly on the spot, whereas the book is created 260 above it.
    GameObject coin = ButtonBox(w, "DumyRewardMoney" + n, root, spot, {90, 90}, kWhite, {}, "UI/Coin");
    coin.GetButton()->AddListener([mp, s] { mp->MoneyGet(s); });
    coin.SetActive(false);
    m.dumyRewardMoney.push_back(coin);
    // Placed at the low label position of the spot, with "+ 100" as its first text.
    GameObject label = Label(w, "DumyRewardMoneyTxt" + n, root, comic_tables::CoinLabelLow(s), {160, 50}, 34, kInk, "+ 100");
    label.SetActive(false);
    m.dumyRewardMoneyTxt.push_back(label);
  }
}

// Makes the bottom row, the way back to the cafe, the tip jar and the two quest buttons. The tip
// and quest buttons start hidden, the others are visible at once.
void BuildRoomMenus(Builder& b, GameObject layer, UIManager& ui) {
  World& w = b.w;
  ComicBookManager& m = b.m;
  ComicBookManager* mp = &m;
  ItemManager* items = &b.items;
  // The order matches the listeners attached below: shop, return box, sandglasses, book index.
  const std::array<const char*, 4> icons = {"UI/ShopMenu", "ComicRoom/ReturnMenu", "UI/Hourglass", "ComicRoom/IndexMenu"};
  m.bottomMenuSet.clear();
  for (std::size_t i = 0; i < 4; ++i)
    m.bottomMenuSet.push_back(ButtonBox(w, "ComicRoomBottomBtn" + std::to_string(i), layer, {kBottomX[i], kBottomY, 0},
                                        {180, 170}, kWhite, {}, icons[i]));
  m.bottomMenuSet[0].GetButton()->AddListener([items] { items->CommonUpgradePopUpCall("ComicBook"); });
  // Opens the same window as a tap on the return box in the room.
  m.bottomMenuSet[1].GetButton()->AddListener([mp] { mp->ComicBookRentalReturnUiCall(); });
  m.bottomMenuSet[2].GetButton()->AddListener([mp] { mp->SandTimeBagUICall(); });
  // Opens the index of series 0, as a tap on the first book of the reading tab does.
  m.bottomMenuSet[3].GetButton()->AddListener([mp] {
    mp->SelectComicBookIndexPopupCall(0);
  });
  // A second handle to the hourglass button, not another button: hiding or disabling one affects
  // both.
  m.sendItemUseBtn = m.bottomMenuSet[2];
  // The way back stands where every place keeps it, on the left (the top bar's tip jar covers the top corner).
  m.placeMoveBtn = ButtonBox(w, "ComicRoomPlaceMoveBtn", layer, {-480, -445, 0}, {110, 110}, kWhite, {}, "UI/MoveBookCafe");
  // Captures the manager behind the reference, not this function's parameter, so the UIManager has
  // to live as long as the button.
  m.placeMoveBtn.GetButton()->AddListener([&ui] { ui.MovePlace("BookCafe"); });

  // Ends up at (30, -370), up and to the right of the librarian table.
  m.tipBtn = ButtonBox(w, "ComicRoomTipBtn", layer, kSlots[6].at + Vec3{150, 150, 0}, {120, 120}, kWhite, {}, "UI/TipJar");
  // A child of the button, so it appears and disappears with it.
  m.tipBtnTxt = PlatedLabel(w, "ComicRoomTipBtnTxt", m.tipBtn, {0, -80, 0}, {200, 46}, 28);
  m.tipBtn.GetButton()->AddListener([mp] { mp->ComicBookAutoMoneyUICall(); });
  m.tipBtn.SetActive(false);
  m.questBtn = ButtonBox(w, "ComicRoomQuestBtn", layer, {480, -420, 0}, {160, 160}, kWhite, {}, "Quest/QuestBtn");
  m.questBtn.GetButton()->AddListener([mp] { mp->QuestInIt(); });
  m.questBtn.SetActive(false);
  // Shares place and size with questBtn and is created later, so it would cover questBtn if both
  // were shown.
  m.questCompleteBtn =
      ButtonBox(w, "ComicRoomQuestCompleteBtn", layer, {480, -420, 0}, {160, 160}, kWhite, {}, "Quest/QuestCompleteBtn");
  m.questCompleteBtn.GetButton()->AddListener([mp] { mp->QuestComplete(); });
  m.questCompleteBtn.SetActive(false);
}

// Lays the building site over the room. It is built after furniture and menus so that it covers
// them, and its open button is a child, so hiding workImg removes both.
void BuildClosedRoom(Builder& b, GameObject layer) {
  World& w = b.w;
  ComicBookManager& m = b.m;
  ComicBookManager* mp = &m;
  m.workImg = Panel(w, "ComicRoomWorkImg", layer, {0, -60, 0}, {1200, 1760}, kWhite, "ComicRoom/WorkImg");
  m.comicBookRoomOpenBtn = ButtonBox(w, "ComicBookRoomOpenBtn", m.workImg, {0, -300, 0}, {420, 130}, kGreenButton);
  // Put together by hand because Builder::Button fixes font 36 and this caption has 44.
  b.Caption("ComicBookRoomOpenBtnTxt", m.comicBookRoomOpenBtn, {0, 0, 0}, {420, 130}, 44, kOpenBtn, kWhite);
  m.comicBookRoomOpenBtn.GetButton()->AddListener([mp] { mp->ComicBookRoomOpenUICall(); });
  // The button starts non-interactable, so a refused tap gets its own reply next to the normal
  // listener.
  m.comicBookRoomOpenBtn.GetButton()->onRefused = [mp] { mp->SayWhyNotOpen(); };
  m.comicBookRoomOpenBtn.SetInteractable(false);
}

// The marks are created after furniture, guests and dropped books but before the menus. The dim
// therefore darkens the room while the bottom buttons stay bright above it.
void BuildTutorialMarks(Builder& b, GameObject layer) {
  World& w = b.w;
  ComicBookManager& m = b.m;
  m.comicBookFadeBlack = Panel(w, "ComicBookFadeBlack", layer, {0, 0, 0}, {1200, 2134}, kDim);
  // Lets taps through the dim to the furniture underneath.
  m.comicBookFadeBlack.GetImage()->raycastTarget = false;
  m.comicBookFadeBlack.SetActive(false);
  m.comicBookFadeWhite = TutorialFrame(w, "ComicBookFadeWhite", layer);
}

// ---- Windows ----

void BuildOpenPopUp(Builder& b, GameObject canvas) {
  ComicBookManager& m = b.m;
  ComicBookManager* mp = &m;
  // The dim is created before its window so that it lies below it. Tapping it closes the pop-up
  // just like the cross does.
  m.comicBookRoomOpenSetFadeBlack = WindowDim(b.w, "ComicBookRoomOpenSetFadeBlack", canvas, DimTaps::Button);
  m.comicBookRoomOpenSetFadeBlack.GetButton()->AddListener([mp] { mp->ComicBookRoomUIExit(); });
  m.comicBookRoomOpenSet = Window(b.w, "ComicBookRoomOpenSet", canvas, {0, 0, 0}, {860, 640});
  b.Caption("ComicBookRoomOpenTitle", m.comicBookRoomOpenSet, {0, 230, 0}, {800, 80}, 48, kOpenTitle, kBrown);
  b.Caption("ComicBookRoomOpenDesc", m.comicBookRoomOpenSet, {0, 40, 0}, {800, 220}, 38, kOpenDesc);
  b.Button("ComicBookRoomOpenStartBtn", m.comicBookRoomOpenSet, {0, -200, 0}, {320, 110}, kGreenButton, kOpenBtn,
           [mp] { mp->ComicBookRoomOpenStart(); });
  b.Close("ComicBookRoomOpenExitBtn", m.comicBookRoomOpenSet, {370, 270, 0}, [mp] { mp->ComicBookRoomUIExit(); });
}

// Builds one row per shelf. A row holds two views on the same area, one for a shelf in use and one
// offering to buy it, and the widgets go into vectors indexed by shelf from 0.
void BuildReturnBox(Builder& b, GameObject canvas) {
  World& w = b.w;
  ComicBookManager& m = b.m;
  ComicBookManager* mp = &m;
  m.comicBookRentalReturnSet = Window(w, "ComicBookRentalReturnSet", canvas, {0, 0, 0}, {1000, 1500});
  GameObject box = m.comicBookRentalReturnSet;
  b.Caption("ComicBookRentalReturnTitle", box, {0, 680, 0}, {700, 80}, 50, kReturnTitle, kBrown);
  // The capture stores the address of the ItemManager. Capturing b would leave a dangling
  // reference once the Builder is gone.
  b.Close("ComicBookRentalReturnExitBtn", box, {440, 680, 0}, [items = &b.items] { items->FadeBlickExit(); });
  m.returnBookCheckImg = Still(w, "ReturnBookCheckImg", box, {-300, 680, 0}, {60, 60}, "UI/NewMark");
  // The strip that asks for a shelf to use the sandglass on; hidden at first, like the hourglass
  // buttons in the rows.
  m.sandUseMsgBtn = Panel(w, "SandUseMsgBtn", box, {0, 610, 0}, {900, 60}, {1, 0.95f, 0.7f, 1});
  b.Caption("SandUseMsgTxt", m.sandUseMsgBtn, {0, 0, 0}, {900, 60}, 32, kSandHint);
  m.sandUseMsgBtn.SetActive(false);
  // Creates all entries up front because the loop writes them by index.
  m.returnBookSelfBuySet.assign(ComicBookManager::kShelfCount, {});
  for (std::size_t s = 0; s < ComicBookManager::kShelfCount; ++s) {
    const int slot = static_cast<int>(s);
    const std::string n = std::to_string(s);
    // Rows are 205 apart and 190 high, leaving 15 between them: shelf 0 lies at 450, shelf 1 at
    // 245.
    const float y = 450 - 205.0f * static_cast<float>(s);
    GameObject row = Panel(w, "ReturnSlot" + n, box, {0, y, 0}, {940, 190}, kSlotBeige);
    GameObject slotView = w.Create("ReturnSlotView" + n, row);
    slotView.SetSizeDelta({940, 190});
    GameObject buyView = w.Create("ReturnBuyView" + n, row);
    buyView.SetSizeDelta({940, 190});
    // Entry 0 is the view in use and entry 1 the buying view; code that switches between them
    // depends on this order.
    m.returnBookSelfBuySet[s] = {slotView, buyView};
    Label(w, "ReturnShelfNo" + n, row, {-420, 60, 0}, {80, 50}, 34, kBrown, std::to_string(s + 1));
    m.ComicBookRentalImg.push_back(Panel(w, "ComicBookRentalImg" + n, slotView, {-330, 0, 0}, {130, 130}, kWhite));
    m.ComicBookRentalTitle.push_back(Label(w, "ComicBookRentalTitle" + n, slotView, {-20, 55, 0}, {440, 50}, 32));
    m.moneytxt.push_back(Label(w, "Moneytxt" + n, slotView, {-20, 0, 0}, {440, 50}, 30));
    GameObject bar = Panel(w, "ComicBookReturnSlider" + n, slotView, {-20, -55, 0}, {440, 36}, {0.85f, 0.80f, 0.70f, 1});
    bar.Add<platform::Slider>();
    m.ComicBookReturnSlider.push_back(bar);
    m.ReturnSliderTxt.push_back(Label(w, "ReturnSliderTxt" + n, bar, {0, 0, 0}, {440, 36}, 26));
    GameObject ret = ButtonBox(w, "ComicBookReturnBtn" + n, slotView, {330, 0, 0}, {240, 110}, kGreenButton);
    m.ComicBookReturnTxt.push_back(Label(w, "ComicBookReturnTxt" + n, ret, {0, 0, 0}, {240, 110}, 30, kWhite));
    // The dictionary counts shelves from 1, while the reward and sandglass calls below take the
    // plain slot from 0.
    ret.GetButton()->AddListener([mp, slot] { mp->BookDictionaryUiCall(slot + 1); });
    m.ComicBookReturnBtn.push_back(ret);
    // Occupies exactly the place of the return button. It starts hidden so that only one of the
    // two is offered.
    GameObject reward = b.Button("ComicBookReturnRewardBtn" + n, slotView, {330, 0, 0}, {240, 110}, kOrange,
                                 kCollect, [mp, slot] { mp->ComicBookReturnRewardGet(slot); });
    reward.SetActive(false);
    m.ComicBookReturnRewardBtn.push_back(reward);
    GameObject sand = ButtonBox(w, "SandUseBtn" + n, slotView, {190, 55, 0}, {80, 80}, kWhite, {}, "UI/Hourglass");
    sand.GetButton()->AddListener([mp, slot] { mp->SandTimeBagDescPopupUICall(slot); });
    sand.SetActive(false);
    m.sandUseBtn.push_back(sand);
    // Created late so that it covers the book's picture and most of its texts. It spans x -430 to
    // 130 and so stops short of the hourglass button, which begins at 150.
    GameObject ready = Panel(w, "ComicBookRentalReady" + n, slotView, {-150, 0, 0}, {560, 170}, {0.93f, 0.88f, 0.78f, 1});
    ready.GetImage()->raycastTarget = false;
    m.ComicBookRentalReady.push_back(ready);
    // Both marks are children of the row and not of slotView, so switching views does not hide
    // them. They share one place and start hidden.
    m.rentingImg.push_back(Still(w, "RentingImg" + n, row, {440, 70, 0}, {50, 50}, "ComicRoom/Renting"));
    m.watingImg.push_back(Still(w, "WatingImg" + n, row, {440, 70, 0}, {50, 50}, "ComicRoom/Waiting"));
    // Jumps in steps of four, one step for the four tiers of a shelf: shelf 0 passes 0, shelf 1
    // passes 4, shelf 2 passes 8.
    GameObject buy = b.Button("ReturnBookSelfBuyBtn" + n, buyView, {0, 0, 0}, {360, 110}, kBrown, kBuyShelf,
                              [mp, slot] { mp->ComicBookRentalShopMove(4 * slot); });
    m.returnBookSelfBuyBtn.push_back(buy);
    // A row starts on its buying view.
    slotView.SetActive(false);
  }
  // Added after the rows so that the hand lies over them; it is handed to the quest pointer at the
  // end of BuildComicRoomScreens.
  m.returnPoint = Still(w, "ReturnPoint", box, {415, 591, 0}, {120, 120}, "Quest/Hand2");
  m.returnPoint.Add<platform::Animator>();
}

void BuildRentalPopUp(Builder& b, GameObject canvas) {
  World& w = b.w;
  ComicBookManager& m = b.m;
  ComicBookManager* mp = &m;
  // This one dim serves two windows, the rental pop-up and the book index. Both close through
  // SelectComicBookIndexPopupExit, so that method has to cope with either being open.
  m.comicBookIndexFadeBlack = WindowDim(w, "ComicBookIndexFadeBlack", canvas, DimTaps::Button);
  m.comicBookIndexFadeBlack.GetButton()->AddListener([mp] { mp->SelectComicBookIndexPopupExit(); });
  m.bookRentalDescPopup = WindowFrame(w, "BookRentalDescPopup", canvas, {0, 0, 0}, {860, 900});
  // Hidden by scale and not by its active flag, so the object stays active while invisible.
  // Showing it means raising the scale.
  m.bookRentalDescPopup.SetLocalScale(0.0f);
  GameObject p = m.bookRentalDescPopup;
  m.bookRentalItemImg = Panel(w, "BookRentalItemImg", p, {0, 270, 0}, {220, 220}, kWhite);
  m.bookRentalTitleTxt = Label(w, "BookRentalTitleTxt", p, {0, 120, 0}, {800, 70}, 44, kBrown);
  m.bookRentalDescTxt = Label(w, "BookRentalDescTxt", p, {0, 20, 0}, {780, 130}, 32);
  m.bookRentalPriceTxt = Label(w, "BookRentalPriceTxt", p, {0, -90, 0}, {780, 60}, 34);
  m.bookRentalTimeTxt = Label(w, "BookRentalTimeTxt", p, {0, -160, 0}, {780, 60}, 34);
  m.bookRentalBtn = ButtonBox(w, "BookRentalBtn", p, {0, -320, 0}, {360, 120}, kGreenButton);
  m.bookRentalBtnTxt = Label(w, "BookRentalBtnTxt", m.bookRentalBtn, {0, 0, 0}, {360, 120}, 34, kWhite);
  // Passes no book number: that was handed over earlier, when a tile called
  // BookRentalDescPopup(i).
  m.bookRentalBtn.GetButton()->AddListener([mp] { mp->BookRental(); });
  b.Close("BookRentalDescExitBtn", p, {380, 400, 0}, [mp] { mp->SelectComicBookIndexPopupExit(); });
  // A child of the canvas and not of the pop-up, so the pop-up's scale does not affect it.
  m.descPoint = Still(w, "DescPoint", canvas, {209, -230, 0}, {120, 120}, "Quest/Hand2");
  m.descPoint.Add<platform::Animator>();
}

// Builds the window with the renting and the reading tab. Each tab button exists twice, as a
// selected and an unselected look at the same spot, and the two tab contents are separate parents
// that can be switched as a whole.
void BuildBookDictionary(Builder& b, GameObject canvas) {
  World& w = b.w;
  ComicBookManager& m = b.m;
  ComicBookManager* mp = &m;
  m.bookDictionarySet = Window(w, "BookDictionarySet", canvas, {0, -20, 0}, {1020, 1560});
  GameObject win = m.bookDictionarySet;
  b.Close("BookDictionaryExitBtn", win, {450, 720, 0}, [items = &b.items] { items->FadeBlickExit(); });
  m.comicBookRentalTab.clear();
  m.comicBookViewTab.clear();
  m.topTablBtn.clear();
  for (int t = 0; t < 2; ++t) {
    std::vector<GameObject>& looks = t == 0 ? m.comicBookRentalTab : m.comicBookViewTab;
    // Tab 0 stands at x -330 and tab 1 at x 0.
    const Vec3 at{-330 + 330.0f * t, 700, 0};
    GameObject on = ButtonBox(w, std::string("DictionaryTab") + (t == 0 ? "Rent" : "Read") + "On", win, at, {300, 100},
                              kOrange);
    GameObject off = ButtonBox(w, std::string("DictionaryTab") + (t == 0 ? "Rent" : "Read") + "Off", win, at, {300, 100},
                               kTabOff);
    for (GameObject look : {on, off}) {
      b.Caption(look.name() + "Txt", look, {0, 0, 0}, {300, 100}, 38, t == 0 ? kRentTab : kReadTab,
                look == on ? kWhite : kInk);
      // Both looks call the same method, so a tap works whichever of them is visible.
      look.GetButton()->AddListener([mp, t] { mp->TopTabChange(t); });
      // Fills the list as rent on, rent off, read on, read off; look t * 2 is the selected one.
      m.topTablBtn.push_back(look);
    }
    looks = {on, off};
  }
  m.bookDictionaryRentalSet = w.Create("BookDictionaryRentalSet", win);
  m.bookDictionaryViewSet = w.Create("BookDictionaryViewSet", win);
  // The window therefore starts on the renting tab.
  m.bookDictionaryViewSet.SetActive(false);
  // Left tabs: one per placed shelf.
  m.rentalBookSelfLeftTab.clear();
  m.bookshelfRentalLeftTab.clear();
  for (int k = 0; k < 6; ++k) {
    GameObject tab = w.Create("RentalBookSelfLeftTab" + std::to_string(k), m.bookDictionaryRentalSet);
    // Tabs are 150 apart and 130 high, running from y 560 for shelf 1 down to -190 for shelf 6.
    tab.SetLocalPosition({-430, 560 - 150.0f * static_cast<float>(k), 0});
    tab.SetSizeDelta({130, 130});
    GameObject on = ButtonBox(w, "ShelfTabOn" + std::to_string(k), tab, {0, 0, 0}, {130, 130}, kOrange);
    GameObject off = ButtonBox(w, "ShelfTabOff" + std::to_string(k), tab, {0, 0, 0}, {130, 130}, kTabOff);
    for (GameObject look : {on, off}) {
      // Works on a copy, since the number is appended to all five languages and kShelfWord has to
      // stay bare for the next tab.
      Texts caption = kShelfWord;
      for (std::string& t : caption) t += std::to_string(k + 1);
      b.Caption(look.name() + "Txt", look, {0, 0, 0}, {130, 130}, 26, caption, look == off ? kInk : kWhite);
      look.GetButton()->AddListener([mp, k] { mp->BookDictionaryLeftTabChange(k + 1); });
    }
    // Hides the parent, and with it both looks, until the shelf's tab is wanted.
    tab.SetActive(false);
    m.rentalBookSelfLeftTab.push_back(tab);
    // Entry 0 is the selected look and entry 1 the unselected one.
    m.bookshelfRentalLeftTab.push_back({on, off});
  }
  // The rental list of the 45 books, in a scroll view.
  m.bookRentalingScrollSet = Panel(w, "BookRentalingScrollSet", m.bookDictionaryRentalSet, {70, -50, 0}, {840, 1400},
                                   {0.97f, 0.92f, 0.82f, 1});
  platform::ScrollRect& scroll = m.bookRentalingScrollSet.Add<platform::ScrollRect>();
  m.scrollViewContent = w.Create("BookDictionaryContent", m.bookRentalingScrollSet);
  // Rounds up to full rows of three: 45 books give 47 / 3 = 15 rows, and a 46th would give 16. At
  // 270 per row the content is 4050 high.
  const int rows = (ComicBookManager::kBookCount + 2) / 3;
  m.scrollViewContent.SetSizeDelta({840, 270.0f * static_cast<float>(rows)});
  m.scrollViewContent.SetLocalPosition({0, 0, 0});
  // Tells the scroll view which object to move; the tiles are children of that content.
  scroll.content = m.scrollViewContent;
  m.bookRentalItemBtn.clear();
  m.bookRentalName.clear();
  m.catSotryQuestImg.clear();
  for (int i = 0; i < ComicBookManager::kBookCount; ++i) {
    // Three columns at -280, 0 and 280. Book 4 is in column 1 of row 1 and lands at (0, 290).
    const float x = -280 + 280.0f * static_cast<float>(i % 3);
    const float y = 560 - 270.0f * static_cast<float>(i / 3);
    GameObject btn = ButtonBox(w, "BookRentalItemBtn" + std::to_string(i), m.scrollViewContent, {x, y, 0}, {240, 250}, kSlotBeige);
    // Passes true for shown, because icons are visible from the start. Taps fall through the icon
    // to the tile; book i uses icon 4001 + i, up to 4045.
    Still(w, "BookRentalItemIcon" + std::to_string(i), btn, {0, 25, 0}, {170, 170}, "ItemIcon/" + std::to_string(4001 + i), true);
    btn.GetButton()->AddListener([mp, i] { mp->BookRentalDescPopup(i); });
    m.bookRentalItemBtn.push_back(btn);
    m.bookRentalName.push_back(Label(w, "BookRentalName" + std::to_string(i), btn, {0, -95, 0}, {236, 56}, 22));
    m.catSotryQuestImg.push_back(Still(w, "CatSotryQuestImg" + std::to_string(i), btn, {90, 100, 0}, {56, 56}, "UI/NewMark"));
  }
  // Has the same place and size as the scroll list and is created after it, so it covers the list
  // when shown. One is for choosing a book, the other for the book that is lent out.
  m.bookRentalingSet = Panel(w, "BookRentalingSet", m.bookDictionaryRentalSet, {70, -50, 0}, {840, 1400}, {0.97f, 0.92f, 0.82f, 1});
  m.bookRentalingImg = Panel(w, "BookRentalingImg", m.bookRentalingSet, {0, 200, 0}, {300, 300}, kWhite);
  m.bookRentalingTxt = Label(w, "BookRentalingTxt", m.bookRentalingSet, {0, -20, 0}, {760, 80}, 40, kBrown);
  b.Caption("BookRentalingLentTxt", m.bookRentalingSet, {0, -120, 0}, {760, 60}, 34, comic_tables::Rental().lent);
  m.bookRentalingSet.SetActive(false);
  m.bookDictionaryPoint = Still(w, "BookDictionaryPoint", win, {-230, 707, 0}, {120, 120}, "Quest/Hand2");
  m.bookDictionaryPoint.Add<platform::Animator>();

  // The reading tab: a button per book, and the two picture comics' index.
  m.bookShowItemBtn.clear();
  for (int i = 0; i < ComicBookManager::kBookCount; ++i) {
    // Seven columns, 140 apart. Book 44 falls in column 2 of row 6, at (-140, -380).
    const float x = -420 + 140.0f * static_cast<float>(i % 7);
    const float y = 520 - 150.0f * static_cast<float>(i / 7);
    GameObject btn = ButtonBox(w, "BookShowItemBtn" + std::to_string(i), m.bookDictionaryViewSet, {x, y, 0}, {120, 130}, kSlotBeige);
    Still(w, "BookShowItemIcon" + std::to_string(i), btn, {0, 0, 0}, {100, 110}, "ItemIcon/" + std::to_string(4001 + i), true);
    // The first two books open their picture comic's index.
    if (i < 2) btn.GetButton()->AddListener([mp, i] { mp->SelectComicBookIndexPopupCall(i); });
    // Every book starts locked, including the two that have a listener.
    btn.SetInteractable(false);
    m.bookShowItemBtn.push_back(btn);
  }
}

// Builds the index of the two picture comics in one window. Each series has its own content parent
// with a progress bar and one row per part, and both parents start hidden.
void BuildBookIndex(Builder& b, GameObject canvas) {
  World& w = b.w;
  ComicBookManager& m = b.m;
  ComicBookManager* mp = &m;
  m.comicBookIndexSet = WindowFrame(w, "ComicBookIndexSet", canvas, {0, 0, 0}, {900, 1300});
  // Zero scale hides the window, as with the rental pop-up that shares its dim.
  m.comicBookIndexSet.SetLocalScale(0.0f);
  GameObject win = m.comicBookIndexSet;
  b.Caption("ComicBookIndexTitle", win, {0, 580, 0}, {700, 80}, 48, kIndexTitle, kBrown);
  b.Close("ComicBookIndexExitBtn", win, {400, 580, 0}, [mp] { mp->SelectComicBookIndexPopupExit(); });
  m.bookIndexContent.clear();
  m.comicBookReadSlider.clear();
  for (int s = 0; s < 2; ++s) {
    GameObject content = w.Create("BookIndexContent" + std::to_string(s), win);
    content.SetActive(false);
    m.bookIndexContent.push_back(content);
    GameObject bar = Panel(w, "ComicBookReadSlider" + std::to_string(s), content, {0, 480, 0}, {760, 30}, {0.85f, 0.80f, 0.70f, 1});
    platform::Slider& slider = bar.Add<platform::Slider>();
    // The bar's full length is the count that opens the last part, so it is full just when all
    // parts are open.
    slider.SetMaxValue(static_cast<float>(comic_tables::SeriesOpenCount(s, comic_tables::kSeriesParts - 1)));
    m.comicBookReadSlider.push_back(bar);
    // The manager keeps separate vectors per series; these references let one loop fill either
    // set.
    std::vector<GameObject>& counts = s == 0 ? m.comicBookReadCntTxt_0 : m.comicBookReadCntTxt_1;
    std::vector<GameObject>& titles = s == 0 ? m.comicBookIndexDesc_0 : m.comicBookIndexDesc_1;
    std::vector<GameObject>& buttons = s == 0 ? m.comicBookShowBtn_0 : m.comicBookShowBtn_1;
    counts.clear();
    titles.clear();
    buttons.clear();
    for (int p = 0; p < comic_tables::kSeriesParts; ++p) {
      // Rows are 140 apart and 120 high: part 0 at 360, part 1 at 220.
      const float y = 360 - 140.0f * static_cast<float>(p);
      const std::string n = std::to_string(s) + "_" + std::to_string(p);
      GameObject row = Panel(w, "BookIndexPart" + n, content, {0, y, 0}, {820, 120}, kSlotBeige);
      titles.push_back(Label(w, "ComicBookIndexDesc" + n, row, {-120, 20, 0}, {540, 50}, 32, kBrown));
      counts.push_back(Label(w, "ComicBookReadCntTxt" + n, row, {-120, -30, 0}, {540, 44}, 28));
      GameObject read = ButtonBox(w, "ComicBookShowBtn" + n, row, {300, 0, 0}, {180, 90}, kGreenButton, {}, "ComicRoom/Read");
      // Series 0's first four parts have pages to read.
      if (s == 0 && p < 4) read.GetButton()->AddListener([mp, p] { mp->ComicBookShowUICall(p); });
      // Reading starts locked for every part, also for those that have a listener.
      read.SetInteractable(false);
      buttons.push_back(read);
    }
  }
}

// Builds four parts of five pages, all stacked in one place and all hidden. Showing a page takes
// both its part and the page itself being active.
void BuildReader(Builder& b, GameObject canvas) {
  World& w = b.w;
  ComicBookManager& m = b.m;
  ComicBookManager* mp = &m;
  m.ComicBookReadSet = Window(w, "ComicBookReadSet", canvas, {0, 0, 0}, {1000, 1500});
  GameObject win = m.ComicBookReadSet;
  constexpr int kPages = 5;
  m.RedCapePartSet.clear();
  // Makes the four inner lists first, as the loop adds pages through index k.
  m.readerPages.assign(4, {});
  for (int k = 0; k < 4; ++k) {
    GameObject part = w.Create("ReaderPart" + std::to_string(k), win);
    part.SetActive(false);
    m.RedCapePartSet.push_back(part);
    for (int p = 0; p < kPages; ++p) {
      // The sprite number is built from part and page: part 0 page 0 is ComicPage/101, part 3 page
      // 4 is ComicPage/405.
      GameObject page = Panel(w, "ReaderPage" + std::to_string(k) + "_" + std::to_string(p), part, {0, 60, 0}, {900, 1260},
                              kWhite, "ComicPage/" + std::to_string(100 * (k + 1) + p + 1));
      page.GetImage()->raycastTarget = false;
      page.SetActive(false);
      m.readerPages[static_cast<std::size_t>(k)].push_back(page);
    }
  }
  m.priusBtn = ButtonBox(w, "ComicReaderPriusBtn", win, {-380, -660, 0}, {160, 110}, kBrown, "<");
  // The two arrows serve all parts and pass only the direction, as "minus" or "plus"; the strings
  // must match what ComicBookNext compares.
  m.priusBtn.GetButton()->AddListener([mp] { mp->ComicBookNext("minus"); });
  m.plusBtn = ButtonBox(w, "ComicReaderPlusBtn", win, {380, -660, 0}, {160, 110}, kOrange, ">");
  m.plusBtn.GetButton()->AddListener([mp] { mp->ComicBookNext("plus"); });
}

// Builds the bag of sandglasses, the confirming window and the notice that nothing is rented. A
// tile passes the glass kind, a shelf row's hourglass button passes the shelf, and Use passes
// neither, so both choices must have been made before it.
void BuildSandGlasses(Builder& b, GameObject canvas) {
  World& w = b.w;
  ComicBookManager& m = b.m;
  ComicBookManager* mp = &m;
  m.sendTimeBagFadeBlack = WindowDim(w, "SendTimeBagFadeBlack", canvas, DimTaps::Button);
  m.sendTimeBagFadeBlack.GetButton()->AddListener([mp] { mp->SandTimeBagUIExit(); });
  m.sendTimeBagSet = Window(w, "ComicSendTimeBagSet", canvas, {0, 0, 0}, {860, 520});
  b.Caption("SendTimeBagTitle", m.sendTimeBagSet, {0, 190, 0}, {700, 80}, 46, kSandBagTitle, kBrown);
  b.Close("SendTimeBagExitBtn", m.sendTimeBagSet, {380, 210, 0}, [mp] { mp->SandTimeBagUIExit(); });
  // Index k is the kind of glass handed to SandTimeItemUseUIInit, from the 5 minute one at 0 to
  // the 1 hour one at 3.
  const char* sprites[4] = {"Goods/SandWatch5Min", "Goods/SandWatch10Min", "Goods/SandWatch30Min", "Goods/SandWatch1Hour"};
  m.sandItem.clear();
  for (int k = 0; k < 4; ++k) {
    // Tiles are 180 wide at x -330, -110, 110 and 330, which leaves 40 between them.
    GameObject tile = ButtonBox(w, "SandItem" + std::to_string(k), m.sendTimeBagSet, {-330 + 220.0f * k, -40, 0}, {180, 180},
                                kSlotBeige, {}, sprites[k]);
    tile.GetButton()->AddListener([mp, k] { mp->SandTimeItemUseUIInit(k); });
    tile.SetActive(false);
    m.sandItem.push_back(tile);
  }
  // A second dim, created after the bag window, so it covers the bag while the confirming window
  // is open.
  m.sendTimeBagDescFadeBlack = WindowDim(w, "SendTimeBagDescFadeBlack", canvas, DimTaps::Button);
  m.sendTimeBagDescFadeBlack.GetButton()->AddListener([mp] { mp->SandTimeBagDescPopupExit(); });
  m.sendTimeBagDescSet = Window(w, "ComicSendTimeBagDescSet", canvas, {0, 0, 0}, {820, 600});
  m.sendTimeDescTitleTxt = Label(w, "SendTimeDescTitleTxt", m.sendTimeBagDescSet, {0, 210, 0}, {760, 70}, 44, kBrown);
  m.sendTimeDescCntTxt = Label(w, "SendTimeDescCntTxt", m.sendTimeBagDescSet, {0, 100, 0}, {760, 60}, 36);
  m.sendTimeDescWarningTxt = b.Caption("SendTimeDescWarningTxt", m.sendTimeBagDescSet, {0, 10, 0}, {760, 60}, 32,
                                       kSandWarning, kRedButton);
  // Hidden at first, as it applies only to a glass longer than the time left.
  m.sendTimeDescWarningTxt.SetActive(false);
  m.sendTimeDescUseBtn = b.Button("SendTimeDescUseBtn", m.sendTimeBagDescSet, {0, -170, 0}, {300, 110}, kGreenButton, kUse,
                                  [mp] { mp->SandTimeItemUse(); });
  b.Close("SendTimeDescExitBtn", m.sendTimeBagDescSet, {360, 250, 0}, [mp] { mp->SandTimeBagDescPopupExit(); });
  // Has neither a dim nor a cross here; its OK button is its one way out.
  m.warningSet = Window(w, "ComicRoomWarningSet", canvas, {0, 0, 0}, {760, 420});
  b.Caption("ComicRoomWarningTxt", m.warningSet, {0, 60, 0}, {700, 120}, 38, kNoRental);
  b.Button("ComicRoomWarningOkBtn", m.warningSet, {0, -120, 0}, {260, 100}, kGreenButton, kOk,
           [mp] { mp->WarningSetUIExit(); });
}

// Builds the tip window with two ways to collect: the plain button calls the manager, the x2
// button goes through the AdRewardManager.
void BuildTipPopUp(Builder& b, GameObject canvas, AdRewardManager& adverts) {
  World& w = b.w;
  ComicBookManager& m = b.m;
  ComicBookManager* mp = &m;
  m.comicBookTipSet = Window(w, "ComicBookTipSet", canvas, {0, 0, 0}, {760, 620});
  b.Caption("ComicBookTipTitle", m.comicBookTipSet, {0, 240, 0}, {700, 70}, 46, kTipTitle, kBrown);
  Panel(w, "ComicBookTipImg", m.comicBookTipSet, {0, 90, 0}, {200, 200}, kWhite, "UI/TipJar");
  GameObject get = ButtonBox(w, "ComicBookTipGetBtn", m.comicBookTipSet, {-170, -180, 0}, {300, 110}, kGreenButton);
  m.comicBookAutoMoneyUITxt = Label(w, "ComicBookAutoMoneyUITxt", get, {0, 0, 0}, {300, 100}, 32, kWhite);
  get.GetButton()->AddListener([mp] { mp->ComicBookAutoMoneyGet("Normal"); });
  GameObject ad = ButtonBox(w, "ComicBookTipAdBtn", m.comicBookTipSet, {170, -180, 0}, {300, 110}, kWhite, "x2", "UI/AdButton");
  // The advert is told apart by this key; no manager method is called directly from this tap.
  ad.GetButton()->AddListener([&adverts] { adverts.Show("ComicBookTip"); });
  // Gives the AdRewardManager its own handle to the button.
  adverts.comicBookTipBtn = ad;
  b.Close("ComicBookTipExitBtn", m.comicBookTipSet, {340, 270, 0}, [mp] { mp->ComicBookAutoMoneyUIExit(); });
  // A child of the canvas, so its coins can still be seen when the tip window is closed.
  m.comicBookAutoMoneyMoveBox = w.Create("ComicBookAutoMoneyMoveBox", canvas);
  m.comicBookAutoMoneyMoveBox.SetLocalPosition({0, 100, 0});
  // The coins are hidden one by one, as Still does by default, and their box is hidden too, so
  // both have to be switched on. Their handles are not kept; they are reached as children of the
  // box.
  for (int i = 0; i < 10; ++i)
    Still(w, "ComicTipCoin" + std::to_string(i), m.comicBookAutoMoneyMoveBox, comic_tables::TipCoinRest(i), {64, 64},
          "UI/Coin");
  m.comicBookAutoMoneyMoveBox.SetActive(false);
}

void BuildQuestPopUp(Builder& b, GameObject canvas) {
  World& w = b.w;
  ComicBookManager& m = b.m;
  ComicBookManager* mp = &m;
  m.ceoQuestSet = Window(w, "CeoQuestSet", canvas, {0, 0, 0}, {860, 700});
  Panel(w, "CeoQuestCat", m.ceoQuestSet, {-300, 230, 0}, {170, 170}, kWhite, "CatBody/Ceo");
  m.questPopUpTitleTxt = Label(w, "ComicQuestPopUpTitleTxt", m.ceoQuestSet, {60, 240, 0}, {620, 80}, 42, kBrown);
  m.questPopUpDescTxt = Label(w, "ComicQuestPopUpDescTxt", m.ceoQuestSet, {0, 40, 0}, {780, 200}, 34);
  Panel(w, "ComicQuestRewardIcon", m.ceoQuestSet, {-90, -110, 0}, {70, 70}, kWhite, "UI/Coin");
  m.questMoneyRewardTxt = Label(w, "ComicQuestMoneyRewardTxt", m.ceoQuestSet, {60, -110, 0}, {240, 70}, 38);
  // Entry 0 leads to the task and entry 1 takes the reward. Both stand in the same place and
  // neither is hidden here, so one has to be switched off when the window is shown.
  m.ceoQuestBtn = {b.Button("CeoQuestGoBtn", m.ceoQuestSet, {0, -250, 0}, {300, 110}, kGreenButton, kQuestGo,
                            [mp] { mp->QuestMove(); }),
                   b.Button("CeoQuestRewardBtn", m.ceoQuestSet, {0, -250, 0}, {300, 110}, kOrange,
                            kQuestGet, [mp] { mp->QuestReward(); })};
  b.Close("CeoQuestExitBtn", m.ceoQuestSet, {380, 300, 0}, [items = &b.items] { items->FadeBlickExit(); });
}

}  // namespace

// Builds everything in one pass. The six managers it uses are dereferenced without a check, so
// they must be set in the scene, and ui.comicBookSet must already exist as the parent of the room
// layer.
void BuildComicRoomScreens(World& w, GameObject canvas, SceneContext& scene) {
  QuestManager& quest = *scene.questManager;
  ComicBookManager& m = *scene.comicBookManager;
  UIManager& ui = *scene.uIManager;
  Builder b{w, m, *scene.itemManager};
  // Must come before the first Caption call, or the labels registered so far would be lost.
  m.roomLabels.clear();

  GameObject layer = w.Create("ComicRoomLayer", ui.comicBookSet);
  // Dividing by the scale makes the shrunken layer fill the canvas exactly. A point at x 427 in
  // the layer appears at 384.3 on the canvas.
  layer.SetSizeDelta({platform::kCanvasWidth / kLayerScale, platform::kCanvasHeight / kLayerScale});
  layer.SetLocalScale(kLayerScale);
  BuildFurniture(b, layer);
  BuildGuests(b, layer);
  BuildDroppedBooks(b, layer);
  BuildTutorialMarks(b, layer);
  BuildRoomMenus(b, layer, ui);
  // Follows the menus because the building site has to hide them as well.
  BuildClosedRoom(b, layer);
  m.placeMoveBtn.SetAsLastSibling();  // the way back stays above the building site

  BuildOpenPopUp(b, canvas);
  BuildReturnBox(b, canvas);
  BuildBookDictionary(b, canvas);
  // Comes after the dictionary, whose book tiles open this pop-up, so that pop-up and dim lie
  // above it. The book index follows because it uses the same dim.
  BuildRentalPopUp(b, canvas);
  BuildBookIndex(b, canvas);
  BuildReader(b, canvas);
  // Comes after the return box, whose rows open the confirming window.
  BuildSandGlasses(b, canvas);
  BuildTipPopUp(b, canvas, *scene.adRewardManager);
  BuildQuestPopUp(b, canvas);
  // The room's own hands point through the lessons' one kit.
  for (GameObject hand : {m.bookDictionaryPoint, m.descPoint, m.returnPoint}) quest.pointer.AddHand(hand);
  TalkManager& talk = *scene.talkManager;
  // Both captures refer to the managers themselves and not to this function's locals, so the
  // callback stays valid as long as the two managers live.
  talk.RegisterTalkType("comicBookTutorial", {[&talk, &m] {
                          // Control is handed back under the name of the method that is called
                          // next; keep the two in step.
                          talk.HandBack("ComicBookManager.QuestProgress");
                          m.QuestProgress();
                        }});
}

}  // namespace game
