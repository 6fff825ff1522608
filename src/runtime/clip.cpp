/*
 * Keeps the display tree in step with its timelines and answers questions about input and
 * geometry. A go-to or an added clip takes one path: `layOut` first brings the children in line
 * with the frame, and scripts run only after that, so a script finds its clip's children in place.
 * Removal hands the clip to the stage before the parent lets go of it. Poses chain from parent to
 * child, so a search for what lies under a point carries the point down through inverse matrices.
 */
#include "runtime/clip.h"

#include <stdexcept>
#include <utility>

#include "runtime/stage.h"

namespace rt {
namespace {

std::string describe(const Clip& clip) {
  return (clip.symbol().id.empty() ? clip.name() : clip.symbol().id) + " on frame " + std::to_string(clip.frame());
}

}  // namespace

// Sets up this node alone; `add` and `layOut` give it children. A symbol that loops starts out
// playing, any other waits for a go-to or `play`.
Clip::Clip(Stage& stage, Clip* parent, const Symbol& symbol, const Scripts* scripts)
    : pose{.x = symbol.origin.x, .y = symbol.origin.y},
      inputEnabled(!symbol.inert),
      text(symbol.field ? symbol.field->initial : ""),
      stage_(stage),
      parent_(parent),
      symbol_(symbol),
      scripts_(scripts),
      playing_(symbol.loops) {}

// Searches level by level and settles on the first match for each step: "box.lid" gives null if
// the nearest box has no lid, even if another box has one.
Clip* Clip::find(std::string_view path) {
  const size_t dot = path.find('.');
  const std::string_view wanted = path.substr(0, dot);
  std::vector<Clip*> queue{this};
  for (size_t next = 0; next < queue.size(); ++next) {
    for (const auto& child : queue[next]->children_) {
      if (child->name() == wanted) {
        return dot == std::string_view::npos ? child.get() : child->find(path.substr(dot + 1));
      }
      if (!child->children_.empty()) queue.push_back(child.get());
    }
  }
  return nullptr;
}

Clip& Clip::operator[](std::string_view path) {
  if (Clip* found = find(path)) return *found;
  throw std::logic_error(describe(*this) + " holds no " + std::string(path));
}

Clip& Clip::ancestor(std::string_view nameOrId) const {
  for (Clip* clip = parent_; clip; clip = clip->parent_) {
    if (clip->name() == nameOrId || clip->symbol_.id == nameOrId) return *clip;
  }
  throw std::logic_error(describe(*this) + " is not inside " + std::string(nameOrId));
}

Clip& Clip::add(const Symbol& symbol, const Scripts* scripts) {
  const auto child = children_.emplace_back(std::make_shared<Clip>(stage_, this, symbol, scripts));
  child->bringToFront();
  Clips born{child};
  child->layOut(1, born);
  runFirstScripts(born);
  return *child;
}

void Clip::remove() {
  if (!onStage_ || !parent_) return;
  // The stage's pointer comes first: without it, erasing the clip from its parent could destroy it
  // in the middle of this call.
  stage_.removed_.push_back(shared_from_this());
  std::erase(parent_->children_, shared_from_this());
  parent_ = nullptr;
  leaveStage();
}

void Clip::leaveStage() {
  onStage_ = false;
  for (const auto& child : children_) child->leaveStage();
}

void Clip::bringToFront() {
  if (!parent_) return;
  // With siblings at 0, 0 and 2 the clip gets 3 and sorts after them all.
  raised_ = 1 + std::ranges::max(parent_->children_, {}, &Clip::raised_)->raised_;
  parent_->sortChildren();
}

void Clip::restoreDepth() {
  // At 0 a clip from the art sorts by its place again; one added by code has place -1 and drops
  // below it.
  raised_ = 0;
  if (parent_) parent_->sortChildren();
}

void Clip::sortChildren() {
  std::ranges::sort(children_, {}, [](const auto& child) { return std::pair(child->raised_, child->place_); });
}

std::string_view Clip::label() const {
  for (const auto& [label, frame] : symbol_.labels) {
    if (frame == frame_) return label;
  }
  return {};
}

void Clip::goTo(Frame frame, bool play) {
  const int number = symbol_.numberOf(frame);
  // Checked first, so an unknown frame throws even on a clip that has left the stage.
  if (number == 0) throw std::logic_error(describe(*this) + " has no frame " + frame.describe());
  if (!onStage_) return;
  playing_ = play;
  // Going to the frame already shown only starts or stops the timeline; its script does not run
  // again.
  if (number == frame_) return;
  frame_ = number;
  // The run below stands in for a first run still due. If a parent's first script sends a newborn
  // child to frame 3, the child runs that frame's script here and `runFirstScripts` then skips it.
  firstScriptDue_ = false;
  Clips born;
  layOut(number, born);
  if (scripts_) scripts_->run(*this);
  runFirstScripts(born);
}

void Clip::advance() {
  if (frame_ < symbol_.frameCount) return gotoAndPlay(frame_ + 1);
  if (symbol_.loops) return gotoAndPlay(1);
  stop();
}

// Brings the children in line with `frame` and lists the new ones, parents first.
void Clip::layOut(int frame, Clips& born) {
  // Separate pointers, indexed by place, let `remove` erase from `children_` during the loop
  // below. Clips added by code have no place, so frame changes leave them alone.
  std::vector<Clip*> placed(symbol_.children.size());
  for (const auto& child : children_) {
    if (child->place_ >= 0) placed[child->place_] = child.get();
  }
  for (size_t place = 0; place < placed.size(); ++place) {
    const Symbol& wanted = symbol_.children[place];
    Clip* child = placed[place];
    if (!wanted.on.contains(frame)) {
      if (child) child->remove();
      continue;
    }
    const bool isNew = child == nullptr;
    if (isNew) {
      born.push_back(children_.emplace_back(std::make_shared<Clip>(stage_, this, wanted, scripts_)));
      child = born.back().get();
      child->place_ = static_cast<int>(place);
    }
    if (!wanted.keys.empty()) {
      // Overwrites any pose set by code or a tween; children without keys keep theirs. A key at
      // (10, 5) with the origin (100, 50) puts the child at (110, 55).
      child->pose = poseAt(wanted.keys, frame);
      child->pose.moveTo(child->pose.position() + wanted.origin);
    }
    // A child without a timeline is laid out again for each frame of this one. A child with its
    // own is laid out here once, at frame 1, and its own go-tos take over.
    if (wanted.frameCount == 0) {
      child->layOut(frame, born);
    } else if (isNew) {
      child->layOut(1, born);
    }
  }
  sortChildren();
}

void Clip::runFirstScripts(const Clips& born) {
  for (const auto& clip : born) {
    if (std::exchange(clip->firstScriptDue_, false) && clip->scripts_) clip->scripts_->run(*clip);
  }
}

void Clip::on(Event event, Handler handler, const void* owner) {
  for (const auto& listener : listeners_) {
    if (listener->event == event && listener->owner == owner) {
      listener->handler = std::move(handler);
      return;
    }
  }
  listeners_.push_back(std::make_shared<Listener>(Listener{event, owner, std::move(handler)}));
}

void Clip::off(Event event, const void* owner) {
  std::erase_if(listeners_, [&](const auto& listener) {
    if (listener->event == event && listener->owner == owner) listener->armed = false;
    return !listener->armed;
  });
}

bool Clip::listensFor(Event event) const {
  return std::ranges::any_of(listeners_, [event](const auto& listener) { return listener->event == event; });
}

Point Clip::pointer() const {
  const Matrix matrix = toStage();
  // A clip squashed flat, say by a scale of 0, has no inverse and reports (0, 0).
  return matrix.invertible() ? matrix.inverse() * stage_.pointer() : Point{};
}

Timer Clip::after(Duration delay, Handler handler) {
  return stage_.schedule(*this, {.length = delay, .done = std::move(handler)});
}

Timer Clip::every(Duration interval, Handler handler) {
  return stage_.schedule(*this, {.length = interval, .repeats = true, .done = std::move(handler)});
}

void Clip::tween(Tween tween) {
  Stage::Job job{.length = tween.over, .done = std::exchange(tween.then, {})};
  // Each step blends from the pose copied here, not from the last step's result. The bare `this`
  // needs the stage to drop the job before the clip is destroyed.
  job.step = [this, start = pose, tween = std::move(tween)](double time) { tween.apply(start, time, pose); };
  stage_.schedule(*this, std::move(job));
}

void Clip::revealByIris(IrisShape shape, Duration over) {
  // Closed at once, without waiting for the first step. Halfway through the time it is already 1 -
  // 0.5^5, about 0.97, open.
  iris_ = {shape, 0};
  stage_.schedule(*this, {.length = over,
                          .step =
                              [this, shape](double time) {
                                iris_ = {shape, eased(Ease::StrongOut, time)};
                              },
                          .done = [this] { iris_.reset(); }});
}

Matrix Clip::toStage() const { return parent_ ? parent_->toStage() * pose.matrix() : pose.matrix(); }

Rect Clip::bounds() const { return boundsThrough(toStage()); }

Rect Clip::boundsThrough(const Matrix& toStage) const {
  Rect box = symbol_.picture ? toStage * symbol_.picture->bounds() : Rect{};
  for (const Rect& shape : symbol_.hitShapes) box = box | toStage * shape;
  for (const auto& child : children_) box = box | child->boundsThrough(toStage * child->pose.matrix());
  return symbol_.window ? box & toStage * *symbol_.window : box;
}

bool Clip::solidAt(Point own) const {
  // A picture decides alone; children are asked only where there is none.
  if (symbol_.picture) return symbol_.picture->solidAt(own);
  return std::ranges::any_of(children_, [own](const auto& child) {
    const Matrix matrix = child->pose.matrix();
    return matrix.invertible() && child->solidAt(matrix.inverse() * own);
  });
}

bool Clip::pixelsTouch(const Clip& other) const {
  if (!toStage().invertible() || !other.toStage().invertible()) return false;
  const Matrix toMine = toStage().inverse();
  const Matrix toOthers = other.toStage().inverse();
  // Tests the centre of each whole unit in the shared box: a box from 10.2 to 12.7 is tried at
  // 10.5, 11.5 and 12.5.
  const Rect shared = (bounds() & other.bounds()).roundedOut();
  for (int row = 0; row < shared.height; ++row) {
    for (int column = 0; column < shared.width; ++column) {
      const Point point{shared.x + column + 0.5, shared.y + row + 0.5};
      if (solidAt(toMine * point) && other.solidAt(toOthers * point)) return true;
    }
  }
  return false;
}

Clip* Clip::targetAt(Point point) {
  const Matrix matrix = pose.matrix();
  if (!visible || !inputEnabled || pose.alpha <= 0 || !matrix.invertible()) return nullptr;
  const Point own = matrix.inverse() * point;
  if (symbol_.window && !symbol_.window->contains(own)) return nullptr;
  // The last child is topmost, and children are drawn over the clip's own picture, so that picture
  // is tried after them.
  for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
    if (Clip* target = (*child)->targetAt(own)) return target;
  }
  const bool hit = (symbol_.picture && symbol_.picture->solidAt(own)) ||
                   std::ranges::any_of(symbol_.hitShapes, [own](const Rect& shape) { return shape.contains(own); });
  return hit ? this : nullptr;
}

}  // namespace rt
