// Reading the sprite table: shorthands become layers, ranges and "like" copy drawings, cats get a face
// and a figure, and a faulty table is refused whole with the reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sprite_table.h"

using platform::ParseHexColour;
using platform::SpriteShape;
using platform::SpriteTable;

namespace {

// One entry uses each shorthand once, so the layer count proves the expansion: back, one written
// layer, glyph, mark, badge, two tier stars and one over make 8. The checks below go by index, so
// a change in the stacking order shows up here first.
TEST(SpriteTable, ShorthandsBecomeLayersBackToFront) {
  std::string error;
  SpriteTable t = SpriteTable::Parse(R"({"sprites": {
    "// notes are skipped": "",
    "ItemIcon/5007": {"back": "plate", "fill": "#102030", "glyph": "🍕", "mark": "🧀", "badge": "1️⃣", "tier": 2,
                      "layers": [{"shape": "box", "x": 0.2, "w": 0.1, "h": 0.5, "fill": "#ff0000"}],
                      "over": [{"glyph": "✨", "x": 0.9, "size": 0.2}]}
  }})", &error);
  // The reason comes first: if Parse refuses the table, the failure prints its message instead of
  // only a wrong size.
  ASSERT_EQ(error, "");
  ASSERT_EQ(t.Size(), 1u);
  const platform::SpriteDrawing* d = t.Find("ItemIcon/5007");
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->layers.size(), 8u);  // back, layer, glyph, mark, badge, two stars, over
  EXPECT_EQ(d->layers[0].shape, SpriteShape::Plate);
  EXPECT_FLOAT_EQ(d->layers[0].fill.g, 0x20 / 255.0f);
  // Green 0x20 is 32, so the fill is 32/255, about 0.125, and the rim 0.6 of that, about 0.075.
  EXPECT_FLOAT_EQ(d->layers[0].line.g, 0x20 / 255.0f * 0.6f);  // the rim defaults to a darker fill
  EXPECT_EQ(d->layers[1].shape, SpriteShape::Box);
  EXPECT_FLOAT_EQ(d->layers[1].x, 0.2f);
  EXPECT_FLOAT_EQ(d->layers[1].h, 0.5f);
  EXPECT_EQ(d->layers[2].glyph, "🍕");
  EXPECT_FLOAT_EQ(d->layers[2].w, 0.72f);  // a glyph on a backing leaves a margin
  EXPECT_EQ(d->layers[3].glyph, "🧀");
  // Positions are fractions of the drawing with y growing downwards, so 0.5 is the middle. Mark
  // and badge are only held to their corner, which leaves their exact place free to change.
  EXPECT_GT(d->layers[3].x, 0.5f);  // bottom right
  EXPECT_GT(d->layers[3].y, 0.5f);
  EXPECT_EQ(d->layers[4].glyph, "1️⃣");
  EXPECT_LT(d->layers[4].y, 0.5f);  // top right
  EXPECT_EQ(d->layers[5].glyph, "⭐");
  EXPECT_EQ(d->layers[6].glyph, "⭐");
  EXPECT_EQ(d->layers[5].rowCount, 2);  // a row the painter lays across the top, in order
  EXPECT_LT(d->layers[5].rowIndex, d->layers[6].rowIndex);
  EXPECT_EQ(d->layers[7].glyph, "✨");
  EXPECT_FLOAT_EQ(d->layers[7].w, 0.2f);
  EXPECT_EQ(t.Find("ItemIcon/5008"), nullptr);
  EXPECT_EQ(t.Find("// notes are skipped"), nullptr);
}

