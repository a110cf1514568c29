/*
 * Plays the game through the driver's text commands and judges it by the JSON that comes back. The
 * fixture keeps the files in memory, where a test can read what the game saved, and `run` parses
 * each reply, so a reply that is not valid JSON fails the test too.
 */
#include <nlohmann/json.hpp>

#include "hosts/drive/driver.h"
#include "tests/testing.h"

namespace vazhebaf {
namespace {

using Json = nlohmann::json;

class Driving : public testing::Test {
 protected:
  Json run(const std::string& command) { return Json::parse(driver.run(command)); }

  // Declared before the driver, which is built from it and destroyed first.
  MemoryStore store;
  Driver driver{store, 1, {5, 5}};
};

TEST_F(Driving, PlaysByCommandsAndTellsTheState) {
  for (const char* command : {"step 81", "down 320 600 3", "up 3", "step 1", "down 200 100", "move 200.5 310", "up",
                              "clock 2026-01-06T09:10:00", "down 200 310", "step 5"}) {
    EXPECT_EQ(driver.run(command), "{}") << command;
  }
  const Json state = run("state");
  // The steps asked for add up to 87, but the modal message halts the last five after one: 81 + 1
  // + 1.
  EXPECT_EQ(state["frame"], 83);
  EXPECT_EQ(state["room"], "rmMenu");
  EXPECT_EQ(state["ended"], false);
  EXPECT_EQ(state["globals"],
            R"({"Coin":15, "Lock":0, "Mut":0, "kalme":"", "bazi":0, "Once":1, "DOnce":1, "score":0})"_json);
  EXPECT_THAT(state["instances"],
              testing::Contains(R"({"object":"objBtnLoad", "x":12, "y":408, "box":[12,408,320,75]})"_json));
  EXPECT_THAT(state["regions"], testing::Contains(R"({"key":50, "box":[85,155,230,110]})"_json));
  EXPECT_THAT(state["playing"], testing::Contains("snMmenu"));
  EXPECT_EQ(state["message"]["modal"], true);
  EXPECT_EQ(state["opened"].size(), 1);
  // Minute 10 gives the mark 1, and the new day 6 gives the wheel its spin back.
  EXPECT_EQ(store.files["Ftime.ini"], timerText(1, 1, 6, 1));
  run("dismiss");
  EXPECT_TRUE(run("state")["message"].is_null());
}

TEST_F(Driving, ListsTheLevels) {
  const Json levels = run("levels")["levels"];
  ASSERT_EQ(levels.size(), 100);
  EXPECT_EQ(levels[9]["gift"], 20);
  // The list counts from 0 and the levels from 1, so entry 8 is level 9.
  EXPECT_EQ(levels[8]["repeat_only"], Json(levelRecord(9).repeat_only));
  EXPECT_EQ(levels[16]["board"], "6x6");
  EXPECT_EQ(
      levels[16]["targets"][1],
      Json({{"word", levelRecord(17).targets[1].word}, {"row_y", 73}, {"first_x", 81}, {"slot_kind", "obwEmpty2"}}));
}

TEST_F(Driving, AnswersABadCommandWithAnErrorAndDoesNothing) {
  const std::string before = driver.run("state");
  // Covers missing, surplus, negative, fractional and non-numeric arguments, and a byte that is
  // not valid UTF-8, whose error must still be readable JSON.
  for (const char* command : {"", "jump", "\xff", "step", "step -1", "step 1.5", "step 1 2", "down 1", "down 1 nan",
                              "down 1 2 x", "up 0 0", "clock 2026-13-01T00:00:00", "clock noon", "shot"}) {
    EXPECT_TRUE(run(command)["error"].is_string()) << command;
  }
  // The whole state is compared, so a command such as "down 1 2 x" must be refused before its
  // valid part takes effect.
  EXPECT_EQ(driver.run("state"), before);
}

}  // namespace
}  // namespace vazhebaf
