// What each room holds and where it stands.

#include "app/app.h"
#include "core/letter_tile.h"
#include "core/objManagerSimple.h"
#include "core/overlays/objBtnHelp.h"
#include "core/overlays/objCoinMark.h"
#include "core/overlays/objMnum.h"
#include "core/overlays/objPs.h"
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
#include "shell/objMenu.h"
#include "shell/objMmanager.h"
#include "shell/objRmHelp.h"
#include "shell/objShining.h"
#include "shell/page_arrow.h"
#include "shell/rewards/objBtnCoin.h"
#include "shell/rewards/objChanceBtn.h"
#include "shell/rewards/objChanceRM.h"
#include "shell/rewards/objGardBtn.h"
#include "shell/rewards/objGrD.h"
#include "shell/rewards/objRmBuy.h"

namespace vazhebaf {
namespace {

/// A picture that belongs to the room and not to an instance.
struct Art {
  Look look;
  Point at;
};

// The fixed plan of one room: `fill` creates its instances, while `art` is drawn in list order and
// has no state of its own.
struct Room {
  std::string name;
  void (*fill)(Game&);
  std::vector<Art> art;
};

Art backdrop(const Sprite& sprite) { return {{&sprite, 0, Layer::Back}, {0, 0}}; }

// Places the picture so that its middle falls on the middle of the touch region, wherever the
// sprite's origin is. If the box of the sprite at {0, 0} has its centre at {20, 10} and the
// region's centre is {100, 50}, the picture goes to {80, 40}.
Art button(const Sprite& sprite, const Region& region, Layer layer = Layer::Main) {
  return {{&sprite, 0, layer}, region.box.centre() - sprite.boxAt({}).centre()};
}

// For rooms that need just one controller. Each instantiation has the signature that `Room::fill`
// expects.
template <class Controller>
void fillWith(Game& game) {
  game.create<Controller>({0, 0});
}

void fillMenu(Game& game) {
  game.create<objMenu>({0, 0});
  game.create<objBtnLoad>({12, 408});
  game.create<objGardBtn>({16, 716});
  game.create<objDuvo>({115, 590});
  game.create<objBird>({411, 547});
  game.create<objShining>({300, 172});
  scLoadFtime(game);
}

void fillListPage(Game& game) {
  constexpr int columns = 5;
  constexpr int perPage = 35;
  const RoomId page = game.room();
  // Counts on the list rooms following each other in `RoomId`: `rmMb` is one after `rmMa`, so it
  // starts at level 36.
  const int first = (static_cast<int>(page) - static_cast<int>(rmMa)) * perPage + 1;

  game.create<objMmanager>({0, 0});
  // The second condition ends a page early when the levels run out.
  for (int i = 0; i < perPage && first + i <= levelCount; ++i) {
    const int row = i / columns;
    // Columns run from right to left. For i = 7 the row is 1 and the column 2, which gives {175,
    // 216}.
    const Point at{319.0 - 72 * (i % columns), 134.0 + 82 * row};
    game.create<objBtnM>(at, first + i);
    // The lock shares the button's place and number. Level 1 gets none, so there is always a level
    // to start with.
    if (first + i > 1) game.create<objLock>(at, first + i);
  }
  // As in a Persian book, the next page lies to the left.
  if (page != rmMc) {
    game.create<PageArrow>({31, 748}, page == rmMa ? PageArrow::objArrowRgop2 : PageArrow::objArrowRgop3);
  }
  // The first page has just the forward arrow, the last just the backward one, and the middle page
  // has both.
  if (page != rmMa) {
    game.create<PageArrow>({328, 748}, page == rmMb ? PageArrow::objArrowLgpp1 : PageArrow::objArrowLgpp2);
  }
}

Room listPage(const char* name, int page) {
  Room room{name, fillListPage, {backdrop(sprRoomList), button(sprBtnBack, objMmanager::gotomenu)}};
  // The dots also run from right to left, at x 230, 206 and 182. The one whose index equals `page`
  // shows frame 1, so page 0 lights the rightmost.
  for (int dot = 0; dot < 3; ++dot) room.art.push_back({{&sprPageDot, dot == page ? 1 : 0}, {230.0 - 24 * dot, 767}});
  return room;
}

void fillCoinRoom(Game& game) {
  game.create<objRmBuy>({0, 0});
  game.create<objByCoin>({10, 100});  // any lower, and a double tap on it would hit the advertisement's link
}

void fillWheelRoom(Game& game) {
  game.create<objGrD>({206, 330});
  game.create<objChanceBtn>({111, 566});
  game.create<objChanceRM>({0, 0});
}

void fillLevel(Game& game) {
  // The room must be a level room. The manager and the tiles get the same record, so the targets
  // and the letters on offer agree.
  const LevelRecord& record = levelRecord(levelOf(game.room()));
  game.create<objManagerSimple>({206, 446}, record);
  // `tileRing` gives the same order each time, so a level looks the same on every visit. Creating
  // a tile also sets its letter's flag, which makes the letter available.
  for (const TilePlace& tile : tileRing(record)) game.create<LetterTile>(tile.at, tile.code);
  game.create<objMusic>({0, 0});
  game.create<objCoinMark>({2, 2});
  game.create<objMnum>({144, 3});
  // The switch is built for the present setting, which carries over from level to level.
  game.create<MuteSwitch>({334, 3}, game.globals().Mut);
  game.create<objPs>({373, 3});
  game.create<objBtnCoin>({18, 441});
  game.create<objBtnHelp>({330, 439});
}

/// In the room order of core/rooms.h.
std::vector<Room> planRooms() {
  // The position in this list is the room's number, since `planOf` indexes by `RoomId`. A room
  // added or moved here must be added or moved in the enumeration too.
  std::vector<Room> rooms = {
      {"rmLogo", fillWith<objLogo>, {backdrop(sprRoomLogo)}},
      {"rmMenu",
       fillMenu,
       {backdrop(sprRoomMenu), button(sprBtnStart, objMenu::startgame), button(sprBtnOnline, objMenu::onlinegame),
        button(sprBtnList, objMenu::listgame), button(sprBtnAbout, objMenu::aboutgame),
        button(sprBtnExit, objMenu::endgame), button(sprBtnStore, objMenu::freecoingame),
        button(sprBtnCoinRoom, objMenu::buygolengame), button(sprBtnGuide, objMenu::helpgame)}},
      listPage("rmMa", 0),
      listPage("rmMb", 1),
      listPage("rmMc", 2),
      {"rmHelp", fillWith<objRmHelp>, {backdrop(sprRoomHelp), button(sprBtnBack, objRmHelp::gotomenu)}},
      {"rmAbout", fillWith<objAbout>, {backdrop(sprRoomAbout), button(sprBtnBackSmall, objAbout::bkkey)}},
      // The way back stays in front of the panel and the advertisement.
      {"rmBuyCoin", fillCoinRoom, {backdrop(sprRoomBuyCoin), button(sprBtnBack, objRmBuy::bkkey, Layer::Notice)}},
      {"rmChance", fillWheelRoom, {backdrop(sprRoomChance)}},
  };
  // Nine rooms come before the levels, so level 1 has index 9 and each further level the next one.
  for (int level = 1; level <= levelCount; ++level) {
    // The backdrop follows the board in the record, so the painted grid matches the places worked
    // out for the targets.
    const Sprite& board = levelRecord(level).board == Board::FourByFour ? sprRoomBoard4 : sprRoomBoard6;
    rooms.push_back({"rmM" + std::to_string(level), fillLevel, {backdrop(board)}});
  }
  // Must stay last, because `roomCount` is taken from `rmEnd`.
  rooms.push_back({"rmEnd", fillWith<objEndGame>, {backdrop(sprRoomEnd), button(sprBtnEndBack, objEndGame::bkkey)}});
  return rooms;
}

// The plans are built once, on first use. `at` throws for a room number that has no plan.
const Room& planOf(RoomId room) {
  static const std::vector<Room> rooms = planRooms();
  return rooms.at(static_cast<std::size_t>(room));
}

}  // namespace

std::string App::roomName(RoomId room) const { return planOf(room).name; }

void App::fillRoom() { planOf(room()).fill(*this); }

void App::drawRoom(Canvas& canvas) {
  for (const Art& art : planOf(room()).art) drawLook(canvas, input(), art.look, art.at);
}

}  // namespace vazhebaf
