/*
 * Opens an SDL window with its OpenGL ES context and turns desktop events into the touches, held
 * buttons and typed text of InputFeed. The constructor settles hints before SDL starts, and tries
 * out contexts in a hidden window before showing one. Each PumpEvents drains the queue through
 * State::Handle, then samples the held keys and passes the drawable's size to Screen, which scales
 * the pointer positions of the next pump. State owns the window and the context, and closes both
 * before it shuts SDL down.
 */
#include "engine/os/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <malloc.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/os/app.h"
#include "engine/render/bitmap.h"

namespace ferro {
namespace {

// Real fingers are numbered from 1 in HandleFinger, so the mouse never shares a number with one.
constexpr int kMouseFinger = 0;

// The software rasteriser frees and takes megabytes each frame; handing them back to the system doubles its time.
void KeepFreedMemory() {
    // Up to 128 MiB of free memory may stay at the top of the heap, and blocks under 32 MiB come
    // from the heap instead of a mapping of their own, which would go back to the system on every
    // free.
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

// Needs a current context: without one glGetString returns null, which a string_view cannot be
// made from.
bool IsSoftwareRasteriser() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

// By position on the keyboard, so that any layout has its keys in the same place.
void ReadHeldKeys() {
    // SDL owns this array and updates it as events are pumped, so PumpEvents reads it after its
    // loop. Opposite keys cancel out: D with A gives 0, and D with the right arrow still gives 1.
    const Uint8* down = SDL_GetKeyboardState(nullptr);
    const auto held = [down](SDL_Scancode letter, SDL_Scancode arrow) { return float(down[letter] || down[arrow]); };
    InputFeed::HoldDirectionKeys({held(SDL_SCANCODE_D, SDL_SCANCODE_RIGHT) - held(SDL_SCANCODE_A, SDL_SCANCODE_LEFT),
                                  held(SDL_SCANCODE_W, SDL_SCANCODE_UP) - held(SDL_SCANCODE_S, SDL_SCANCODE_DOWN)});
}

void HandleKey(const SDL_KeyboardEvent& key) {
    const bool down = key.state == SDL_PRESSED;
    const SDL_Scancode scancode = key.keysym.scancode;
    // Every letter is also a button of its own name, as "A", for the developer tools.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        InputFeed::HoldButtonKey(std::string(1, char('A' + (scancode - SDL_SCANCODE_A))), down);
    // These go by position like the letters, and Q and E hold two buttons at once: Q is both "Q"
    // and "Action1". The keys further down go by their meaning in the user's layout instead.
    switch (scancode) {
        case SDL_SCANCODE_SPACE: return InputFeed::HoldButtonKey("Fire1", down);
        case SDL_SCANCODE_Q: return InputFeed::HoldButtonKey("Action1", down);
        case SDL_SCANCODE_E: return InputFeed::HoldButtonKey("Action2", down);
        default: break;
    }
    if (!down) return;
    const SDL_Keycode code = key.keysym.sym;
    // A key that is held down repeats. Going back ignores the repeats, so one long press leaves
    // one screen only, while Backspace and Enter below let them through. SDL sends neither of
    // those two as text input, so they are typed here.
    if ((code == SDLK_ESCAPE || code == SDLK_AC_BACK) && !key.repeat) InputFeed::PressBack();
    if (code == SDLK_BACKSPACE) InputFeed::Type("\b");
    if (code == SDLK_RETURN || code == SDLK_KP_ENTER) InputFeed::Type("\n");
}

void HandleFinger(const SDL_TouchFingerEvent& finger) {
    // The mask keeps the id within an int, and adding 1 leaves 0 to the mouse: ids run from 1 to
    // 65536.
    const int id = 1 + int(finger.fingerId & 0xffff);
    InputFeed::SetHasTouchScreen(true);
    // SDL gives finger positions as fractions from the top left, while the input counts pixels
    // from the bottom: y 0.25 on a screen 1080 high becomes 810. A lifted finger is first pressed
    // at its last position, so that the lift happens there.
    InputFeed::Press(id, Vec2(finger.x, 1 - finger.y) * Screen::Size());
    if (finger.type == SDL_FINGERUP) InputFeed::Lift(id);
}

}  // namespace

#ifdef __SANITIZE_ADDRESS__
// SDL's off-screen driver leaves one small allocation of a window behind when it is destroyed.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2\n";
}
#endif

struct Window::State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool minimised = false;

    ~State() {
        Close();
        SDL_Quit();
    }

