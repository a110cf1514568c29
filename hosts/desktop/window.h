#pragma once

#include <SDL.h>

#include "engine/input.h"
#include "hosts/desktop/painter.h"

namespace vazhebaf {

/// The game's window: it shows the screen as large as fits, between bars, and turns the mouse and fingers into touches.
class Window {
 public:
  /// Throws if there is no display.
  explicit Window(const AssetFolder& assets);

  void handle(const SDL_Event& event, Input& input);
  /// Does nothing if the window shows this list already.
  void show(const DrawList& list);
  bool minimised() const { return SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED; }

 private:
  /// Video, for as long as the window lives.
  struct Video {
    Video();
    ~Video() { SDL_Quit(); }
  };

  void setIcon(const AssetFolder& assets);
  void fit();
  /// From fractions of the window's width and height to interface units.
  Point toScreen(double across, double down) const;
  Point mouseToScreen(int x, int y) const;

  Video video_;
  Handle<SDL_Window, SDL_DestroyWindow> window_;
  Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  Handle<SDL_Texture, SDL_DestroyTexture> texture_;
  Painter painter_;
  SDL_Point size_{};    ///< of the window, in pixels
  SDL_Rect picture_{};  ///< where the screen lies in it
  bool exposed_ = false;
};

}  // namespace vazhebaf