// The ten drawings are three cats, three story cats, one mission, two sinks and UI/Up-Down. A
// range takes only the digits right before the hyphen, so Sink1005_0-1 gives _0 and _1, and a
// hyphen between words leaves the key a single path.
TEST(SpriteTable, RangesCoverEachNumberAndLikeCopiesTheNumberedDrawing) {
  std::string error;
  SpriteTable t = SpriteTable::Parse(R"({"sprites": {
    "CatIcon/10-12": {"glyph": "🐱"},
    "StoryCatIcon/0-2": {"like": "CatIcon/", "first": 10, "badge": "2️⃣"},
    "MissionIcon/7": {"like": "StoryCatIcon/1", "mark": "👣"},
    "Kitchen/Sink1005_0-1": {"glyph": "🚰"},
    "UI/Up-Down": {"glyph": "↕️"}
  }})", &error);
  ASSERT_EQ(error, "");
  EXPECT_EQ(t.Size(), 10u);
  for (const char* path : {"Kitchen/Sink1005_0", "Kitchen/Sink1005_1", "UI/Up-Down"}) EXPECT_NE(t.Find(path), nullptr) << path;
  for (const char* path : {"CatIcon/10", "CatIcon/11", "CatIcon/12", "StoryCatIcon/0", "StoryCatIcon/2"})
    EXPECT_NE(t.Find(path), nullptr) << path;
  EXPECT_EQ(t.Find("CatIcon/13"), nullptr);
  EXPECT_EQ(t.Find("StoryCatIcon/3"), nullptr);
  // The copy runs through two steps: StoryCatIcon/1 takes its cat from CatIcon/11, since "first"
  // is 10 and the range starts at 0, and the mission then copies that. An entry's own parts go
  // after the copied ones, so the badge lies under the mark here.
  const auto* mission = t.Find("MissionIcon/7");
  ASSERT_NE(mission, nullptr);
  ASSERT_EQ(mission->layers.size(), 3u);  // the cat, the story badge, the mark
  EXPECT_EQ(mission->layers[0].glyph, "🐱");
  EXPECT_EQ(mission->layers[1].glyph, "2️⃣");
  EXPECT_EQ(mission->layers[2].glyph, "👣");
}

// Each cat entry fills in the shared looks: the face is stored under the cat's own key and the
// body under the path in "figure". Coat, mark, colour and accessory come from the cat, while sizes
// and positions come from the look.
TEST(SpriteTable, EachCatGetsACardFaceAndASeatFigure) {
  std::string error;
  SpriteTable t = SpriteTable::Parse(R"({
    "catLooks": {
      "face": {"glyph": "🐱", "size": 0.8, "marks": {"patch": [{"shape": "circle", "x": 0.3, "y": 0.5, "w": 0.3, "h": 0.3}]},
               "wear": {"head": {"x": 0.5, "y": 0.1, "size": 0.4}}},
      "body": {"glyph": "🐈", "marks": {"patch": [{"shape": "box", "x": 0.2, "y": 0.2}]}, "wear": {"head": {"x": 0.3, "y": 0.05}}}
    },
    "cats": {
      "CatIcon/1005": {"figure": "CatBody/1005", "coat": "#2e2b2e", "mark": "patch", "markColour": "#ffffff",
                       "wear": "🎀", "card": "#d9d5e0"},
      "CatIcon/1003": {"glyph": "😸", "coat": "#f7d154"}
    },
    "sprites": {"StoryCatIcon/4": {"like": "CatIcon/1005"}}
  })", &error);
  ASSERT_EQ(error, "");
  const auto* face = t.Find("CatIcon/1005");
  const auto* body = t.Find("CatBody/1005");
  ASSERT_TRUE(face && body);
  ASSERT_EQ(face->layers.size(), 3u);  // card, coat, accessory
  EXPECT_EQ(face->layers[0].shape, SpriteShape::Circle);
  EXPECT_FLOAT_EQ(face->layers[0].fill.r, 0xd9 / 255.0f);
  EXPECT_EQ(face->layers[1].glyph, "🐱");
  // The coat is optional, so it must be seen to hold a value before the next line reads it.
  ASSERT_TRUE(face->layers[1].coat.has_value());
  EXPECT_FLOAT_EQ(face->layers[1].coat->r, 0x2e / 255.0f);
  // "patch" is a name looked up in each look's own marks: a circle at 0.3 for the face and a box
  // for the body. The look gives the shape and place, and markColour gives the colour, here white
  // with blue 1.
  ASSERT_EQ(face->layers[1].marks.size(), 1u);
  EXPECT_FLOAT_EQ(face->layers[1].marks[0].x, 0.3f);
  EXPECT_FLOAT_EQ(face->layers[1].marks[0].colour.b, 1.0f);
  EXPECT_EQ(face->layers[2].glyph, "🎀");
  EXPECT_FLOAT_EQ(face->layers[2].y, 0.1f);
  ASSERT_EQ(body->layers.size(), 2u);  // a figure has no card
  EXPECT_EQ(body->layers[0].glyph, "🐈");
  EXPECT_EQ(body->layers[0].marks[0].shape, SpriteShape::Box);
  // The accessory sits where each look puts the head: x 0.3 on the body, but 0.5 on the face.
  EXPECT_FLOAT_EQ(body->layers[1].x, 0.3f);
  // The cat's glyph replaces the look's. It is still at index 1 though the entry names no card
  // colour, so a layer lies below it all the same.
  EXPECT_EQ(t.Find("CatIcon/1003")->layers[1].glyph, "😸");  // a face of its own
  // Without a "figure" path no body drawing is made, even though the body look exists.
  EXPECT_EQ(t.Find("CatBody/1003"), nullptr);
  EXPECT_EQ(t.Find("StoryCatIcon/4")->layers.size(), 3u);
}

