#include "engine/platform/Window.h"

#include <chrono>
#include <optional>

#include <SDL.h>
#include <malloc.h>

#include "engine/core/Failure.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Input.h"

#ifdef __has_feature
#if __has_feature(address_sanitizer)
// Keeps the graphics driver loaded. Once it is gone, all that its own variables held would be reported as leaked.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

// The graphics driver brings libLLVM, whose thread-local variables glibc keeps in a block from malloc. To learn such a
// block's size, clang 14's runtime guesses: when the block starts 16 bytes into a page, it reads the 16 bytes before it
// as glibc 2.19's header. Under ASan those are the allocator's own header, so the leak check at exit scans a made-up
// range and dies ("Tracer caught signal 11") in about one run in ten, wherever the block lands. No program can steer
// where glibc puts it, so the guesses go, and only they: the blocks are still scanned, as allocations of the dynamic
// linker, which the leak check counts as reachable (use_ld_allocations). Newer runtimes ask the allocator instead.
extern "C" const char* __lsan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
#endif

namespace Engine {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

constexpr int MousePointer = -1;

/// With a heap for each thread that draws or decodes, what one has freed is of no use to the others: 20 MB. It is set
/// before the game starts any thread: one that allocates before it keeps a heap of its own, which those after it then
/// share by chance, and a run would take up to 20 MB more than the one before.
[[maybe_unused]] const int hasOneHeap = mallopt(M_ARENA_MAX, 1);

/// SDL's video system, for as long as this lives.
class Video {
public:
    explicit Video(bool isOffscreen) {
        if (isOffscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        // A tool must still end at Ctrl+C, though it reads no events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot open the display: {}", SDL_GetError());

        // Left to itself SDL falls back on a driver that shows nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (!isOffscreen && !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            Fail("there is no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)");
        }
    }
    Video(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

}  // namespace

class Window::Backend : public Object {
    using Clock = std::chrono::steady_clock;

public:
    explicit Backend(const WindowOptions& options) : video(options.isOffscreen), isOffscreen(options.isOffscreen) {
        place = options.isOffscreen ? DesktopArea{{}, Screen::Size()} : PlaceWindow(Screens(), options.remembered);
        // Made for OpenGL at once: the renderer would otherwise make the window again, and it would be mapped twice.
        // Shown only once it is set up: SDL puts a window back where it was made as it takes its smallest size, and
        // would undo a move that came before.
        const Uint32 flags = options.isOffscreen ? SDL_WINDOW_HIDDEN
                                                 : SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                                       SDL_WINDOW_OPENGL;
        window.reset(
            SDL_CreateWindow(options.title.c_str(), place.corner.x, place.corner.y, place.size.x, place.size.y, flags));
        const Uint32 presenting = options.waitsForTheDisplay && !options.isOffscreen ? SDL_RENDERER_PRESENTVSYNC : 0;
        if (window) target.reset(SDL_CreateRenderer(window.get(), -1, presenting));
        if (!target) Fail("cannot open a window: {}", SDL_GetError());
        renderer.emplace(target.get());
        if (options.isOffscreen) return;

        SDL_SetWindowMinimumSize(window.get(), SmallestWindow.x, SmallestWindow.y);
        if (!options.icon.empty()) SetIcon(Bitmap::Load(options.icon));
        SDL_ShowWindow(window.get());
        SDL_StopTextInput();
        Device::HostRequests().onVibrate.Add(this, &Backend::Rumble);
        Screen::SetSize(PixelSize());
    }

