/*
 * Runs one level. While the finger is held, `step` lays a trail; on release it compares `kalme`,
 * the word spelled so far, with the targets, then the extras, then the words that bring nothing
 * but a notice. Found words are kept in two bitsets that go into the snapshots, and a hint
 * uncovers its target through the same `reveal` as spelling does. Spelling rewards and snapshots
 * are reserved for the next unwon level.
 */
#include "core/objManagerSimple.h"

#include "core/files.h"
#include "core/letter_tile.h"
#include "core/objDot.h"
#include "core/overlays/objBtnHelp.h"
#include "core/overlays/objDuvoCoin.h"
#include "core/overlays/objExtraWR.h"
#include "core/overlays/objExtraWord.h"
#include "core/overlays/objKasr20.h"
#include "core/overlays/objText2.h"
#include "core/overlays/objWinCoin.h"
#include "core/overlays/objWinMenu.h"
#include "core/slot.h"
#include "core/style.h"

namespace vazhebaf {
namespace {

constexpr int hintPrice = 20;
constexpr double spellingAreaTop = 508;
constexpr Point repeatNoticeAt{206, 100};

}  // namespace

void objManagerSimple::create() {
  globals().kalme.clear();
  globals().bazi = true;
  scLoadLock(game());
  arm(FirstSnapshot, 7);
  for (const Target& target : record_.targets) {
    for (std::size_t k = 0; k < target.word.size(); ++k) {
      game().create<EmptySlot>(record_.place(target, k), target.slot_kind, Slot::shapeOf(record_, target));
    }
  }
}

void objManagerSimple::alarm(int number) {
  switch (number) {
    case GestureReset:
      resetGesture();
      break;
    case WordFoundSound:
      sounds().play(snSet);
      break;
    case Win:
      win();
      break;
    case ExtraWordSound:
      sounds().play(snExtraW);
      break;
    case FirstSnapshot:
      if (isNextUnwon()) saveSnapshot(game());
      break;
  }
}

void objManagerSimple::keyPress(int key) {
  if (key != objBtnHelp::key) return;
  if (!Mwin && globals().bazi && globals().Coin >= hintPrice && !allFound()) sellHint();
  // Checked after the sale, with the new count: 25 coins buy a hint, leave 5, and the notice
  // appears as well.
  if (globals().Coin < hintPrice) {
    game().destroyAll<objText2>();
    game().create<objText2>({230, 472});
  }
}

void objManagerSimple::step() {
  followFinger();
  if (game().input().finger().released) checkWord();
}

/// The last word's snapshot comes before the win, and the release that would start it is long past.
void objManagerSimple::loaded() {
  if (allFound() && !Mwin) arm(Win, 1);
}

void objManagerSimple::draw(Canvas& canvas) const {
  drawTrail(game(), canvas);
  if (!globals().kalme.empty()) {
    canvas.draw(Layer::Main, font2.text(toPersian(globals().kalme), position(), black, Align::Centre));
  }
  canvas.draw(Layer::Front, Picture{.sprite = &sprCoinCounter, .at = {4, 2}});
  canvas.draw(Layer::Front, font2.text(std::to_string(globals().Coin), {64, 7}, black, Align::Centre));
}

void objManagerSimple::fields(Archive& archive) {
  archive.constant("words", record_.fingerprint());  // a snapshot of other words than today's does not load
  archive.flag("Mwin", Mwin);
  archive.flags("targets", foundTargets_);
  archive.flags("extras", foundExtras_);
}

void objManagerSimple::followFinger() {
  const Finger& finger = game().input().finger();
  if (!finger.held || !globals().bazi || distance(finger.at, position()) <= 0.5) return;
  const auto [xd, yd] = finger.at;
  if (yd > spellingAreaTop) game().mark<objDot>({xd, yd});
  // Each further held frame postpones the reset, so it comes about five frames after the last one.
  // That leaves the word in place for `checkWord` in the frame of the release.
  if (!finger.pressed) arm(GestureReset, 5);
}

void objManagerSimple::resetGesture() {
  scBtnFalse(game());
  globals().kalme.clear();
  game().clearMarks();
}

void objManagerSimple::checkWord() {
  checkTargets();
  if (allFound() && !sounds().playing(snWin) && !Mwin) arm(Win, 1);
  checkOtherWords();
}

void objManagerSimple::checkTargets() {
  for (std::size_t i = 0; i < record_.targets.size(); ++i) {
    if (foundTargets_[i] || globals().kalme != record_.targets[i].word || sounds().playing(snSet)) continue;
    arm(WordFoundSound, 1);
    // Cleared at once, so that `checkOtherWords`, which runs right after, sees an empty word.
    globals().kalme.clear();
    reveal(i);
    if (!isNextUnwon()) continue;
    // Created before the snapshot, so the saved board includes it. Hints call `reveal` directly,
    // so a first target uncovered by one brings no gift.
    if (i == 0 && record_.gift != 0) game().create<objDuvoCoin>({52, 93}, record_.gift);
    saveSnapshot(game());
  }
}

void objManagerSimple::checkOtherWords() {
  std::string& kalme = globals().kalme;
  for (std::size_t i = 0; i < record_.extras.size(); ++i) {
    if (kalme != record_.extras[i]) continue;
    // An extra found earlier brings just the notice, and `kalme` stays until `resetGesture` clears
    // it.
    if (foundExtras_[i]) {
      game().create<objExtraWR>(repeatNoticeAt);
    } else if (!sounds().playing(snSet)) {
      arm(ExtraWordSound, 1);
      kalme.clear();
      foundExtras_[i] = true;
      if (!isNextUnwon()) continue;
      game().create<objExtraWord>({80, 400});
      saveSnapshot(game());
    }
  }
  for (const std::string& word : record_.repeat_only) {
    if (kalme == word) game().create<objExtraWR>(repeatNoticeAt);
  }
}

void objManagerSimple::reveal(std::size_t index) {
  const Target& target = record_.targets[index];
  foundTargets_[index] = true;
  for (std::size_t k = 0; k < target.word.size(); ++k) {
    game().create<SlotTile>(record_.place(target, k), target.word[k], Slot::shapeOf(record_, target),
                            static_cast<int>(k));
  }
}

void objManagerSimple::sellHint() {
  // `keyPress` has ruled out `allFound`, so the search meets an unfound target before it can run
  // past the last one.
  std::size_t first = 0;
  while (foundTargets_[first]) ++first;
  reveal(first);
  globals().Coin -= hintPrice;
  // More than feedback: `objVCoin` writes the coin file while this sound plays. Without it, the
  // next read-back would return the 20 coins.
  sounds().play(snCashUse);
  game().create<objKasr20>({10, 30});
  if (isNextUnwon()) saveSnapshot(game());
}

void objManagerSimple::win() {
  constexpr Point bannerAt{62, 40};
  sounds().play(snWin);
  Mwin = true;
  globals().bazi = false;
  // For level 5, a `Lock` of 5 or more means a replay, which gets a banner but no coins or
  // progress; a `Lock` of 4 means a first win.
  if (globals().Lock >= Mn) {
    game().create<objWinMenu2>(bannerAt);
    return;
  }
  game().create<objWinMenu>(bannerAt);
  game().create<objWinCoin>({206, 300});
  saveProgress(game(), Mn);
}

}  // namespace vazhebaf
