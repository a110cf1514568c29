#pragma once

#include <bitset>

#include "core/game.h"
#include "core/level_record.h"

namespace vazhebaf {

/// The level engine, `objManager1` to `objManager100`. It follows the finger, answers words, sells hints and starts the
/// win; the current word is drawn at its position.
class objManagerSimple final : public GameObject {
 public:
  explicit objManagerSimple(const LevelRecord& record)
      : GameObject("objManager" + std::to_string(record.number)),
        record_(record),
        Mn(record.number),
        Mk(record.number - 1) {}

  void create() override;
  void alarm(int number) override;
  void keyPress(int key) override;
  void step() override;
  void loaded() override;
  void draw(Canvas& canvas) const override;
  void fields(Archive& archive) override;

  int level() const { return Mn; }

 private:
  enum Alarm { GestureReset = 0, WordFoundSound = 1, Win = 2, ExtraWordSound = 3, FirstSnapshot = 11 };

  bool isNextUnwon() const { return globals().Lock == Mk; }
  bool allFound() const { return foundTargets_.count() >= record_.targets.size(); }

  void followFinger();
  void resetGesture();
  void checkWord();
  void checkTargets();
  void checkOtherWords();
  void reveal(std::size_t target);
  void sellHint();
  void win();

  const LevelRecord& record_;
  const int Mn;
  const int Mk;
  bool Mwin = false;  ///< the win has started
  std::bitset<LevelRecord::maxTargets> foundTargets_;
  std::bitset<LevelRecord::maxExtras> foundExtras_;
};

}  // namespace vazhebaf
