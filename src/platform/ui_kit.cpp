/*
 * Builds the common widgets as small trees of game objects. Most of them start from Panel, which
 * makes one object with an Image, and then add a button, a label child or tap settings. Children
 * are found again by names derived from the parent's name, so those suffixes tie builders and
 * later helpers together. Dims, badges and tutorial marks are returned inactive, and a caller has
 * to activate them.
 */
#include "platform/ui_kit.h"

#include <utility>

#include "platform/assets.h"

namespace platform::ui {

GameObject Panel(World& w, std::string name, GameObject parent, Vec3 position, Vec2 size, Color color,
                 const std::string& sprite) {
  GameObject o = w.Create(std::move(name), parent);
  o.SetLocalPosition(position);
  o.SetSizeDelta(size);
  auto& image = o.Add<Image>();
  image.color = color;
  image.sprite = sprite;
  return o;
}

GameObject Label(World& w, std::string name, GameObject parent, Vec3 position, Vec2 size, int fontSize,
                 Color color, const std::string& text) {
  GameObject o = w.Create(std::move(name), parent);
  o.SetLocalPosition(position);
  o.SetSizeDelta(size);
  auto& t = o.Add<Text>();
  t.fontSize = fontSize;
  t.color = color;
  t.text = text;
  return o;
}

// The label is a child of the plate and is what the caller gets, so hiding the returned object
// leaves the plate on screen; hide its parent to remove both. The text is 16 units narrower than
// the plate: 184 on a plate of 200.
GameObject PlatedLabel(World& w, const std::string& name, GameObject parent, Vec3 position, Vec2 size, int fontSize,
                       Color color, const std::string& text) {
  GameObject plate = Panel(w, name + "Plate", parent, position, size, kCaptionPlate);
  NoTaps(plate);
  GameObject label = Label(w, name, plate, {0, 0, 0}, {size.x - 16, size.y}, fontSize, color, text);
  label.GetText()->bestFit = true;
  return label;
}

GameObject ButtonBox(World& w, const std::string& name, GameObject parent, Vec3 position, Vec2 size, Color color,
                     const std::string& caption, const std::string& sprite) {
  GameObject o = Panel(w, name, parent, position, size, color, sprite);
  o.Add<Button>();
  // InkCaption looks the child up by this exact suffix, so the two must change together. An empty
  // caption creates no child at all.
  if (!caption.empty()) Label(w, name + "Txt", o, {0, 0, 0}, size, 38, kWhite, caption);
  return o;
}

GameObject Place(World& w, const std::string& name, GameObject canvas, Color floor, bool shown,
                 const std::string& sprite) {
  GameObject place = Panel(w, name, canvas, {0, 0, 0}, {kCanvasWidth, kCanvasHeight}, floor);
  // The room's picture is drawn untinted; a place with no picture shows its floor colour.
  if (!FindSprite(sprite).empty()) {
    place.GetImage()->sprite = sprite;
    place.GetImage()->color = kWhite;
  }
  place.SetActive(shown);
  return place;
}

GameObject InkCaption(GameObject button) {
  // When the lookup yields no text, the button is returned unchanged.
  if (Text* caption = button.Find(button.name() + "Txt").GetText()) caption->color = kInk;
  return button;
}

// The colour is overwritten on each call, so a button that is not green must be given its own
// colour every time.
void ShowLive(GameObject button, bool live, Color liveColor) {
  button.SetInteractable(live);
  button.SetColor(live ? liveColor : kOffGrey);
}

void NoTaps(GameObject o) {
  if (Image* image = o.GetImage()) image->raycastTarget = false;
}

GameObject WindowDim(World& w, std::string name, GameObject parent, DimTaps taps, Vec2 size, Vec3 position) {
  GameObject dim = Panel(w, std::move(name), parent, position, size, kDim);
  // `Take` needs no branch: the panel's image is left as Panel made it.
  if (taps == DimTaps::Button) dim.Add<Button>();
  if (taps == DimTaps::PassThrough) NoTaps(dim);
  dim.SetActive(false);
  return dim;
}

GameObject TapDim(World& w, const std::string& name, GameObject parent, std::function<void()> onTap) {
  GameObject dim = WindowDim(w, name, parent, DimTaps::Button);
  // The button exists because the dim was made with `DimTaps::Button`; another kind would leave
  // nothing to listen on.
  dim.GetButton()->AddListener(std::move(onTap));
  return dim;
}

GameObject WindowFrame(World& w, std::string name, GameObject parent, Vec3 position, Vec2 size) {
  return Panel(w, std::move(name), parent, position, size, kWindowCream);
}

GameObject CloseButton(World& w, const std::string& name, GameObject parent, Vec3 position, Vec2 size, Color color) {
  return ButtonBox(w, name, parent, position, size, color, "X");
}

GameObject Badge(World& w, const std::string& name, GameObject parent, Vec3 position, float side) {
  GameObject badge = Panel(w, name, parent, position, {side, side}, kBadgeRed);
  NoTaps(badge);
  // The mark scales with the badge and is cut to a whole size: a side of 52 gives 33.8, so 33.
  Label(w, name + "Txt", badge, {0, 0, 0}, {side, side}, static_cast<int>(side * 0.65f), kWhite, "!");
  badge.SetActive(false);
  return badge;
}

GameObject TutorialHand(World& w, const std::string& name, GameObject parent, const std::string& sprite) {
  GameObject hand = Panel(w, name, parent, {0, 0, 0}, {140, 140}, kWhite, sprite);
  NoTaps(hand);
  hand.Add<Animator>();
  hand.SetActive(false);
  return hand;
}

// Starts at its parent's origin with a size of 100 by 100, so it has to be placed and sized round
// its subject before it is shown.
GameObject TutorialFrame(World& w, const std::string& name, GameObject parent, Color glow) {
  GameObject frame = Panel(w, name, parent, {0, 0, 0}, {100, 100}, glow, "Quest/HighlightFrame");
  NoTaps(frame);
  frame.SetActive(false);
  return frame;
}

}  // namespace platform::ui
