/*
 * Binds scripts to the frames of a symbol, so that a scene arriving on one stops there, passes on
 * or arms its clips. The builder methods only register these scripts and copy their step into
 * them; the functions at the top run later, at a click. A click sets the flag and settles the
 * inventory first, then plays what is to be seen, and moves the scene to another frame at the end.
 * Timed reveals and solved locks switch input off while they run. `RoomLook` works alike for
 * spots, from rules that are tested as frame 1 is entered.
 */
#include "room/scene.h"

#include "room/level.h"

namespace room {
namespace {

constexpr rt::Glow kTakeGlow{.rgb = 0xFFFF00, .blur = 5};
constexpr rt::Glow kReadyGlow{.rgb = 0xFFE08A, .blur = 8};  // of what an inspection page has made, until it is taken

bool isOnThePanel(const Level& level, const Clip& scene) {
  // Without a panel this is null, which no clip on the way up can equal, so the answer is false.
  const Clip* panel = level.clip().find("panel");
  for (const Clip* clip = &scene; clip; clip = clip->parent()) {
    if (clip == panel) return true;
  }
  return false;
}

// Polls once a frame until the motion has stopped. Nothing here takes the handler off again, so
// `then` is expected to lead the scene away from the frame that holds the motion.
void playMotion(Clip& motion, const Handler& then) {
  motion.play();
  motion.on(Event::EnterFrame, [&motion, then] {
    if (!motion.playing()) then();
  });
}

void doStep(Level& level, Clip& scene, const Step& step) {
  // A click without the right item changes nothing and leaves the target armed for another try.
  if (step.item != 0 && !level.inventory.isSelected(step.item)) return;
  // Disarmed before anything plays, so a second click can't use up the item or run `then` twice.
  scene[step.target].off(Event::Click);
  if (step.flag) *step.flag = true;
  // A lent item must not be removed, since a later step needs it. A step without an item at most
  // drops the selection.
  if (step.lent) {
    level.inventory.lend(step.item);
  } else if (step.item != 0) {
    level.inventory.coomonremo(step.item);
  } else if (level.sceneOptions.doorDeselects) {
    level.inventory.deselect();
  }
  if (step.then) step.then();
  // The scene moves on only when the reveal is over. A step with an animation enters it at `play`,
  // and `next` is then reached by the animation itself.
  playReveal(level, scene, step.reveal, [&scene, play = step.play, next = step.next] {
    play ? scene.gotoAndPlay(play) : scene.gotoAndStop(next);
  });
}

void take(Level& level, Clip& scene, const Offer& offer) {
  *offer.flag = true;
  Clip& picture = scene[offer.clip];
  // The picture stays in sight while it fades, so it has to stop taking input at once, or a second
  // click would count the item again.
  picture.inputEnabled = false;
  if (level.sceneOptions.takeGlows) {
    picture.glow = kTakeGlow;
    picture.tween({.alpha = 0, .over = 300ms, .then = [&picture] { picture.visible = false; }});
  } else {
    picture.visible = false;
  }
  for (const char* other : offer.alsoHides) scene[other].visible = false;
  if (offer.then) offer.then();
  // The count is raised here, before `showCounts` reads the level. The first piece makes it 1 and
  // goes through `subtakeInv`; the second makes it 2 and goes through `subtakeInv1`. An item
  // without a count takes the first way.
  const bool furtherPiece = offer.count && ++*offer.count > 1;
  level.showCounts();
  furtherPiece ? level.inventory.subtakeInv1(offer.item) : level.inventory.subtakeInv(offer.item);
  if (offer.next) scene.gotoAndStop(offer.next);
}

void turnDial(Level& level, Clip& scene, const DialLock& lock, Clip& dial) {
  if (level.sceneOptions.lockSound) level.playSound(level.sceneOptions.lockSound);
  dial.nextFrame();
  // The dial has turned by now, whether or not the lock can open. A code that was set before the
  // clue was seen opens nothing until a later click finds it complete.
  if (*lock.flag || (lock.clue && !*lock.clue)) return;
  // `d1` is held against `code[0]`, `d2` against `code[1]`, and one mismatch ends the test.
  for (int number = 1; number <= std::ssize(lock.code); ++number) {
    if (!scene[numbered("d", number)].shows(lock.code[number - 1])) return;
  }
  for (int number = 1; number <= std::ssize(lock.code); ++number) scene[numbered("d", number)].off(Event::Click);
  *lock.flag = true;
  if (lock.then) lock.then();
  playSolved(level, scene, lock.play);
}

void pressInSequence(Level& level, Clip& scene, const SequenceLock& lock, std::vector<int>& pressed, int number) {
  if (level.sceneOptions.lockSound) level.playSound(level.sceneOptions.lockSound);
  lock.showPress(scene[numbered("d", number)]);
  pressed.push_back(number);
  // The whole history is compared, not its tail: for the order 2, 1, 3 the presses 1, 2, 1, 3 do
  // not open the lock. The same goes for a right order finished before the clue was seen, since
  // further presses only lengthen the list.
  if (pressed != lock.order || !*lock.clue) return;
  for (int button = 1; button <= std::ranges::max(lock.order); ++button) scene[numbered("d", button)].off(Event::Click);
  *lock.flag = true;
  if (lock.then) lock.then();
  playSolved(level, scene, lock.play, lock.delay);
}

}  // namespace

Condition allOf(std::vector<const bool*> flags) {
  // The pointers are followed at each call, so the condition tracks later changes, and the flags
  // must outlive it. An empty list holds.
  return [flags = std::move(flags)] { return std::ranges::all_of(flags, [](const bool* flag) { return *flag; }); };
}

void hideUntilRevealed(Clip& scene, const Reveal& reveal) {
  // A motion has to stay visible, as it waits in sight on its first frame.
  if (reveal.kind == Reveal::None || reveal.kind == Reveal::Motion) return;
  for (const char* name : reveal.clips) scene[name].pose.alpha = 0;
}

void playReveal(Level& level, Clip& scene, const Reveal& reveal, const Handler& then) {
  // With nothing to show, `then` runs within this call and input is left as it is.
  if (reveal.kind == Reveal::None) return then();
  level.DisabledFunc();
  const Handler finish = [&level, then] {
    // Input comes back before `then`, because `then` may start an animation that switches it off
    // again. The other way round, that block would be undone.
    level.EnabledFunc();
    then();
  };
  if (reveal.kind == Reveal::Motion) return playMotion(scene[reveal.clips.at(0)], finish);
  if (reveal.kind == Reveal::DoubleFade) {
    // A double fade must name two clips, as `at` throws for a missing one. The second starts when
    // the first is fully in sight, so with the usual 400ms input is back after 800ms.
    Clip& first = scene[reveal.clips.at(0)];
    Clip& second = scene[reveal.clips.at(1)];
    first.tween({.alpha = 1, .over = reveal.over, .then = [&first, &second, finish] {
                   first.tween({.alpha = 0, .over = 200ms});
                   second.tween({.alpha = 1, .over = 400ms, .then = finish});
                 }});
    return;
  }
  for (const char* name : reveal.clips) {
    Clip& clip = scene[name];
    if (reveal.kind == Reveal::Fade) {
      clip.tween({.alpha = 1, .over = reveal.over});
    } else {
      // `hideUntilRevealed` made the clip transparent, and an iris would otherwise open on
      // nothing.
      clip.pose.alpha = 1;
      clip.revealByIris(reveal.kind == Reveal::CircleIris ? rt::IrisShape::Circle : rt::IrisShape::Square, reveal.over);
    }
  }
  // One timer on the scene, not one for each clip, so `finish` runs once however many clips are
  // shown.
  scene.after(reveal.over, finish);
}

void armOffer(Level& level, Clip& scene, const Offer& offer) {
  // Taken on an earlier visit: the clips must go again, since a new scene shows them afresh.
  if (*offer.flag) {
    scene[offer.clip].visible = false;
    for (const char* other : offer.alsoHides) scene[other].visible = false;
    if (offer.next) scene.gotoAndStop(offer.next);
    return;
  }
  Clip& picture = scene[offer.clip];
  if (isOnThePanel(level, scene)) picture.glow = kReadyGlow;
  picture.on(offer.on.value_or(level.sceneOptions.takeEvent), [&level, &scene, offer] { take(level, scene, offer); });
}

void playSolved(Level& level, Clip& scene, Frame play, std::optional<rt::Duration> delay) {
  // Input is not switched on again here. The animation from `play` has to do that, for instance
  // through `Scene::animation`.
  level.DisabledFunc();
  const auto open = [&level, &scene, play] {
    level.spots.setInnerZoom(false);
    scene.gotoAndPlay(play);
  };
  const rt::Duration wait = delay.value_or(level.sceneOptions.solveDelay);
  // No delay means no timer, so the animation starts within the click.
  if (wait == rt::Duration{}) return open();
  scene.after(wait, open);
}

Scene& Scene::on(Frame frame, rt::Script script, std::initializer_list<const char*> children) {
  level_.scripts.onFrame(id_, frame, std::move(script));
  for (const char* child : children) level_.scripts.expect(id_, frame, child);
  return *this;
}

Scene& Scene::rest(Frame frame) { return on(frame, std::mem_fn(&Clip::stop)); }

Scene& Scene::skip(Frame frame, Condition done, Frame next) {
  // `next` gets its own stop, so a scene that plays into it from the animation rests there too.
  return rest(next).on(
      frame, [done = std::move(done), next](Clip& scene) { done() ? scene.gotoAndStop(next) : scene.stop(); });
}

Scene& Scene::use(const Step& step) {
  // This comes before the arming below, so a step that is done passes on without hiding its clips
  // or arming its target.
  step.flag ? skip(step.frame, step.flag, step.next) : rest(step.frame).rest(step.next);
  if (step.play) level_.scripts.expect(id_, step.play);
  if (step.reveal.kind != Reveal::None) {
    for (const char* clip : step.reveal.clips) level_.scripts.expect(id_, step.frame, clip);
  }
  const auto arm = [&level = level_, step](Clip& scene) {
    hideUntilRevealed(scene, step.reveal);
    scene[step.target].on(Event::Click, [&level, &scene, step] { doStep(level, scene, step); });
  };
  return on(step.frame, arm, {step.target});
}

Scene& Scene::animation(Frame inputOff, Frame inputOn) {
  return on(inputOff, [&level = level_](Clip&) { level.DisabledFunc(); }).on(inputOn, [&level = level_](Clip&) {
    level.EnabledFunc();
  });
}

Scene& Scene::interlude(Frame frame) {
  // The scene stands still on this frame while the motion runs, and plays on from here afterwards.
  const auto wait = [](Clip& scene) { playMotion(scene["motion"], [&scene] { scene.play(); }); };
  return rest(frame).on(frame, wait, {"motion"});
}

Scene& Scene::offer(const Offer& offer) {
  for (const char* other : offer.alsoHides) level_.scripts.expect(id_, offer.frame, other);
  return rest(offer.frame)
      .on(offer.frame, [&level = level_, offer](Clip& scene) { armOffer(level, scene, offer); }, {offer.clip});
}

Scene& Scene::clue(Frame frame, bool* flag) {
  return rest(frame).on(frame, [flag](Clip&) { *flag = true; });
}

Scene& Scene::dials(const DialLock& lock) {
  level_.scripts.expect(id_, lock.play);
  for (int number = 1; number <= std::ssize(lock.code); ++number) {
    level_.scripts.expect(id_, lock.frame, numbered("d", number));
  }
  return skip(lock.frame, lock.flag, lock.next).on(lock.frame, [&level = level_, lock](Clip& scene) {
    for (int number = 1; number <= std::ssize(lock.code); ++number) {
      Clip& dial = scene[numbered("d", number)];
      // Each handler keeps its own copy of the lock, because the one passed to `dials` may be gone
      // by the time of a click.
      dial.on(Event::Click, [&level, &scene, lock, &dial] { turnDial(level, scene, lock, dial); });
    }
  });
}

Scene& Scene::sequence(const SequenceLock& lock) {
  // The highest number decides how many buttons there are: the order 2, 4, 1 needs `d1` to `d4`,
  // with `d3` as a wrong one.
  const int buttons = std::ranges::max(lock.order);
  level_.scripts.expect(id_, lock.play);
  for (int number = 1; number <= buttons; ++number) level_.scripts.expect(id_, lock.frame, numbered("d", number));
  return skip(lock.frame, lock.flag, lock.next).on(lock.frame, [&level = level_, lock, buttons](Clip& scene) {
    // The scene owns the list and the buttons share it by reference, so the presses last as long
    // as the scene and a new one starts empty.
    auto& pressed = scene.own<std::vector<int>>();
    for (int number = 1; number <= buttons; ++number) {
      scene[numbered("d", number)].on(Event::Click,
                                      [&, lock, number] { pressInSequence(level, scene, lock, pressed, number); });
    }
  });
}

Scene& Scene::innerZoom(const InnerZoom& zoom) {
  const auto leadsTo = [&level = level_](const char* target, Frame frame, bool inside) {
    return [=, &level](Clip& scene) {
      scene[target].on(Event::Click, [=, &level, &scene] {
        level.spots.setInnerZoom(inside);
        scene.gotoAndStop(frame);
      });
    };
  };
  // Going back enters `zoom.frame` again, which tests the flag anew: once the puzzle inside is
  // solved, `Down_btn` leads on to `next`.
  return skip(zoom.frame, zoom.flag, zoom.next)
      .on(zoom.frame, leadsTo(zoom.target, zoom.zoom, true), {zoom.target})
      .on(zoom.zoom, leadsTo("Down_btn", zoom.frame, false), {"Down_btn"});
}

struct RoomLook::Rules {
  const char* picture;
  std::vector<std::pair<Frame, Condition>> looks;
  std::vector<std::pair<const char*, Condition>> visibleChildren;

