// The floor for the game's window: a bare SDL2 program that opens the same window the game opens
// (same size rule, flags and renderer choice), clears it to the sky colour and presents it.
// Usage: oinkahoy_bare_window [--seconds S] [--report-first-frame]: exits after the first frame,
// or after S seconds of frames at 60 a second (for memory comparisons over a while); prints
// "first frame" once the first one is presented, as the game does with the same flag.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/render/PlayArea.h"

int main(int argc, char** argv) {
    double seconds = 0.0;
    bool reportFirstFrame = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) seconds = std::atof(argv[i + 1]);
        if (std::strcmp(argv[i], "--report-first-frame") == 0) reportFirstFrame = true;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) usable = {0, 0, 1280, 800};
    int width = 0, height = 0;
    oink::DefaultWindowSize(usable.w, usable.h, width, height);
    SDL_Window* window = SDL_CreateWindow("Oink Ahoy", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        std::fprintf(stderr, "bare window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) {
        std::fprintf(stderr, "bare window: %s\n", SDL_GetError());
        return 1;
    }
    const Uint64 start = SDL_GetTicks64();
    bool running = true;
    do {
        SDL_Event e;
        while (SDL_PollEvent(&e) != 0)
            if (e.type == SDL_QUIT) running = false;
        SDL_SetRenderDrawColor(renderer, 0x2a, 0x9f, 0xd6, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (reportFirstFrame) {
            std::printf("first frame\n");
            std::fflush(stdout);
            reportFirstFrame = false;
        }
        if (seconds > 0.0) SDL_Delay(16);
    } while (running && static_cast<double>(SDL_GetTicks64() - start) < seconds * 1000.0);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