    bool ReadEvents(Runtime& runtime) {
        frameStart = Clock::now();
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) return false;
            if (event.type == SDL_WINDOWEVENT) OnWindowEvent(event.window.event, runtime);
            if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11) {
                if (!event.key.repeat) ToggleFullScreen();
                continue;
            }
            ReadPointer(event);
            ReadKeyboard(event);
        }
        Screen::SetSize(PixelSize());
        FollowTextEntry();
        return true;
    }

    int Show(const DrawList& list) {
        // A frame that is not drawn waits for what is on its way until it has lasted as long as the last drawn one, its
        // loading left out, and no longer than the frames last.
        const Clock::time_point start = Clock::now();
        const Clock::time_point begun = std::min(start, frameStart.value_or(start));
        frameStart.reset();
        if (list.keepsLastPicture) {
            const auto frame =
                std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(Time::RealDelta()));
            renderer->Prepare(list, std::max(begun + std::min(lastFrame, frame) - start, Clock::duration{}));
            return 0;
        }
        const int calls = renderer->Draw(list, PixelSize().y);
        if (isOffscreen) FinishDrawing();
        SDL_RenderPresent(target.get());
        lastFrame = Clock::now() - begun - renderer->LastLoading();
        return calls;
    }

    Bitmap Capture(const DrawList& list) {
        Bitmap picture{PixelSize().x, PixelSize().y};
        picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height * 4);
        renderer->Draw(list, picture.height);
        if (SDL_RenderReadPixels(target.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                                 picture.width * 4) != 0) {
            Fail("cannot read the picture back: {}", SDL_GetError());
        }
        for (size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) picture.pixels[alpha] = 255;
        return picture;
    }

    const DesktopArea& Place() const { return place; }

