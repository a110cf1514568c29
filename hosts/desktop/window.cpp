/*
 * Shows the painter's image in an SDL window and passes mouse and finger events on as touches in
 * interface units. Showing a list first fits the picture to the window, then paints, copies the
 * changed boxes to a texture and presents that between bars. The fitted size and picture rectangle
 * are shared with the touch conversion, so touches follow the layout last shown. Events only set
 * marks for redrawing; the work itself waits for the next show.
 */
#include "hosts/desktop/window.h"

#include <algorithm>
#include <string_view>

namespace vazhebaf {
namespace {

// Finger ids are never negative here, so the mouse cannot be taken for one.
constexpr int mouseTouch = -1;
constexpr Colour barColour{0x0a, 0x14, 0x3a};

template <class Made>
Made* madeOrThrow(Made* made, const char* what) {
  if (!made) throw std::runtime_error(std::string("cannot make ") + what + ": " + SDL_GetError());
  return made;
}

/// Nine tenths of the desktop's height, which leaves room for a title bar.
int firstHeight() {
  // This height stands if SDL cannot tell the usable bounds.
  SDL_Rect desktop{0, 0, 0, static_cast<int>(screen.height)};
  SDL_GetDisplayUsableBounds(0, &desktop);
  // Dividing before doubling keeps the height even, so half of it is an exact width: 1080 gives
  // 486 * 2 = 972, and a width of 486.
  return desktop.h * 9 / 20 * 2;
}

/// The pixels are painted already, so a plain framebuffer will do, at a third of OpenGL's memory. Wayland has none.
SDL_Renderer* lightestRenderer(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // or SDL would show even a framebuffer through OpenGL
  SDL_Renderer* plain = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  return plain ? plain : SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
}

// SDL's ids have 64 bits. Keeping the low 31 makes an int that is never negative.
int touchOf(const SDL_TouchFingerEvent& event) { return static_cast<int>(event.fingerId & 0x7fffffff); }

}  // namespace

Window::Video::Video() {
  // Mouse and fingers are both handled, so neither should pose as the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also counts as a touch.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("no display: ") + SDL_GetError());
  // With no display, SDL falls back on a driver that shows nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // A driver named in the environment was asked for, so it is accepted even if it shows nothing.
  if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
    // A constructor that throws gets no destructor call, so SDL is shut down by hand.
    SDL_Quit();
    throw std::runtime_error("no display: neither X11 nor Wayland can be reached");
  }
}

// The scale of 1 is only a start: the remembered size is zero, so fitting at the end sets the real
// one. Fitting needs the renderer, for the output size and the texture.
Window::Window(const AssetFolder& assets) : painter_(assets, 1) {
  const int height = firstHeight();
  window_.reset(madeOrThrow(SDL_CreateWindow("واژه‌باف", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                             height / 2, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                            "a window"));
  SDL_SetWindowMinimumSize(window_.get(), 103, 206);
  renderer_.reset(madeOrThrow(lightestRenderer(window_.get()), "a renderer"));
  setIcon(assets);
  fit();
}

void Window::handle(const SDL_Event& event, Input& input) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) input.down(mouseTouch, mouseToScreen(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      input.move(mouseTouch, mouseToScreen(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      // Lifting carries no position, so a last move brings the touch to where the button was let
      // go.
      input.move(mouseTouch, mouseToScreen(event.button.x, event.button.y));
      input.up(mouseTouch);
      break;
    case SDL_FINGERDOWN:
      // A laptop's touch pad reports fingers too, but those move the mouse.
      if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) break;
      input.down(touchOf(event.tfinger), toScreen(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      input.move(touchOf(event.tfinger), toScreen(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERUP:
      input.move(touchOf(event.tfinger), toScreen(event.tfinger.x, event.tfinger.y));
      input.up(touchOf(event.tfinger));
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED) exposed_ = true;
      break;
    case SDL_RENDER_DEVICE_RESET:
      // The texture's contents are lost. A zero size makes the next fit create a new texture and
      // reset the painter, which then paints everything again.
      size_ = {};
      break;
  }
}

void Window::show(const DrawList& list) {
  // This must come before painting, as it may replace both the image and the texture. A new
  // texture starts without contents, and the painter's reset sees that it is filled.
  fit();
  const std::vector<Box> changed = painter_.paint(list);
  for (const Box& box : changed) {
    const SDL_Rect part{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width),
                        static_cast<int>(box.height)};
    const int stride = cairo_image_surface_get_stride(painter_.image());
    // The source pointer is moved to the box's first pixel, at four bytes to a pixel: a box at 10,
    // 20 starts 20 strides and 40 bytes in.
    SDL_UpdateTexture(texture_.get(), &part,
                      cairo_image_surface_get_data(painter_.image()) + part.y * stride + part.x * 4, stride);
  }
  // An exposed window has to be presented again even when the picture is unchanged.
  if (changed.empty() && !exposed_) return;
  exposed_ = false;
  SDL_SetRenderDrawColor(renderer_.get(), barColour.red, barColour.green, barColour.blue, SDL_ALPHA_OPAQUE);
  // After presenting, the back buffer's contents cannot be relied on, so bars and picture are both
  // drawn anew.
  SDL_RenderClear(renderer_.get());
  SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &picture_);
  SDL_RenderPresent(renderer_.get());
}

void Window::setIcon(const AssetFolder& assets) {
  const Surface icon = loadPng(assets.icon());
  // The surface borrows the icon's pixels, so the icon is declared first and destroyed last. SDL
  // keeps its own copy for the window.
  const Handle<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      cairo_image_surface_get_data(icon.get()), cairo_image_surface_get_width(icon.get()),
      cairo_image_surface_get_height(icon.get()), 32, cairo_image_surface_get_stride(icon.get()),
      SDL_PIXELFORMAT_RGB888));
  SDL_SetWindowIcon(window_.get(), surface.get());
}

/// Paints at the window's own resolution, so that no pixel is ever stretched.
void Window::fit() {
  SDL_Point size;
  SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
  if (size.x == size_.x && size.y == size_.y) return;
  size_ = size;
  // The picture is twice as high as wide. A window of 1000 by 1200 gives min(1000, 600) = 600, so
  // a picture of 600 by 1200 with bars of 200 at the sides.
  const int width = std::max(1, std::min(size.x, size.y / 2));
  picture_ = {(size.x - width) / 2, (size.y - 2 * width) / 2, width, 2 * width};
  painter_.setScale(width / screen.width);
  texture_.reset(madeOrThrow(
      SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, picture_.w, picture_.h),
      "a texture"));
}

Point Window::toScreen(double across, double down) const {
  // In that window of 1000 by 1200, a touch halfway across lies at 500 - 200 = 300 of the
  // picture's 600 pixels, which is half the screen's width. Touches on the bars fall outside the
  // screen's range and are not clamped.
  return Point{across * size_.x - picture_.x, down * size_.y - picture_.y} * (screen.width / picture_.w);
}

Point Window::mouseToScreen(int x, int y) const {
  SDL_Point points;  // not pixels, on a high-density display
  SDL_GetWindowSize(window_.get(), &points.x, &points.y);
  // The half aims at the middle of the point. Fractions are the same in points and pixels, so the
  // display's density drops out.
  return toScreen((x + 0.5) / points.x, (y + 0.5) / points.y);
}

}  // namespace vazhebaf