    // Can be called again, as each call closes the window before it. The attributes only affect
    // windows and contexts created after them, so they come first. On failure a window without a
    // context may remain, which the next Open or the destructor closes.
    bool Open(const std::string& title, int width, int height, Uint32 flags, int samples) {
        Close();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
            SDL_GL_SetAttribute(channel, 8);
        }
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
#ifdef __SANITIZE_ADDRESS__
        // A checked build keeps the display's drivers loaded to the end: what they hold would read as leaked once
        // the last window unloaded them.
        [[maybe_unused]] static const bool pinned = SDL_GL_LoadLibrary(nullptr) == 0;
#endif
        window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
        context = window ? SDL_GL_CreateContext(window) : nullptr;
        return context != nullptr;
    }

    void Close() {
        // The context goes before the window it draws to. Both pointers are cleared on the way, so
        // a second Close does nothing.
        if (context) SDL_GL_DeleteContext(std::exchange(context, nullptr));
        if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
    }

    // Mouse events come in window units from the top left, which on a dense display are not
    // pixels. With a window of 960 by 540 and a screen of 1920 by 1080, the point (240, 135)
    // becomes (480, 810).
    Vec2 ToPixels(int x, int y) const {
        int width = 1, height = 1;
        SDL_GetWindowSize(window, &width, &height);
        return Vec2(x, height - y) / Vec2(width, height) * Screen::Size();
    }

    void HandleWindow(const SDL_WindowEvent& event) {
        // Keys and buttons let go while another window has the focus may not be reported here, and
        // would otherwise stay held.
        if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) InputFeed::ReleaseAll();
        if (event.event == SDL_WINDOWEVENT_MINIMIZED) minimised = true;
        if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED) minimised = false;
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return App::Quit();
            case SDL_WINDOWEVENT: return HandleWindow(event.window);
            case SDL_KEYDOWN:
            case SDL_KEYUP: return HandleKey(event.key);
            case SDL_TEXTINPUT: return InputFeed::Type(event.text.text);
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: return HandleFinger(event.tfinger);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) return;
                if (event.type == SDL_MOUSEBUTTONUP) return InputFeed::Lift(kMouseFinger);
                return InputFeed::Press(kMouseFinger, ToPixels(event.button.x, event.button.y));
            case SDL_MOUSEMOTION:
                // A finger cannot hover, so the mouse's motion counts only while its left button
                // is down.
                if (!(event.motion.state & SDL_BUTTON_LMASK)) return;
                return InputFeed::Press(kMouseFinger, ToPixels(event.motion.x, event.motion.y));
            case SDL_MOUSEWHEEL:
                return InputFeed::TurnWheel({event.wheel.preciseX, event.wheel.preciseY},
                                            ToPixels(event.wheel.mouseX, event.wheel.mouseY));
            default: return;
        }
    }
};

Window::Window(Mode mode, const std::string& title, int width, int height) : state(std::make_unique<State>()) {
    KeepFreedMemory();
    const bool visible = mode == Mode::Visible;
    if (!visible) {
        // Hints about the driver and signals must be set before SDL_Init. The override priority
        // wins over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL would otherwise turn an interrupt into a quit event instead of letting it end the
        // process.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Without this SDL also reports each touch as a mouse event, and one finger would press twice,
    // under two numbers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // With no display SDL falls back to drawing off screen, where nobody could play.
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || (visible && SDL_GetCurrentVideoDriver() == std::string_view("offscreen"))) {
        throw std::runtime_error(fmt::format("cannot open a window: is there a display? {}", SDL_GetError()));
    }
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    const auto open = [&](int samples) { return state->Open(title, width, height, flags, samples); };
    // Multisampling is nearly free on a graphics card and doubles the frame time without one.
    if (!open(0) || (visible && !IsSoftwareRasteriser() && !open(4) && !open(0))) {
        throw std::runtime_error(
            fmt::format("this game needs OpenGL ES 3.0, which is not available: {}", SDL_GetError()));
    }
    if (!visible) return;
    Log::Info("drawing with {}", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    // Applies to the current context, so it has to follow the last successful open.
    SDL_GL_SetSwapInterval(1);
    SDL_DisableScreenSaver();
    SDL_SetWindowMinimumSize(state->window, 480, 270);
    SDL_ShowWindow(state->window);
}

Window::~Window() = default;

void Window::PumpEvents() {
    // With a null argument SDL_WaitEvent leaves the event in the queue, so the loop below still
    // handles it, including the one that restores the window.
    if (state->minimised) SDL_WaitEvent(nullptr);
    for (SDL_Event event; SDL_PollEvent(&event);) state->Handle(event);
    ReadHeldKeys();
    // Compares first, so that text input is started or stopped only when the wish changes, not on
    // every pump.
    if (Input::TextEntry() != bool(SDL_IsTextInputActive()))
        Input::TextEntry() ? SDL_StartTextInput() : SDL_StopTextInput();
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(state->window, &width, &height);
    Screen::Resize(width, height);
}

void Window::Present() {
    SDL_GL_SwapWindow(state->window);
}

void Window::SetIcon(const Bitmap& icon) {
    // The surface borrows the bitmap's pixels, four bytes each with no gap between rows, and
    // freeing it leaves them alone. SDL copies the icon, so the bitmap need not outlive this call.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.pixels.data()), icon.width,
                                                              icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(state->window, surface);
    SDL_FreeSurface(surface);
}

bool Window::IsMinimised() const {
    return state->minimised;
}

std::string Window::SystemLocale() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = SDL_getenv(variable);
        // Cuts off further languages, the encoding and the variant: "de_DE:en" gives "de_DE" and
        // "pt_BR.UTF-8" gives "pt_BR". A variable that is set but empty is passed over.
        if (value && *value) return std::string(value, std::strcspn(value, ":.@"));
    }
    return "en_US";
}

std::string Window::UserDataFolder(const std::string& appName) {
    const char* dataHome = SDL_getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) return fmt::format("{}/{}", dataHome, appName);
    const char* home = SDL_getenv("HOME");
    // Without a home folder the path is relative to the working directory.
    return fmt::format("{}/.local/share/{}", home ? home : ".", appName);
}

void Window::OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("cannot open the browser: {}", SDL_GetError());
}

}  // namespace ferro
