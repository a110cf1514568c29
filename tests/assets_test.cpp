/*
 * Checks pictures, sounds and painting with the real asset files. Painted images are copied into
 * `Pixels` and examined as numbers, with `Ink` reducing a text to the rows and columns it marks.
 * The sound tests choose an SDL audio driver through the environment, which has to happen before
 * they make a `Speaker`. The last test plays the whole tour and compares a painter that repaints
 * changes with one that starts afresh.
 */
#include <cstring>

#include "engine/patches.h"
#include "hosts/desktop/painter.h"
#include "hosts/desktop/speaker.h"
#include "tests/desktop_game.h"
#include "tests/temporary_folder.h"
#include "tests/testing.h"

// Fontconfig keeps its caches behind offsets in place of pointers, which the leak checker takes for leaks.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig"; }

namespace vazhebaf {
namespace {

// A copy of an image's pixels, which stays as it was when the painter paints again. Pixels take
// four bytes with no padding between rows, so index i is column i % width and row i / width.
struct Pixels {
  explicit Pixels(cairo_surface_t* image)
      : width(cairo_image_surface_get_width(image)),
        values(static_cast<std::size_t>(width) * cairo_image_surface_get_height(image)) {
    std::memcpy(values.data(), cairo_image_surface_get_data(image), values.size() * 4);
  }

  int width;
  std::vector<std::uint32_t> values;
};

/// The rows and columns of a painting of white text on black that hold ink.
struct Ink {
  explicit Ink(Text text) {
    text.colour = {255, 255, 255};
    Painter painter(AssetFolder::besideProgram(), 1);
    painter.paint({text});
    const Pixels pixels(painter.image());
    for (int i = 0; i < std::ssize(pixels.values); ++i) {
      // White on black has equal colour bytes, so the lowest one is enough. Smoothed edges darker
      // than half do not count as ink.
      if ((pixels.values[i] & 0xff) < 128) continue;
      columns[i % pixels.width] += 1;
      rows.insert(i / pixels.width);
    }
  }

  // Needs a painting with some ink, because an empty map has no first or last column to read.
  int width() const { return columns.rbegin()->first - columns.begin()->first + 1; }
  int height() const { return *rows.rbegin() - *rows.begin() + 1; }

  std::map<int, int> columns;  ///< how much each holds
  std::set<int> rows;
};

TEST(Assets, EveryPictureLoadsAndNoFrameOfAControlIsBlank) {
  const AssetFolder assets = AssetFolder::besideProgram();
  assets.check();
  for (const Sprite* sprite : allSprites) {
    PictureCache pictures(assets, 1);
    const bool twinkles = sprite == &sprShining || sprite == &sprBuyCoinGlint;
    int blank = 0;
    for (int frame = 0; frame < sprite->frames; ++frame) {
      const Pixels pixels(pictures.frame(*sprite, frame));
      blank += std::count(pixels.values.begin(), pixels.values.end(), 0) == std::ssize(pixels.values);
    }
    // A twinkling sprite may have blank frames as long as one is not. For the others, fewer than 1
    // means none.
    EXPECT_LT(blank, twinkles ? sprite->frames : 1) << sprite->name;
  }
}

TEST(Assets, EverySoundLoadsAndLastsAsLongAsTheGameCounts) {
  // The dummy driver needs no sound device. SDL reads the variable when audio starts, so it is set
  // before the speaker exists.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const AssetFolder assets = AssetFolder::besideProgram();
  Speaker speaker(assets);
  ASSERT_TRUE(speaker.working());
  for (const Sound* sound : allSounds) {
    const Handle<Mix_Music, Mix_FreeMusic> file(Mix_LoadMUS(assets.sound(*sound).c_str()));
    // The duration is in seconds and the game counts 60 frames a second, so 1.5 seconds must be
    // recorded as 90 frames.
    EXPECT_NEAR(Mix_MusicDuration(file.get()) * 60, sound->frames, 0.1) << sound->name;
    speaker.play(*sound, true);
    // The sum covers effect channels and music, so the check holds whichever way the speaker plays
    // a sound, and it fails if the previous one was not stopped.
    EXPECT_EQ(Mix_Playing(-1) + Mix_PlayingMusic(), 1) << sound->name;
    speaker.stop(*sound);
  }
}

/// The highest sample that reaches the audio device, where 1 is clipped, when these sounds start together.
double peakOf(const std::vector<const Sound*>& sounds) {
  const TemporaryFolder folder;
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", (folder.path() + "/heard").c_str(), 1);
  {
    // The inner block destroys the speaker before the file is read, so that the recording is no
    // longer being written.
    Speaker speaker(AssetFolder::besideProgram());
    for (const Sound* sound : sounds) speaker.play(*sound, false);
    waitUntil("the effects to end", [] { return Mix_Playing(-1) == 0; });
  }
  const std::string bytes = folder.read("heard");
  // The recording is raw 16-bit samples, two bytes each. A highest sample of 18022 gives a peak of
  // 0.55.
  std::vector<Sint16> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), bytes.size());
  int peak = 0;
  for (const int sample : samples) peak = std::max(peak, std::abs(sample));
  return peak / 32767.0;
}

