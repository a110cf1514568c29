// Every object that a room can hold, so that a snapshot can make its instances by name. Play saves only in the levels
// and on the end-of-game screen, but any frame can be saved, which is how the tests check every object's fields.

#include <functional>
#include <map>

#include "app/app.h"
#include "core/letter_tile.h"
#include "core/objManagerSimple.h"
#include "core/overlays/objBtnHelp.h"
#include "core/overlays/objDuvoCoin.h"
#include "core/overlays/objExtraWR.h"
#include "core/overlays/objExtraWord.h"
#include "core/overlays/objKasr20.h"
#include "core/overlays/objMnum.h"
#include "core/overlays/objPauseMenu.h"
#include "core/overlays/objText2.h"
#include "core/overlays/objTxt.h"
#include "core/overlays/objWinCoin.h"
#include "core/overlays/objWinMenu.h"
#include "core/slot.h"
#include "levels/levels.h"
#include "shell/mute_switch.h"
#include "shell/objAbout.h"
#include "shell/objBird.h"
#include "shell/objBtnLoad.h"
#include "shell/objBtnM.h"
#include "shell/objDuvo.h"
#include "shell/objEndGame.h"
#include "shell/objLock.h"
#include "shell/objLogo.h"
#include "shell/objMmanager.h"
#include "shell/objRmHelp.h"
#include "shell/objShining.h"
#include "shell/objText3.h"
#include "shell/page_arrow.h"
#include "shell/rewards/objBtnCoin.h"
#include "shell/rewards/objChanceBtn.h"
#include "shell/rewards/objChanceRM.h"
#include "shell/rewards/objGardBtn.h"
#include "shell/rewards/objGrD.h"
#include "shell/rewards/objRmBuy.h"
#include "shell/rewards/objTkavel.h"

namespace vazhebaf {
namespace {

// Maps the name of an object to a function that makes a fresh one. An object whose type or
// arguments are missing here cannot be made by name, so a new kind of object in a room needs an
// entry in the constructor.
class Catalogue {
 public:
  Catalogue() {
    addEach<objDot, objBtnHelp, objMnum, objPs, objPauseMenu, objTxt, objText2, objExtraWR, objKasr20, objPaperRain,
            objWinMenu, objWinMenu2, objWinCoin, objCoinMark, objExtraWord, objExtraSave>();
    addEach<objLogo, objMenu, objText3, objBtnLoad, objMusic, objMmanager, objDot2, objRmHelp, objAbout, objEndGame,
            objDuvo, objBird, objShining>();
    addEach<objBtnCoin, objByCoin, objTkavel, objKavel, objAdd5, objRmBuy, objShine, objGardBtn, objChanceBtn, objGrD,
            objChanceRM>();
    // The constructor argument decides which instance is meant, so each value that a room may pass
    // needs its own entry.
    addFamily<EmptySlot>({SlotKind::obwEmpty, SlotKind::obwEmpty2});
    addFamily<objDuvoCoin>({20, 40});
    // `fillLevel` passes the current `Mut`, so both states can occur.
    addFamily<MuteSwitch>({false, true});
    addFamily<PageArrow>(
        {PageArrow::objArrowRgop2, PageArrow::objArrowRgop3, PageArrow::objArrowLgpp1, PageArrow::objArrowLgpp2});
    // `LetterTile` builds its name from the code, so code A is registered as `objA`.
    for (const char code : letterCodes) {
      add<LetterTile>(code);
      add<SlotTile>(code);
    }
    for (const LevelRecord& record : levelRecords()) {
      // `std::cref` makes the maker hold a reference and not a copy of the record, so the records
      // must outlive the catalogue.
      add<objManagerSimple>(std::cref(record));
      add<objBtnM>(record.number);
      // The first level has no lock, just as in `fillListPage`.
      if (record.number > 1) add<objLock>(record.number);
    }
  }

  // Gives null for an unknown name. `std::less<>` on the map lets it search with the view
  // directly, without building a string.
  std::unique_ptr<Object> make(std::string_view name) const {
    const auto found = makers_.find(name);
    return found == makers_.end() ? nullptr : found->second();
  }

 private:
  using Maker = std::function<std::unique_ptr<Object>()>;

  template <class T, class... Args>
  void add(Args... args) {
    // The arguments are captured by value, because the maker is called long after `add` has
    // returned.
    const Maker maker = [args...] { return std::make_unique<T>(args...); };
    // One object is made and dropped at once, just to ask its name. This runs constructors but not
    // `create`, so a constructor must not count on being in a room. If two entries share a name,
    // `emplace` keeps the first.
    makers_.emplace(maker()->name(), maker);
  }

  template <class... Ts>
  void addEach() {
    (add<Ts>(), ...);
  }

  template <class T, class Arg>
  void addFamily(std::initializer_list<Arg> args) {
    for (const Arg& arg : args) add<T>(arg);
  }

  std::map<std::string, Maker, std::less<>> makers_;
};

}  // namespace

std::unique_ptr<Object> App::makeObject(std::string_view name) const {
  // Built on the first call and then shared, as filling it makes one object of every entry.
  static const Catalogue catalogue;
  return catalogue.make(name);
}

}  // namespace vazhebaf