// A place names its palette and its layers name the palette's parts; a standing piece's shadow lies under
// everything it is drawn with, what it is "like" included.
TEST(SpriteTable, PlacesTakeTheirColoursFromTheirPaletteAndStandingPiecesCastAShadow) {
  std::string error;
  SpriteTable t = SpriteTable::Parse(R"({
    "palettes": {"Cafe": {"wall": "#102030", "floor": "#405060"}},
    "sprites": {
      "Place/Cafe": {"palette": "Cafe", "layers": [{"shape": "box", "fill": "wall"},
                                                   {"shape": "box", "fill": "floor", "line": "#000000"}]},
      "Place/CafeNight": {"like": "Place/Cafe"},
      "Interior/1": {"layers": [{"shape": "box", "fill": "#ff0000"}], "glyph": "🪑", "shadow": 0.8},
      "Interior/2": {"like": "Interior/1", "tier": 2}
    },
    "cats": {"CatIcon/1": {"figure": "CatBody/1"}},
    "catLooks": {"face": {"glyph": "🐱"}, "body": {"glyph": "🐈", "shadow": 0.6, "shadowAt": 0.9}}
  })", &error);
  ASSERT_EQ(error, "");
  // The night place names no palette, so its colours must come along with the copied layers.
  for (const char* place : {"Place/Cafe", "Place/CafeNight"}) {
    const platform::SpriteDrawing* d = t.Find(place);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->layers.size(), 2u);
    EXPECT_FLOAT_EQ(d->layers[0].fill.b, 0x30 / 255.0f) << place;
    EXPECT_FLOAT_EQ(d->layers[1].fill.b, 0x60 / 255.0f) << place;
    EXPECT_FLOAT_EQ(d->layers[1].line.b, 0) << place;  // a colour written out stays as written
  }
  struct Case {
    const char* path;
    size_t shadowLayers;  // the soft ellipses at the start of the drawing
    float width, at;
  };
  // The "shadow" value is the width of the outer ellipse. Interior/1 gives no shadowAt, so 0.92 is
  // the default height; the cat's figure takes both numbers from the body look.
  const Case cases[] = {{"Interior/1", 2, 0.8f, 0.92f}, {"Interior/2", 2, 0.8f, 0.92f}, {"CatBody/1", 2, 0.6f, 0.9f}};
  for (const Case& c : cases) {
    const platform::SpriteDrawing* d = t.Find(c.path);
    ASSERT_NE(d, nullptr) << c.path;
    // There must be at least one layer beyond the shadow, or the last check of this loop would
    // read past the end.
    ASSERT_GT(d->layers.size(), c.shadowLayers) << c.path;
    EXPECT_EQ(d->layers[0].shape, SpriteShape::Circle) << c.path;
    EXPECT_FLOAT_EQ(d->layers[0].w, c.width) << c.path;
    EXPECT_FLOAT_EQ(d->layers[0].y, c.at) << c.path;
    EXPECT_LT(d->layers[1].w, d->layers[0].w) << c.path;  // the darker core inside the faint rim
    EXPECT_LT(d->layers[0].fill.a, 0.5f) << c.path;
    // A box or a glyph at index 2 shows that there are exactly two ellipses. For Interior/2 it
    // also shows that copying does not lay a second shadow over the first.
    EXPECT_NE(d->layers[c.shadowLayers].shape, SpriteShape::Circle) << c.path;  // then the piece itself
  }
}

