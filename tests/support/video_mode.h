#pragma once

#include "platform/gfx.h"

#include <SDL.h>

#include <ostream>
#include <vector>

// A display that refuses full screen, as many PC displays do, and grants windows through
// SDL's own call; it records every mode asked for. Installs itself on the video-mode seam
// for its lifetime.
class WindowOnlyDisplay {
  public:
    struct Request {
        int width, height, bpp;
        Uint32 flags;
        bool operator==(const Request& o) const {
            return width == o.width && height == o.height && bpp == o.bpp && flags == o.flags;
        }
        friend std::ostream& operator<<(std::ostream& out, const Request& r) {
            return out << r.width << "x" << r.height << "x" << r.bpp << " flags " << r.flags;
        }
    };

    WindowOnlyDisplay() {
        requests().clear();
        setVideoModeCall(setVideoMode);
    }
    ~WindowOnlyDisplay() { setVideoModeCall(nullptr); }
    WindowOnlyDisplay(const WindowOnlyDisplay&) = delete;
    WindowOnlyDisplay& operator=(const WindowOnlyDisplay&) = delete;

    static std::vector<Request>& requests() {
        static std::vector<Request> seen;
        return seen;
    }

  private:
    static SDL_Surface* setVideoMode(int width, int height, int bpp, Uint32 flags) {
        requests().push_back({width, height, bpp, flags});
        if (flags & SDL_FULLSCREEN) {
            SDL_SetError("full screen refused");
            return nullptr;
        }
        return SDL_SetVideoMode(width, height, bpp, flags);
    }
};
