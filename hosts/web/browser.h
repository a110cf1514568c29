#pragma once

#include <cstddef>

// What the page does for the game. These functions are written in browser.js; sprites and sounds go by their names.

extern "C" {

void describeScreen(double width, double height, double lineSpacing, const char* ground);
void describeSprite(const char* name, double width, double height, double originX, double originY, int frames);
void describeSound(const char* name, int frames, bool tune);
/// The picture will be drawn `soon` after the menu or, if not that, by the time the menu can be used.
void foreseePicture(const char* name, bool soon);

/// A new draw list follows. A colour is 0xRRGGBB.
void beginDrawList();
/// The command that the last list had in this place.
void addAsBefore();
void addPicture(const char* name, int frame, double x, double y, double scaleX, double scaleY, double angle,
                double alpha);
void addText(const char* text, double x, double y, double size, int colour, bool centred, double angle,
             double wrapWidth);
/// `points` holds `count` pairs of doubles.
void addStroke(const void* points, std::size_t count, double width, int colour, double alpha);
void addVeil(int colour, double alpha);
/// `commands` holds `count` places in the draw list.
void addPatch(double x, double y, double width, double height, const std::size_t* commands, std::size_t count);

void playSound(const char* name, bool loop);
void stopSound(const char* name);
void openTab(const char* address);
void holdWakeLock();

inline constexpr int fileMissing = -1;
inline constexpr int fileUnreadable = -2;
/// Copies the file if it fits in `room` bytes. Returns its size, `fileMissing` or `fileUnreadable`.
int readFile(const char* name, char* buffer, std::size_t room);
bool writeFile(const char* name, const char* text, std::size_t size);
}