TEST(SpriteTable, AFaultyTableIsRefusedWholeWithItsReason) {
  struct Case {
    const char* json;
    const char* reason;  // part of the message
  };
  // The reason is a word from the message or the path at fault. In the overlap case A/1-3 already
  // covers A/2, so the second key names the same drawing twice, and A/5-3 runs backwards. An empty
  // reason is found in any message, so the broken JSON only has to give some message.
  const Case cases[] = {
      {R"({"sprites": {"A/1": {"glyph": "x", "tint": "red"}}})", "A/1"},
      {R"({"sprites": {"A/1": {"like": "B/1"}}})", "B/1"},
      {R"({"sprites": {"A/1": {"like": "A/2"}, "A/2": {"like": "A/1"}}})", "circle"},
      {R"({"sprites": {"A/1-3": {"glyph": "x"}, "A/2": {"glyph": "y"}}})", "A/2"},
      {R"({"sprites": {"A/5-3": {"glyph": "x"}}})", "range"},
      {R"({"sprites": {"A/1": {"back": "star"}}})", "shape"},
      {R"({"sprites": {"A/1": {"tier": 9}}})", "tier"},
      {R"({"sprites": {"A/1": {"tier": 2, "tierY": "low"}}})", "tierY"},
      {R"({"sprites": {"A/1": {"layers": [{"x": 1}]}}})", "layer"},
      {R"({"sprites": {"A/1": "🍕"}})", "A/1"},
      {R"({"cats": {"CatIcon/1": {"mark": "stripes"}}, "catLooks": {"face": {"glyph": "🐱"}}})", "stripes"},
      {R"({"sprites": {"A/1": {"glyph": "x"}})", ""},  // not JSON
      {R"({"sprites": {"Place/A": {"palette": "Moon", "layers": [{"shape": "box", "fill": "wall"}]}}})", "Moon"},
      {R"({"palettes": {"A": {"wall": "#ffffff"}},
           "sprites": {"Place/A": {"palette": "A", "layers": [{"shape": "box", "fill": "floor"}]}}})", "floor"},
      {R"({"sprites": {"A/1": {"glyph": "x", "shadow": 2}}})", "shadow"},
  };
  for (const Case& c : cases) {
    std::string error;
    SpriteTable t = SpriteTable::Parse(c.json, &error);
    // Refusal leaves nothing behind: the case with A/1-3 holds a good entry too, and still no
    // drawing may remain.
    EXPECT_EQ(t.Size(), 0u) << c.json;
    EXPECT_FALSE(error.empty()) << c.json;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.json << " -> " << error;
  }
}

// Six digits mean full alpha and eight carry their own: 80 is 128, so alpha is 128/255, about 0.5.
// Letters may be in either case, but the hash is required and any other number of digits is
// refused.
TEST(SpriteTable, HexColours) {
  struct Case {
    const char* text;
    bool valid;
    float r, a;
  };
  const Case cases[] = {{"#ff0000", true, 1, 1}, {"#00000080", true, 0, 128 / 255.0f}, {"#FFfFFF", true, 1, 1},
                        {"ff0000", false, 0, 0},  {"#ff00", false, 0, 0},            {"#gg0000", false, 0, 0},
                        {"", false, 0, 0},        {"#ff0000ff0", false, 0, 0}};
  for (const Case& c : cases) {
    auto colour = ParseHexColour(c.text);
    EXPECT_EQ(colour.has_value(), c.valid) << c.text;
    // The check above does not stop the test, so a colour that is missing by mistake must not be
    // read here. Rows marked invalid have no numbers to compare.
    if (colour && c.valid) {
      EXPECT_FLOAT_EQ(colour->r, c.r) << c.text;
      EXPECT_FLOAT_EQ(colour->a, c.a) << c.text;
    }
  }
}

