/*
 * Draws one UI frame into a surface in memory and writes it out as a PNG; a step that fails logs
 * its reason and copies it to error when that is given.
 */
#include "platform/render/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/log/Log.h"
#include "platform/render/UIRenderer.h"

bool Screenshot::Save(const std::string& path, int width, int height, std::string* error) {
    auto fail = [&](const std::string& why) {
        Log::Error("Screenshot " + path + " failed", why);
        if (error) *error = why;
        return false;
    };
    if (width <= 0 || height <= 0) return fail("bad size");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return fail(SDL_GetError());
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        SDL_FreeSurface(surface);
        return fail(SDL_GetError());
    }
    {
        // This block ends the UIRenderer before the SDL renderer goes, because its destructor
        // destroys textures that belong to that renderer.
        UIRenderer ui(renderer);
        ui.Draw(width, height);
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyRenderer(renderer);
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    std::string why = ok ? "" : IMG_GetError();
    SDL_FreeSurface(surface);
    if (!ok) return fail(why);
    return true;
}
