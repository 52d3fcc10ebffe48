#pragma once

#include <memory>
#include <string>

namespace ferro {

struct Bitmap;

// The game's window with its OpenGL ES 3 context. It maps the desktop onto a phone: the mouse is a finger, the
// direction keys hold the stick, Space, Q and E hold the three buttons, and Escape is the back key.
class Window {
public:
    enum class Mode { Visible, Offscreen };

    // Throws a std::runtime_error with a message for the player when there is no display or no GLES 3.
    Window(Mode mode, const std::string& title, int width, int height);
    ~Window();

    // Passes the events so far on to Input and Screen. While minimised it waits for one.
    void PumpEvents();
    void Present();
    void SetIcon(const Bitmap& icon);
    bool IsMinimised() const;

    // What the desktop says about the user.
    static std::string SystemLocale();
    static std::string UserDataFolder(const std::string& appName);
    static void OpenInBrowser(const std::string& url);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace ferro
