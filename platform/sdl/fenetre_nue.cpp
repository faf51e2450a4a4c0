// A bare SDL window the same size as the game's, for the benchmarks (bench/) to compare idle CPU and memory with.
#include <SDL.h>

int main(int, char**) {
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* w = SDL_CreateWindow("fenetre nue", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 600, 450, 0);
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, 0);
  SDL_RenderClear(r);
  SDL_RenderPresent(r);
  SDL_Event e;
  while (SDL_WaitEvent(&e))
    if (e.type == SDL_QUIT) break;
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(w);
  SDL_Quit();
  return 0;
}
