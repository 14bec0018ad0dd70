/*
 * Opens the game's window on SDL with an OpenGL ES 3.0 context, and passes on its events, sizes,
 * text input and clipboard. Construction starts only the video subsystem; the window and its
 * context come into being together at the first BeginDrawing. The visible kind gets there at once
 * through Show, while the headless kind waits until something is drawn and is never shown. Until
 * then the requested size stands in for the measured one, and the calls that need a context do
 * nothing.
 */
#include "Platform/Desktop/Sdl/SdlWindow.h"

#include <fmt/core.h>
#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Platform/Desktop/Sdl/SdlEventTranslator.h"
#include "Platform/Desktop/Sdl/SdlResources.h"
#include "Platform/Desktop/Sdl/X11Errors.h"

namespace Boltrix3D {
namespace {

constexpr const char* kTitle = "Boltrix 3D";
constexpr PixelSize kUsualSize{540, 960};
constexpr PixelSize kMinimumSize{270, 480};
constexpr float kUsualDotsPerInch = 96;

SdlSubsystem StartVideo() {
  SDL_SetHint(SDL_HINT_APP_NAME, kTitle);
  // With both conversions off, a touch and a click each arrive once, as what they are.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");  // a drag goes on beyond the window's edge
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The hints come first because some are read only while the video subsystem starts.
  return SdlSubsystem(SDL_INIT_VIDEO);
}

// Without a display SDL settles for a driver that shows nothing, which is right only if it was asked for.
bool FellBackToInvisibleDriver() {
  // Call this only while video is running: otherwise SDL returns null, from which no string_view
  // can be made.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return (driver == "offscreen" || driver == "dummy") && !(asked && driver == asked);
}

// The largest 9:16 size that fits. A usable area of 1920 by 1080 gives min(972 / 16, 1920 / 9) =
// min(60, 213) = 60, hence 540 by 960. A unit below 30 ends at the minimum size instead.
PixelSize SizeFittingDisplay() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kUsualSize;
  // A tenth is left for the title bar and some air.
  const int unit = std::min(usable.h * 9 / 10 / 16, usable.w / 9);
  return {std::max(unit * 9, kMinimumSize.width), std::max(unit * 16, kMinimumSize.height)};
}

class SdlWindow final : public Window {
 public:
  explicit SdlWindow(PixelSize size) : video_(StartVideo()), firstSize_(size) {
    if (!video_.IsRunning() || FellBackToInvisibleDriver()) {
      throw std::runtime_error("There is no display to open a window on. Start the game from a graphical desktop.");
    }
    if (size.width <= 0 || size.height <= 0) firstSize_ = SizeFittingDisplay();
    // SDL can start with text input already on; it should be on only after SetTextInput asks for
    // it.
    SDL_StopTextInput();
  }

  // The window is created hidden and shown last, so it first appears with its icon and limits in
  // place. BeginDrawing has to lead, as it makes the window that the other steps use.
  void Show(const std::filesystem::path& icon) {
    BeginDrawing();
    SDL_SetWindowMinimumSize(window_.get(), kMinimumSize.width, kMinimumSize.height);
    SetIcon(icon);
    SDL_ShowWindow(window_.get());
  }

  std::optional<WindowEvent> PollEvent() override {
    // Events that the translator drops are skipped here, so an empty result means that the queue
    // is empty. Sizes are measured afresh for each event, as the window may have been resized in
    // between.
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (auto translated = translator_.Translate(event, Measure(SDL_GetWindowSize), DrawableSize())) return translated;
    }
    return std::nullopt;
  }

  PixelSize DrawableSize() const override { return Measure(SDL_GL_GetDrawableSize); }

  float DotsPerInch() const override {
    float dots = 0;
    const int display = window_ ? SDL_GetWindowDisplayIndex(window_.get()) : 0;
    // Some displays report no density or zero; the usual value keeps callers from scaling by
    // nothing.
    const bool known = SDL_GetDisplayDPI(display, &dots, nullptr, nullptr) == 0 && dots > 0;
    return known ? dots : kUsualDotsPerInch;
  }

  void BeginDrawing() override {
    if (!context_) CreateWindowAndContext();
    SDL_GL_MakeCurrent(window_.get(), context_.get());
  }

  void Present() override {
    if (context_) SDL_GL_SwapWindow(window_.get());
  }

  void SetVerticalSync(bool on) override {
    // There is nothing to set before the first BeginDrawing, so an earlier call has no effect.
    if (context_) SDL_GL_SetSwapInterval(on ? 1 : 0);
  }

  void SetTextInput(bool on) override { on ? SDL_StartTextInput() : SDL_StopTextInput(); }

  std::string ClipboardText() const override {
    // SDL hands over a copy that must be given back with SDL_free; the returned string is built
    // before that happens.
    const SdlPointer<char, SDL_free> text(SDL_GetClipboardText());
    return text ? text.get() : "";
  }

  void SetClipboardText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

 private:
  PixelSize Measure(void (*measure)(SDL_Window*, int*, int*)) const {
    // Keeps its value when there is no window yet to measure.
    PixelSize size = firstSize_;
    if (window_) measure(window_.get(), &size.width, &size.height);
    return size;
  }

  void CreateWindowAndContext() {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // Alpha too: a multisampled picture resolves only into its own format.
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) {
      SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    constexpr Uint32 kFlags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    window_.reset(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, firstSize_.width,
                                   firstSize_.height, kFlags));
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    // One test covers both failures, since without a window no context is attempted.
    if (!context_) {
      throw std::runtime_error(
          fmt::format("The game needs a graphics driver with OpenGL ES 3.0, and found none ({}).", SDL_GetError()));
    }
  }

  void SetIcon(const std::filesystem::path& file) {
    int width = 0, height = 0;
    const SdlPointer<stbi_uc, stbi_image_free> pixels(stbi_load(file.c_str(), &width, &height, nullptr, 4));
    // An icon that cannot be read is not worth failing for; the window keeps the default one.
    if (!pixels) return;
    // The surface borrows the pixels instead of copying them, so it is declared after them and
    // released first. Each row takes four bytes a pixel: 256 for a width of 64.
    const SdlPointer<SDL_Surface, SDL_FreeSurface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.get(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(window_.get(), surface.get());
  }

  // The order of these members matters: destruction runs backwards, so the context goes before its
  // window, and the window before the video subsystem.
  SdlSubsystem video_;
  PixelSize firstSize_;
  SdlPointer<SDL_Window, SDL_DestroyWindow> window_;
  SdlPointer<void, SDL_GL_DeleteContext> context_;
  SdlEventTranslator translator_;
};

}  // namespace

std::shared_ptr<Window> OpenSdlWindow(PixelSize size, const std::filesystem::path& icon) {
  // Comes first, so that requests rejected while the window and context are being made are already
  // survived.
  SurviveX11Errors();
  auto window = std::make_shared<SdlWindow>(size);
  window->Show(icon);
  return window;
}

std::shared_ptr<Window> OpenHeadlessWindow(PixelSize size) {
  // Naming the driver also makes it one that was asked for, so the constructor does not take it
  // for a missing display.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Replacing an empty size here keeps the constructor from deriving one from the display.
  return std::make_shared<SdlWindow>(size == PixelSize{} ? kUsualSize : size);
}

}  // namespace Boltrix3D