  void apply(Clip& spot) const {
    Frame look = 1;
    // The loop runs to the end so that a later look overrides an earlier one. If none holds, frame
    // 1 remains.
    for (const auto& [frame, when] : looks) {
      if (when()) look = frame;
    }
    (picture ? spot[picture] : spot).gotoAndStop(look);
    // This has to follow the change of frame, as the look decides which children exist. One that
    // is absent is passed over.
    for (const auto& [name, when] : visibleChildren) {
      if (Clip* child = spot.find(name)) child->visible = when();
    }
  }
};

RoomLook::RoomLook(Level& level, const char* symbolId, const char* picture)
    : level_(level), id_(symbolId), rules_(std::make_shared<Rules>(Rules{.picture = picture})) {
  // The script shares the rules with this builder, so those added afterwards by `shows` or `hides`
  // still count, and they outlive the builder.
  level.scripts.onFrame(id_, 1, [rules = rules_](Clip& spot) { rules->apply(spot); });
  if (picture) level.scripts.expect(id_, 1, picture);
}

RoomLook& RoomLook::shows(Frame look, Condition when) {
  // With a picture, `look` is a frame of that child and can't be checked against this symbol.
  if (!rules_->picture) level_.scripts.expect(id_, look);
  rules_->looks.emplace_back(look, std::move(when));
  return *this;
}

RoomLook& RoomLook::hides(const char* child, Condition when) {
  return showsChild(child, [when = std::move(when)] { return !when(); });
}

RoomLook& RoomLook::showsChild(const char* child, Condition when) {
  level_.scripts.expect(id_, {}, child);
  rules_->visibleChildren.emplace_back(child, std::move(when));
  return *this;
}

}  // namespace room