TEST(SpriteTable, TheShippedTableReadsWithoutFault) {
  // data/sprites.json is read as the game reads it; a fault there would leave every sprite a labelled box.
  EXPECT_GT(SpriteTable::Shipped().Size(), 500u);
  // Shipped() hands out no error text, so a large size and one known path stand in for success; a
  // refused table would have no drawings. The size is a lower bound, so entries can be added
  // freely.
  EXPECT_NE(SpriteTable::Shipped().Find("UI/Coin"), nullptr);
}

TEST(SpriteTable, TheKeysAloneNameEveryPathTheShippedTableDrawsAndNoOther) {
  const SpriteTable& table = SpriteTable::Shipped();
  for (const std::string& path : table.Paths()) EXPECT_TRUE(SpriteTable::ShippedDraws(path)) << path;
  // Ranges end where they end; notes, families and look-up keys are no paths.
  for (const std::string path : {"ItemIcon/999999", "ItemIcon/", "ItemIcon", "catLooks", "face", "sprites", "cats", "",
                                 "UI/Coin/", "Missing/1"}) {
    // The answer is compared with the full table rather than with a fixed false, so both must
    // agree whatever the shipped data holds.
    EXPECT_EQ(SpriteTable::ShippedDraws(path), table.Find(path) != nullptr) << path;
  }
  const std::vector<std::string> drawn = table.Paths();
  // Vectors compare element by element, so both lists must have the same order as well as the same
  // paths.
  EXPECT_EQ(std::vector<std::string>(SpriteTable::ShippedPaths().begin(), SpriteTable::ShippedPaths().end()), drawn);
}

// Every field of two drawings, floats compared exactly.
bool SameDrawing(const platform::SpriteDrawing& a, const platform::SpriteDrawing& b) {
  auto sameColour = [](const platform::Color& x, const platform::Color& y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
  };
  // Equal sizes are settled first, because the loop uses one index for both drawings.
  if (a.layers.size() != b.layers.size()) return false;
  for (size_t i = 0; i < a.layers.size(); ++i) {
    const platform::SpriteLayer &x = a.layers[i], &y = b.layers[i];
    // Order matters here: the coats are read only after both are known to be set or unset alike,
    // and the mark counts must match before the marks are walked in step.
    if (x.shape != y.shape || x.glyph != y.glyph || x.x != y.x || x.y != y.y || x.w != y.w || x.h != y.h ||
        !sameColour(x.fill, y.fill) || !sameColour(x.line, y.line) || x.lineWidth != y.lineWidth || x.round != y.round ||
        !sameColour(x.tint, y.tint) || x.coat.has_value() != y.coat.has_value() ||
        (x.coat && !sameColour(*x.coat, *y.coat)) || x.flip != y.flip || x.marks.size() != y.marks.size())
      return false;
    for (size_t m = 0; m < x.marks.size(); ++m) {
      const platform::CoatMark &p = x.marks[m], &q = y.marks[m];
      if (p.shape != q.shape || p.x != q.x || p.y != q.y || p.w != q.w || p.h != q.h || !sameColour(p.colour, q.colour))
        return false;
    }
  }
  return true;
}

TEST(SpriteTable, EachShippedDrawingBuiltFromItsOwnEntryIsTheWholeTablesDrawing) {
  const SpriteTable& table = SpriteTable::Shipped();
  // Asked from the last path back, so drawings that are "like" others mostly come before what they copy.
  const std::vector<std::string> paths = table.Paths();
  for (auto path = paths.rbegin(); path != paths.rend(); ++path) {
    const platform::SpriteDrawing* one = SpriteTable::ShippedDrawing(*path);
    ASSERT_NE(one, nullptr) << *path;
    EXPECT_TRUE(SameDrawing(*one, *table.Find(*path))) << *path;
    // This compares pointers, not contents: a second request must return the same object.
    EXPECT_EQ(SpriteTable::ShippedDrawing(*path), one) << *path;  // built once
  }
  for (const std::string path : {"ItemIcon/999999", "ItemIcon/", "catLooks", "face", "sprites", "cats", "", "Missing/1"})
    EXPECT_EQ(SpriteTable::ShippedDrawing(path), nullptr) << path;
}

}  // namespace
