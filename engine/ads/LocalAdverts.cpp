/*
 * Puts up a placeholder banner and full-screen advert made of the engine's own UI, so the advert
 * calls can be played through locally. One call builds both hidden, and the next beginFrame marks
 * the service initialised. An opened advert holds game time while beginFrame counts it down, keeps
 * input from the game and closes it as finished or skipped. Results, refusals included, pass
 * through one pending queue that beginFrame empties last, so no callback runs inside show.
 */
#include "engine/ads/LocalAdverts.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/UIPanel.h"
#include "engine/render/ui/UIText.h"

namespace eng {
namespace {

constexpr int kSortOrder = 1000;  // above every canvas of the game
constexpr Color kBannerColor{0.98f, 0.78f, 0.25f, 1};
constexpr Color kCoverColor{0.10f, 0.12f, 0.22f, 1};
constexpr Color kInk{0.10f, 0.10f, 0.12f, 1};
constexpr Color kPaper{0.95f, 0.95f, 0.92f, 1};

// The banner's corner as a point of the screen (fractions, y up).
Vec2 cornerOf(BannerPosition position) {
  switch (position) {
    case BannerPosition::TopLeft: return {0, 1};
    case BannerPosition::TopCenter: return {0.5f, 1};
    case BannerPosition::TopRight: return {1, 1};
    case BannerPosition::BottomLeft: return {0, 0};
    case BannerPosition::BottomCenter: return {0.5f, 0};
    case BannerPosition::BottomRight: return {1, 0};
  }
  return {0, 1};
}

// The same point serves as anchor and pivot, so a box at {1, 1} has its own top right corner on
// its parent's and lies inside it.
GameObject* box(Engine& engine, const char* name, GameObject* parent, Vec2 anchor, Vec2 size) {
  GameObject* o = engine.createObject(name, parent);
  UIRect* rect = o->addComponent<UIRect>();
  rect->anchor = rect->pivot = anchor;
  rect->size = size;
  return o;
}

UIText* label(Engine& engine, const char* name, GameObject* parent, Vec2 anchor, Vec2 size, std::string text,
              float em, Color color) {
  UIText* t = box(engine, name, parent, anchor, size)->addComponent<UIText>();
  t->text = std::move(text);
  t->size = em;
  t->color = color;
  t->alignment = TextAlign::Center;
  return t;
}

}  // namespace

LocalAdverts::LocalAdverts(Engine& engine) : engine_(engine) {}

void LocalAdverts::initialize(std::string_view gameId, bool testMode) {
  // A repeated call does nothing, even before the first has taken effect, so the canvas is built
  // only once.
  if (initializing_ || initialized_) return;
  log::info("test adverts: game ", log::quote(gameId), testMode ? " in test mode" : "",
            "; they become ready at the next frame");
  initializing_ = true;
  build();
}

// The banner strip and the full-screen advert, on one canvas that outlives the scenes.
void LocalAdverts::build() {
  GameObject* root = engine_.createObject("Test Adverts");
  Canvas* canvas = root->addComponent<Canvas>();
  canvas->sortOrder = kSortOrder;
  root_ = root;

  GameObject* banner = box(engine_, "Banner", root, cornerOf(BannerPosition::TopLeft), {kBannerWidth, kBannerHeight});
  banner->addComponent<UIPanel>()->color = kBannerColor;
  label(engine_, "Label", banner, {0.5f, 0.5f}, {kBannerWidth, kBannerHeight}, "TEST ADVERT  テスト広告", 24, kInk);
  banner->setActive(false);
  banner_ = banner;

  GameObject* cover = engine_.createObject("Advert", root);
  cover->addComponent<UIRect>()->stretch = true;
  cover->addComponent<UIPanel>()->color = kCoverColor;
  label(engine_, "Title", cover, {0.5f, 0.62f}, {1100, 110}, "TEST ADVERT", 96, kBannerColor);
  label(engine_, "TitleJp", cover, {0.5f, 0.47f}, {1100, 80}, "テスト広告", 64, kBannerColor);
  // Left empty here: open() looks this label up by the name "Note" and writes the placement into
  // it, so the two names must match.
  label(engine_, "Note", cover, {0.5f, 0.36f}, {1100, 44}, "", 28, kPaper);
  countdown_ = label(engine_, "Countdown", cover, {0.5f, 0.22f}, {1100, 48}, "", 32, kPaper);
  GameObject* closeBox = box(engine_, "Close", cover, {1, 1}, {96, 96});
  // With y up, the negative offset moves the control in from the top right corner: it covers 24 to
  // 120 units from both edges.
  closeBox->getComponent<UIRect>()->offset = {-24, -24};
  closeBox->addComponent<UIPanel>()->color = kPaper;
  label(engine_, "Cross", closeBox, {0.5f, 0.5f}, {96, 96}, "×", 72, kInk);
  close_ = closeBox;
  cover->setActive(false);
  cover_ = cover;
  engine_.dontDestroyOnLoad(root);
}

void LocalAdverts::setBannerPosition(BannerPosition position) {
  // A position given before initialize() is dropped, not remembered; the banner then starts at the
  // top left.
  if (!banner_) return;
  UIRect* rect = banner_->getComponent<UIRect>();
  rect->anchor = rect->pivot = cornerOf(position);
}

void LocalAdverts::showBanner(std::string_view) {
  if (initialized_ && banner_) banner_->setActive(true);
}

void LocalAdverts::hideBanner() {
  if (banner_) banner_->setActive(false);
}

bool LocalAdverts::bannerShown() const { return banner_ && banner_->activeSelf(); }
GameObject* LocalAdverts::banner() const { return banner_.get(); }
GameObject* LocalAdverts::closeControl() const { return close_.get(); }

// A refused call and one with a preset outcome_ open nothing, yet both still queue their result
// for beginFrame.
void LocalAdverts::show(std::string_view placement, std::function<void(AdvertResult)> onResult) {
  if (!isReady() || !cover_) {
    report(std::move(onResult), AdvertResult::Failed);
    return;
  }
  if (outcome_) {
    report(std::move(onResult), *outcome_);
    return;
  }
  placement_ = placement;
  onResult_ = std::move(onResult);
  open();
}

void LocalAdverts::open() {
  showing_ = true;
  timeLeft_ = advertSeconds_;
  if (GameObject* note = cover_->findChild("Note")) note->getComponent<UIText>()->text = "placement " + log::quote(placement_);
  cover_->setActive(true);
  // Read before the hold below, so that close() can put the earlier state back: a game already
  // held stays held after the advert.
  heldBefore_ = engine_.time().held();
  engine_.time().hold(true);
  if (Input* input = engine_.get<Input>()) input->releaseHeld();
}

void LocalAdverts::close(AdvertResult result) {
  showing_ = false;
  if (cover_) cover_->setActive(false);
  engine_.time().hold(heldBefore_);
  // What was held down over the advert acts again only once it is pressed again.
  if (Input* input = engine_.get<Input>()) input->releaseHeld();
  report(std::move(onResult_), result);
  onResult_ = nullptr;
}

void LocalAdverts::report(std::function<void(AdvertResult)> onResult, AdvertResult result) {
  // An empty callback is dropped here, which lets beginFrame call each queued one without a check.
  if (onResult) pending_.push_back({std::move(onResult), result});
}

bool LocalAdverts::closePressed() const {
  const Input* input = engine_.get<Input>();
  const Renderer* renderer = engine_.get<Renderer>();
  if (input == nullptr || !close_) return false;
  if (input->keyDown(keyFromName("Escape")) || input->padButtonDown(PadButton::East) ||
      input->padButtonDown(PadButton::Start))
    return true;
  // The keys and pad buttons above work without a renderer; only the pointer tests need the screen
  // size to place the control.
  if (renderer == nullptr) return false;
  const Rect rect = uiScreenRect(*close_, renderer->width(), renderer->height());
  if (input->mouseButtonDown(MouseButton::Left) && rect.contains(input->mousePosition())) return true;
  for (const Touch& touch : input->touches())
    if (touch.phase == TouchPhase::Began && rect.contains(touch.position)) return true;
  return false;
}

void LocalAdverts::beginFrame() {
  if (initializing_) {
    initializing_ = false;
    initialized_ = true;
  }
  // While the engine is paused the countdown stands still and the close control is not read.
  if (showing_ && !engine_.paused()) {
    timeLeft_ -= engine_.time().unscaledDeltaTime();
    // Read before takeFrame() below, which takes this frame's input away.
    const bool closing = closePressed();
    // The advert covers the game: none of this frame's input reaches it, the closing press
    // neither (it would press the control under the close control).
    if (Input* input = engine_.get<Input>()) input->takeFrame();
    // Time running out is tested first, so a close press in that same frame still counts as
    // Finished.
    if (timeLeft_ <= 0) {
      close(AdvertResult::Finished);
    } else if (closing) {
      close(AdvertResult::Skipped);
    } else if (countdown_) {
      // Rounded up, so 4.2 seconds left reads 5 and the last moments read 1; zero is not shown, as
      // this branch needs time left.
      const int seconds = static_cast<int>(std::ceil(timeLeft_));
      countdown_->text = log::concat("Ends in ", seconds, " s  あと", seconds, "秒");
    }
  }
  // Taken out first: a callback may show the next advert, whose result waits for a later frame.
  std::vector<Pending> due = std::move(pending_);
  pending_.clear();
  // Walks the local list, so a callback that adds to pending_ cannot disturb the loop. A result
  // queued by close() above is delivered here in the same frame.
  for (Pending& p : due) p.onResult(p.result);
}

}  // namespace eng