TEST(Speaker, PlaysOneSoundAtItsOwnLevelAndAPileOfThemUnclipped) {
  EXPECT_NEAR(peakOf({&snSet}), 0.55, 0.05);
  // Six sounds together must peak between 0.8 and 0.9, short of the 1 at which they would clip.
  EXPECT_NEAR(peakOf({&snM1, &snOnWord, &snAddCoin, &snCashUse, &snSet, &snExtraW}), 0.85, 0.05);
}

TEST(Painter, JoinsLettersWrapsLinesAndKeepsDigitsInOrder) {
  const Ink joined({"شنبه", {200, 400}, 60});
  // The map holds just the columns with ink, so a gap makes it smaller than the width: columns 10,
  // 11 and 13 are three entries over a width of 4.
  EXPECT_EQ(std::ssize(joined.columns), joined.width()) << "there is a gap between its letters";

  const Ink wrapped(
      {.text = "جهت استفاده مجدد از تبلیغات باید صبر کنید", .at = {200, 400}, .size = 20, .wrapWidth = 200});
  EXPECT_LE(wrapped.width(), 200);
  // At size 20 a single line is not this tall, so the text must have wrapped.
  EXPECT_GT(wrapped.height(), 40);

  // A Persian zero is a dot and a two is tall, so twenty has its tallest column on the left.
  const Ink twenty({"20", {200, 400}, 60});
  const auto tallest = std::max_element(twenty.columns.begin(), twenty.columns.end(),
                                        [](const auto& a, const auto& b) { return a.second < b.second; });
  EXPECT_LT(tallest->first, 200);
}

TEST(Painter, NoInkOfALetterOrANumberLiesOutsideItsPatch) {
  std::vector<std::string> texts{"1.0.6", "3333"};
  for (const char code : letterCodes) texts.push_back(toPersian({&code, 1}));
  for (char digit = '0'; digit <= '9'; ++digit) texts.push_back({digit});
  Painter painter(AssetFolder::besideProgram(), 1);
  for (const std::string& words : texts) {
    const Text text{words, {200, 400}, 80, {255, 255, 255}};
    const Box patch = patchesBetween({}, {text}, 1).at(0).pixels;
    // The veil makes the painter repaint more than the text's own patch. Clipped to that patch,
    // stray ink would never show.
    painter.paint({Veil{{}, 1}, text});
    const Pixels pixels(painter.image());
    // Clears the list, so that the next text is again painted together with a new veil.
    painter.paint({});
    for (int i = 0; i < std::ssize(pixels.values); ++i) {
      const int x = i % pixels.width, y = i / pixels.width;
      ASSERT_TRUE((pixels.values[i] & 0xff) == 0 || patch.contains({1.0 * x, 1.0 * y})) << words;
    }
  }
}

TEST(Painter, RepaintingWhatChangedGivesTheSameAsPaintingAll) {
  // A scale that is not whole puts edges between pixels, where clipped repainting is hardest to
  // get right.
  constexpr double scale = 0.83;
  const AssetFolder assets = AssetFolder::besideProgram();
  Painter running(assets, scale);
  Play play(tourFiles());
  play.afterFrame = [&] {
    const std::int64_t frame = play.game().frame();
    if (frame % 5 != 0) return;
    running.paint(play.game().drawList());
    // Painting the same list again must find nothing to repaint.
    EXPECT_TRUE(running.paint(play.game().drawList()).empty());
    // 55 is a multiple of 5, so the running painter has just painted this very frame when the two
    // are compared.
    if (frame % 55 != 0) return;
    Painter fresh(assets, scale);
    fresh.paint(play.game().drawList());
    const Pixels ours(running.image()), theirs(fresh.image());
    // Clipping shifts the smoothing of an edge by a hair.
    const auto alike = [](std::uint32_t a, std::uint32_t b) {
      // Compares the green byte alone and allows a difference of up to 31 of 255.
      return std::abs(int(a >> 8 & 255) - int(b >> 8 & 255)) < 32;
    };
    EXPECT_TRUE(std::equal(ours.values.begin(), ours.values.end(), theirs.values.begin(), alike)) << "frame " << frame;
  };
  tour(play);
}

}  // namespace
}  // namespace vazhebaf
