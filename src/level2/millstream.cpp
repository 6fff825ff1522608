// The view "f4".

#include "level2/game_2.h"

namespace level2 {
namespace {

// Ties the item in the bar to the clip that shows it in place. Laying the planks, restoring them
// and drawing the room all run over the same table, so a plank is described once.
struct Plank {
  int item;
  const char* clip;
};

// In the order of their flag lists, which count from 1.
constexpr std::array<Plank, 2> kPlanks{{{item::FirstPlank, "Woodpiece58"}, {item::SecondPlank, "Woodpiece59"}}};
// The nails go in strictly in this order. The length of the list is also the number of nails that
// the bridge needs.
constexpr std::array kNails{"nail1", "nail2", "nail3", "nail4"};

// Shows a piece that has just been fitted, and goes on to `next` if it was the last.
void revealPiece(Game_2& game, Clip& bridge, const Reveal& reveal, bool last, Frame next) {
  // The frame changes after the reveal has ended, so the last piece is seen in full before the
  // bridge moves on. By then the caller has returned, which is why last and next are copied.
  playReveal(game, bridge, reveal, [&bridge, last, next] {
    if (last) bridge.gotoAndStop(next);
  });
}

// Lays the selected plank, in whichever order the two come. If neither is selected, or the
// selected one is down already, the loop runs out and the tap does nothing.
void layPlank(Game_2& game, Clip& bridge) {
  MyVar2& v = game.vars;
  for (int number = 1; number <= std::ssize(kPlanks); ++number) {
    const Plank& plank = kPlanks[number - 1];
    if (!game.inventory.isSelected(plank.item) || v.WoodpieceHitArr[number]) continue;
    v.WoodpieceHitArr[number] = true;
    // WoodpieceCount receives the item of the plank laid last, not a number of planks.
    // WoodpieceHitCount is the one that counts.
    v.WoodpieceCount = plank.item;
    ++v.WoodpieceHitCount;
    game.inventory.coomonremo(plank.item);
    // This has to follow the increment: the second plank raises the count from 1 to 2, which
    // equals the size of the table and leads on to "a2".
    const bool last = v.WoodpieceHitCount == std::ssize(kPlanks);
    return revealPiece(game, bridge, {Reveal::SquareIris, {plank.clip}, 700ms}, last, "a2");
  }
}

// Sets one nail for each tap that finds the nails selected. The flags and counts are brought up to
// date before the reveal starts, so a bridge left during the reveal keeps the nail.
void setNail(Game_2& game, Clip& bridge) {
  MyVar2& v = game.vars;
  // The last test also protects the lookup below: with four nails set, index 4 would lie past the
  // end of kNails and at() would throw.
  if (!game.inventory.isSelected(item::Nails) || v.NailCount == 0 || v.NailHitCount == std::ssize(kNails)) return;
  const char* nail = kNails.at(v.NailHitCount);
  // The list of names counts from 0 and the flags from 1. With two nails set, kNails.at(2) gives
  // "nail3", and the increment then marks entry 3.
  v.NailHitArr[++v.NailHitCount] = true;
  // The nails are deselected after each one, so they have to be picked from the bar again for the
  // next.
  game.inventory.deselect();
  if (--v.NailCount == 0) game.inventory.discard(item::Nails);
  game.showCounts();
  revealPiece(game, bridge, {Reveal::Fade, {nail}}, v.NailHitCount == std::ssize(kNails), "a3");
}

// Two planks, four nails and the hammer mend it, which opens the way to the far bank.
void addFootbridge(Game_2& game) {
  MyVar2& v = game.vars;
  // These conditions look at the counts whenever they are asked. The close-up and the room picture
  // use the same two, so they agree on how far the bridge has come.
  const Condition planked = [&v] { return v.WoodpieceHitCount == std::ssize(kPlanks); };
  const Condition nailed = [&v] { return v.NailHitCount == std::ssize(kNails); };
  const auto armPlanks = [&game, &v](Clip& bridge) {
    // A flag becomes an alpha of 1 or 0, so pieces fitted at an earlier visit are there at once
    // while the others stay transparent until their reveal.
    for (int number = 1; const Plank& plank : kPlanks) bridge[plank.clip].pose.alpha = v.WoodpieceHitArr[number++];
    bridge["box1"].on(Event::Click, [&game, &bridge] { layPlank(game, bridge); });
  };
  const auto armNails = [&game, &v](Clip& bridge) {
    for (int number = 1; const char* nail : kNails) bridge[nail].pose.alpha = v.NailHitArr[number++];
    bridge["box2"].on(Event::Click, [&game, &bridge] { setNail(game, bridge); });
  };
  // This belongs to the use of the hammer and not to the end of the animation, so spot 34 is
  // finished even if the hammering is not watched to its end.
  const auto finish = [&game, &v] {  // a game saved during the hammering resumes in the room
    game.finishes(34)();
    v.downPressed = false;
    v.TopCount = 0;
  };
  // The frames follow the work: planks on "a1", nails on "a2", the hammer on "a3", hammering on
  // "a4" and the end on "a5". The skips are checked stage by stage, so a bridge with both planks
  // and all four nails goes from "a1" through "a2" to "a3" and waits for the hammer.
  game.scene("louSymbol17_411")
      .skip("a1", planked, "a2")
      .on("a1", armPlanks, {"box1", "Woodpiece58", "Woodpiece59"})
      .skip("a2", nailed, "a3")
      .on("a2", armNails, {"box2", "nail1", "nail2", "nail3", "nail4"})
      .use({.frame = "a3",
            .target = "box3",
            .item = item::Hammer,
            .flag = &v.HammerHitArr[2],
            .reveal = {Reveal::CircleIris, {"ncNew2"}},
            .play = "a4",
            .next = "a5",
            .then = finish})
      .animation("a4", "a5")
      .on("a5", [&game](Clip&) { game.spots.endFun(); });

  RoomLook look = game.roomLook("footbridge-spot", "box").shows(2, planked).shows(3, nailed);
  look.shows(4, &v.HammerHitArr[2]);
  // The frames change only when a whole stage is complete. The single pieces are bound to their
  // own flags, so that a bridge with one plank or two nails also looks right in the room.
  for (int number = 1; const Plank& plank : kPlanks) look.showsChild(plank.clip, &v.WoodpieceHitArr[number++]);
  for (int number = 1; const char* nail : kNails) look.showsChild(nail, &v.NailHitArr[number++]);
}

// The noose pulls the cloth down, straight into the bar.
void addSail(Game_2& game) {
  MyVar2& v = game.vars;
  game.scene("louSymbol13_396")
      .use({.target = "box1", .item = item::BlackRope, .flag = &v.blackrope_hitted, .play = "a2", .next = "a3"})
      .animation("a2", "a3")
      .on("a3", [&game, &v](Clip& sail) {
        // A later visit can reach "a3" with the cloth already given. The test then passes over the
        // gift, and the scene goes on to "a4" in both cases.
        if (!v.cloth1Num) {
          v.cloth1Num = true;
          game.finishes(36)();
          game.inventory.subtakeInv(item::Cloth);
        }
        sail.gotoAndStop("a4");
      });
  // The room picture follows cloth1Num rather than the flag of the rope, so it changes once the
  // cloth has been given and not when the rope is used.
  game.roomLook("sail-spot", "box").shows(2, &v.cloth1Num);
}

// The crowbar is lent because it has two uses. On "a3" endUse settles it: with both entries of
// CrowbarHitArr set it is discarded, and with entry 2 alone it returns to the bar.
void addFlagstone(Game_2& game) {
  MyVar2& v = game.vars;
  game.scene("louSymbol4_377")
      .use({.target = "box1",
            .item = item::Crowbar,
            .lent = true,
            .flag = &v.CrowbarHitArr[2],
            .play = "a2",
            .next = "a3"})
      .animation("a2", "a3")
      .on("a3", [&game, &v](Clip&) { game.endUse(item::Crowbar, v.CrowbarHitArr); })
      .offer({.frame = "a3",
              .clip = "scrollbottle",
              .item = item::Bottle,
              .flag = &v.scrollbottleNum,
              .then = game.finishes(37)});
  game.roomLook("louSymbol3_374", "box").shows(2, &v.CrowbarHitArr[2]).hides("scrollbottle", &v.scrollbottleNum);
}

// The bin yields the second plank of the footbridge. Entry 2 of WoodpieceTakeArr records that it
// was taken, entry 2 of WoodpieceHitArr that it was laid.
void addHayBin(Game_2& game) {
  MyVar2& v = game.vars;
  game.scene("louSymbol6_381")
      .door({.target = "open18door", .flag = &v.OpenArr[18], .next = "a2"})
      .offer({.frame = "a2",
              .clip = "woodpiece2",
              .item = item::SecondPlank,
              .flag = &v.WoodpieceTakeArr[2],
              .then = game.finishes(38)});
  game.roomLook("louSymbol5_378", "box").shows(2, &v.OpenArr[18]).hides("woodpiece2", &v.WoodpieceTakeArr[2]);
}

// The ivy is cut, the bar lifted and the doors opened.
void addIvyCupboard(Game_2& game) {
  MyVar2& v = game.vars;
  // The sickle is settled on "a2", before the doors, so it is back in the bar or gone while the
  // cupboard is still shut. Each door has a flag of its own, unlike those of the coop, so a later
  // visit resumes at the step that was reached.
  game.scene("louSymbol11_393")
      .use({.target = "box1",
            .item = item::Sickle,
            .lent = true,
            .flag = &v.SickleHitArr[1],
            .reveal = {Reveal::CircleIris},
            .next = "a2"})
      .on("a2", [&game, &v](Clip&) { game.endUse(item::Sickle, v.SickleHitArr); })
      .door({.frame = "a2", .target = "open14door", .flag = &v.OpenArr[14], .next = "a3"})
      .door({.frame = "a3", .target = "open15door", .flag = &v.OpenArr[15], .play = "a4", .next = "a5"})
      .animation("a4", 13)
      .offer({.frame = "a5", .clip = "jutebag", .item = item::Sack, .flag = &v.jutebagNum, .then = game.finishes(40)});
  // The three flags are set one after the other, and each has its own frame in the room: 2 without
  // the ivy, 3 without the bar, 4 with the doors open.
  game.roomLook("ivy-spot", "box")
      .shows(2, &v.SickleHitArr[1])
      .shows(3, &v.OpenArr[14])
      .shows(4, &v.OpenArr[15])
      .hides("jutebag", &v.jutebagNum);
}

}  // namespace

// Binds the scripts of this view, whose spots run from 33 to 40 as options() lists them for
// "Clip5". The wayside shrine is spot 33, which spotOpens holds shut until the footbridge has been
// hammered.
void addMillstream(Game_2& game) {
  MyVar2& v = game.vars;
  // The wayside shrine on the far bank.
  game.scene("louSymbol15_399")
      .offer({.clip = "icon4", .item = item::LozengeIcon, .flag = &v.IconTakeArr[4], .then = game.finishes(33)});
  game.roomLook("louSymbol14_397", "box").hides("icon4", &v.IconTakeArr[4]);
  // The lectern.
  game.addDialSpot({.spot = 35,
                    .spotClip = "louSymbol1_367",
                    .closeUp = "Symbol2_370",
                    .code = {9, 10, 4},
                    .clue = &v.BookClue,
                    .solved = &v.BookDone,
                    .clueItem = item::Book,
                    .rewardFrame = 8,
                    .reward = "cutter",
                    .gives = item::Cutter,
                    .taken = &v.cutterNum});
  // The casket.
  game.addDialSpot({.spot = 39,
                    .spotClip = "louSymbol7_383",
                    .closeUp = "louSymbol8_386",
                    .code = {11, 2, 6},
                    .clue = &v.SymbolClue,
                    .solved = &v.SymbolDone,
                    .clueSpot = 19,
                    .rewardFrame = 15,
                    .reward = "greenlock",
                    .gives = item::JadeSeal,
                    .taken = &v.greenlockNum});
  addFootbridge(game);
  addSail(game);
  addFlagstone(game);
  addHayBin(game);
  addIvyCupboard(game);
  // The axe needs no earlier step in this scene and finishes no spot; its flag alone records the
  // take.
  game.scene("Symbol24_366").offer({.clip = "axe", .item = item::Axe, .flag = &v.axeNum});
}

}  // namespace level2
