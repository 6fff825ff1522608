#pragma once

#include "room/level_state.h"

namespace level2 {

// The state of Merrowfane. The members' names are the keys of its store.
struct MyVar2 final : room::LevelState {
  MyVar2() : LevelState({.items = 60, .views = 6, .spots = 45}) {
    carry(R"({"IconArr": ["", 28, 29, 52, 60], "WoodpieceArr": ["", 58, 59]})");
  }

  bool won() const override { return Scroll2Done; }

  SAVED_FLAG(downPressed);  // a close-up is open

  SAVED_FLAG_LIST(FrmArr, 45);         // spots finished
  SAVED_FLAG_LIST(OpenArr, 20);        // doors and lids opened
  SAVED_FLAG_LIST(ThreadOpenArr, 12);  // turns of thread taken off the parcel

  // Items of which there are several of a kind, or that have several uses: taken, and used.
  SAVED_FLAG_LIST(IconTakeArr, 4);
  SAVED_FLAG_LIST(IconHitArr, 4);
  SAVED_FLAG_LIST(WoodpieceTakeArr, 2);
  SAVED_FLAG_LIST(WoodpieceHitArr, 2);
  SAVED_FLAG_LIST(NailHitArr, 4);
  SAVED_FLAG_LIST(ScrollTakeArr, 2);
  SAVED_FLAG_LIST(ScissorspieceTakeArr, 4);
  SAVED_FLAG_LIST(ScissorspieceHitArr, 3);
  SAVED_FLAG_LIST(MagnetpieceTakeArr, 3);
  SAVED_FLAG_LIST(MagnetpieceHitArr, 2);
  SAVED_FLAG_LIST(WheelTakeArr, 2);
  SAVED_FLAG_LIST(WheelHitArr, 2);
  SAVED_FLAG_LIST(HandlerTakeArr, 4);
  SAVED_FLAG_LIST(HandlerHitArr, 5);
  SAVED_FLAG_LIST(BatteryTakeArr, 2);
  SAVED_FLAG_LIST(BatteryHitArr, 1);
  SAVED_FLAG_LIST(WoodTakeArr, 2);
  SAVED_FLAG_LIST(WoodHitArr, 1);
  SAVED_FLAG_LIST(BowlTakeArr, 3);
  SAVED_FLAG_LIST(BowlHitArr, 2);
  SAVED_FLAG_LIST(RopepieceTakeArr, 3);
  SAVED_FLAG_LIST(RopepieceHitArr, 2);
  SAVED_FLAG_LIST(CrowbarHitArr, 2);
  SAVED_FLAG_LIST(SickleHitArr, 2);
  SAVED_FLAG_LIST(HammerHitArr, 2);
  SAVED_FLAG_LIST(KeyTakeArr, 1);
  SAVED_FLAG_LIST(KeyHitArr, 1);

  SAVED_NUMBER(IconCount, 0, 0, 60);         // the icon being placed on the gate
  SAVED_NUMBER(IconHitCount, 0, 0, 4);       // icons placed
  SAVED_NUMBER(WoodpieceCount, 0, 0, 60);    // the plank being laid
  SAVED_NUMBER(WoodpieceHitCount, 0, 0, 2);  // planks laid
  SAVED_NUMBER(NailCount, 0, 0, 4);          // nails held
  SAVED_NUMBER(NailHitCount, 0, 0, 4);       // nails placed
  SAVED_FLAG(NailAddDone);                   // all four nails have been handed over

  // Single items taken.
  SAVED_FLAG_AS_NUMBER(crowbarNum);
  SAVED_FLAG_AS_NUMBER(umberllaNum);
  SAVED_FLAG_AS_NUMBER(shoelace1Num);
  SAVED_FLAG_AS_NUMBER(glousesNum);
  SAVED_FLAG_AS_NUMBER(screwdriverNum);
  SAVED_FLAG_AS_NUMBER(axeNum);
  SAVED_FLAG_AS_NUMBER(boatriderNum);
  SAVED_FLAG_AS_NUMBER(blackropeNum);
  SAVED_FLAG_AS_NUMBER(round1Num);
  SAVED_FLAG_AS_NUMBER(chiselNum);
  SAVED_FLAG_AS_NUMBER(hammerNum);
  SAVED_FLAG_AS_NUMBER(scrollbottleNum);
  SAVED_FLAG_AS_NUMBER(cloth1Num);
  SAVED_FLAG_AS_NUMBER(greenlockNum);
  SAVED_FLAG_AS_NUMBER(card1Num);
  SAVED_FLAG_AS_NUMBER(red1Num);
  SAVED_FLAG_AS_NUMBER(roundiconNum);
  SAVED_FLAG_AS_NUMBER(leaf1Num);
  SAVED_FLAG_AS_NUMBER(driller1Num);
  SAVED_FLAG_AS_NUMBER(stick1Num);
  SAVED_FLAG_AS_NUMBER(sickleNum);
  SAVED_FLAG_AS_NUMBER(jutebagNum);
  SAVED_FLAG_AS_NUMBER(grainNum);
  SAVED_FLAG_AS_NUMBER(grainbagNum);
  SAVED_FLAG_AS_NUMBER(book1Num);
  SAVED_FLAG_AS_NUMBER(cutterNum);

  // Single items used; the last two say that the tongs have been handed back.
  SAVED_FLAG(umberlla_hitted);
  SAVED_FLAG(shoelace1_hitted);
  SAVED_FLAG(glouses_hitted);
  SAVED_FLAG(screwdriver_hitted);
  SAVED_FLAG(axe_hitted);
  SAVED_FLAG(boatrider_hitted);
  SAVED_FLAG(blackrope_hitted);
  SAVED_FLAG(chisel_hitted);
  SAVED_FLAG(cloth1_hitted);
  SAVED_FLAG(greenlock_hitted);
  SAVED_FLAG(red1_hitted);
  SAVED_FLAG(roundicon_hitted);
  SAVED_FLAG(leaf1_hitted);
  SAVED_FLAG(driller1_hitted);
  SAVED_FLAG(stick1_hitted);
  SAVED_FLAG(jutebag_hitted);
  SAVED_FLAG(grain_hitted);
  SAVED_FLAG(grainbag_hitted);
  SAVED_FLAG(cutter_hitted);
  SAVED_FLAG(handler2_hitted);
  SAVED_FLAG(handler4_hitted);

  // Clues seen, and their locks opened.
  SAVED_FLAG(Scroll1Clue);
  SAVED_FLAG(Scroll1Done);
  SAVED_FLAG(Scroll2Clue);
  SAVED_FLAG(Scroll2Done);
  SAVED_FLAG(FlowerClue);
  SAVED_FLAG(FlowerDone);
  SAVED_FLAG(BookClue);
  SAVED_FLAG(BookDone);
  SAVED_FLAG(NumberClue);
  SAVED_FLAG(NumberDone);
  SAVED_FLAG(PeacockClue);
  SAVED_FLAG(PeacockDone);
  SAVED_FLAG(TreeClue);
  SAVED_FLAG(TreeDone);
  SAVED_FLAG(ArrowClue);
  SAVED_FLAG(ArrowDone);
  SAVED_FLAG(SymbolClue);
  SAVED_FLAG(SymbolDone);
  SAVED_FLAG(MeasureClue);
  SAVED_FLAG(MeasureDone);
};

}  // namespace level2
