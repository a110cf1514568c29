#pragma once

#include "core/game.h"
#include "core/level_record.h"
#include "core/style.h"

namespace vazhebaf {

/// A place on the board. Its shape follows from the board and the row, and is the same empty and filled.
class Slot : public GameObject {
 public:
  enum Shape { Large, Plain, Half, LowHalf };

  static Shape shapeOf(const LevelRecord& record, const Target& target) {
    if (record.board == Board::FourByFour) return Large;
    if (target.slot_kind == SlotKind::obwEmpty) return Plain;
    // At this offset a word on the next row may reach under the half row, which a square tile would then overlap.
    return record.half_row_offset == 19 ? LowHalf : Half;
  }

  void fields(Archive& archive) override { archive.whole("shape", shape_, Large, LowHalf); }

 protected:
  Slot(std::string name, Shape shape) : GameObject(std::move(name)), shape_(shape) {}

  const Sprite& sprite() const {
    static constexpr const Sprite* sprites[] = {&sprSlotLarge, &sprSlot, &sprHalfSlot, &sprHalfSlotLow};
    return *sprites[shape_];
  }

 private:
  Shape shape_;
};

/// `obwEmpty` and `obwEmpty2`.
class EmptySlot final : public Slot {
 public:
  explicit EmptySlot(SlotKind kind, Shape shape = Plain) : Slot(slotKindName(kind), shape) {}

  Look look() const override { return {&sprite(), 0, Layer::Under}; }
};

/// `obwA` to `obwE`: a letter of a found word, over its empty slot.
class SlotTile final : public Slot {
 public:
  /// The tiles of a word spring up one after the other; `turn` is this one's place in the word.
  explicit SlotTile(char code, Shape shape = Plain, int turn = 0)
      : Slot(std::string("obw") + code, shape), code_(code), turn_(turn) {}

  Look look() const override { return {&sprite(), 1, Layer::Main, scale()}; }

  void draw(Canvas& canvas) const override {
    GameObject::draw(canvas);
    const double size = (sprite().width + sprite().height) * 0.315;
    canvas.draw(Layer::Main, letterGlyph(code_, box().centre() - Point{0, 2}, size * scale()));
  }

  void fields(Archive& archive) override {
    Slot::fields(archive);
    archive.whole("turn", turn_, 0, 5);
  }

 private:
  double scale() const { return spring(0.35, ramp(age() - 2 * turn_, 14)); }

  char code_;
  int turn_;
};

}  // namespace vazhebaf