private:
    static std::vector<DesktopArea> Screens() {
        std::vector<DesktopArea> screens;
        for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
            SDL_Rect area;
            if (SDL_GetDisplayUsableBounds(display, &area) == 0)
                screens.push_back({{area.x, area.y}, {area.w, area.h}});
        }
        return screens;
    }

    void ToggleFullScreen() {
        const bool isFull = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(window.get(), isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }

    // Only the window's own place is remembered: the whole screen and a maximised window are the desktop's. The
    // corner is the frame's, as a new window is put by it: the inner corner would bring it back lower by its title bar.
    void NotePlace() {
        if (SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED)) return;
        SDL_GetWindowPosition(window.get(), &place.corner.x, &place.corner.y);
        SDL_GetWindowSize(window.get(), &place.size.x, &place.size.y);
        glm::ivec2 frame{};
        if (SDL_GetWindowBordersSize(window.get(), &frame.y, &frame.x, nullptr, nullptr) == 0) place.corner -= frame;
    }

    // With no display to wait for, the driver would put the work off until somebody reads a pixel.
    void FinishDrawing() const {
        const SDL_Rect corner{0, 0, 1, 1};
        uint32_t pixel = 0;
        SDL_RenderReadPixels(target.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    }

    glm::ivec2 PixelSize() const {
        glm::ivec2 size;
        SDL_GetRendererOutputSize(target.get(), &size.x, &size.y);
        return size;
    }

    /// In the desktop's points, which on a dense display are fewer than the pixels.
    Vector2 WindowSize() const {
        glm::ivec2 size;
        SDL_GetWindowSize(window.get(), &size.x, &size.y);
        return size;
    }

    static Vector2 FromShares(Vector2 fromTopLeft) {
        return Vector2(fromTopLeft.x, 1 - fromTopLeft.y) * Screen::Size();
    }
    Vector2 FromPoints(int x, int y) const { return FromShares(Vector2(x, y) / WindowSize()); }

    void SetIcon(Bitmap icon) {
        const Owned<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height,
                                                                            32, icon.width * 4, SDL_PIXELFORMAT_RGBA32),
                                         SDL_FreeSurface);
        SDL_SetWindowIcon(window.get(), surface.get());
    }

    void OnWindowEvent(Uint8 kind, Runtime& runtime) {
        if (kind == SDL_WINDOWEVENT_FOCUS_LOST) Input::FeedCancel();
        if (kind == SDL_WINDOWEVENT_MOVED || kind == SDL_WINDOWEVENT_SIZE_CHANGED) NotePlace();
        if (kind != SDL_WINDOWEVENT_MINIMIZED && kind != SDL_WINDOWEVENT_RESTORED) return;
        const bool paused = kind == SDL_WINDOWEVENT_MINIMIZED;
        if (std::exchange(isPaused, paused) != paused) runtime.Pause(paused);
    }

    void ReadPointer(const SDL_Event& event) {
        const auto finger = [&](auto feed) {
            feed(static_cast<int>(event.tfinger.fingerId & 0xFFFF), FromShares({event.tfinger.x, event.tfinger.y}));
        };
        const auto button = [&](auto feed) {
            if (event.button.button == SDL_BUTTON_LEFT) feed(MousePointer, FromPoints(event.button.x, event.button.y));
        };
        switch (event.type) {
            case SDL_FINGERDOWN: return finger(Input::FeedPointerDown);
            case SDL_FINGERMOTION: return finger(Input::FeedPointerMove);
            case SDL_FINGERUP: return finger(Input::FeedPointerUp);
            case SDL_MOUSEBUTTONDOWN: return button(Input::FeedPointerDown);
            case SDL_MOUSEBUTTONUP: return button(Input::FeedPointerUp);
            case SDL_MOUSEMOTION:
                mouse = FromPoints(event.motion.x, event.motion.y);
                return Input::FeedPointerMove(MousePointer, mouse);
            case SDL_MOUSEWHEEL: return Input::FeedScroll(mouse, {event.wheel.preciseX, event.wheel.preciseY});
            default: return;
        }
    }

    static void ReadKeyboard(const SDL_Event& event) {
        switch (event.type) {
            case SDL_KEYDOWN:
            case SDL_KEYUP: return Input::FeedKey(SDL_GetKeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN);
            case SDL_TEXTINPUT: return Input::FeedText(event.text.text);
            case SDL_TEXTEDITING: return Input::FeedComposition(event.edit.text);
            default: return;
        }
    }

    // Text entry is on only in a field, or an input method would swallow the keys that play.
    void FollowTextEntry() const {
        const std::optional<Rect> area = Input::TextEntryArea();
        if (area.has_value() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
        if (!area) return SDL_StopTextInput();

        const Vector2 scale = WindowSize() / Screen::Size();
        const glm::ivec2 corner = Vector2(area->min.x, Screen::Size().y - area->max.y) * scale;
        const glm::ivec2 size = area->Size() * scale;
        const SDL_Rect rect{corner.x, corner.y, size.x, size.y};
        SDL_SetTextInputRect(&rect);
        SDL_StartTextInput();
    }

    // Looking for controllers takes long, so it waits until one is wanted.
    void Rumble(Device::Haptic strength) {
        if (!SDL_WasInit(SDL_INIT_JOYSTICK) && SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return;
        if (!controller && SDL_NumJoysticks() > 0) controller.reset(SDL_JoystickOpen(0));
        const int level = static_cast<int>(strength) + 1;
        if (controller) SDL_JoystickRumble(controller.get(), 0x3FFF * level, 0x3FFF * level, 30 * level);
    }

    Video video;
    bool isOffscreen;
    Owned<SDL_Window> window{nullptr, SDL_DestroyWindow};
    Owned<SDL_Renderer> target{nullptr, SDL_DestroyRenderer};
    Owned<SDL_Joystick> controller{nullptr, SDL_JoystickClose};
    std::optional<Renderer> renderer;
    Vector2 mouse;
    DesktopArea place;
    bool isPaused = false;
    /// Since the events were read, if they were.
    std::optional<Clock::time_point> frameStart;
    Clock::duration lastFrame{};
};

Window::Window(const WindowOptions& options) : backend(std::make_unique<Backend>(options)) {}

Window::~Window() = default;

bool Window::ReadEvents(Runtime& runtime) {
    return backend->ReadEvents(runtime);
}

int Window::Show(const DrawList& list) {
    return backend->Show(list);
}

Bitmap Window::Capture(const DrawList& list) {
    return backend->Capture(list);
}

DesktopArea Window::Place() const {
    return backend->Place();
}

}  // namespace Engine
