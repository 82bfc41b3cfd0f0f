// Rasterises SVG pictures through SDL_image, the same parser the game uses, and writes PNG.
// Usage: svg_render [--bg RRGGBB] IN.svg OUT.png [WIDTH HEIGHT]
//        svg_render [--bg RRGGBB] --list FILE   (lines: IN OUT WIDTH HEIGHT)
// Without a size the picture is drawn at the size its root element states.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace {

int bg_rgb = -1;

bool render_one(const std::string& in, const std::string& out, int w, int h) {
  SDL_RWops* rw = SDL_RWFromFile(in.c_str(), "rb");
  if (!rw) {
    std::fprintf(stderr, "%s: %s\n", in.c_str(), SDL_GetError());
    return false;
  }
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  if (!s) {
    std::fprintf(stderr, "%s: %s\n", in.c_str(), IMG_GetError());
    return false;
  }
  if (bg_rgb >= 0) {
    SDL_Surface* flat = SDL_CreateRGBSurfaceWithFormat(0, s->w, s->h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(flat, nullptr,
                 SDL_MapRGBA(flat->format, (bg_rgb >> 16) & 255, (bg_rgb >> 8) & 255, bg_rgb & 255, 255));
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(s, nullptr, flat, nullptr);
    SDL_FreeSurface(s);
    s = flat;
  }
  const bool ok = IMG_SavePNG(s, out.c_str()) == 0;
  if (!ok) std::fprintf(stderr, "%s: %s\n", out.c_str(), IMG_GetError());
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  int i = 1;
  if (i + 1 < argc && std::strcmp(argv[i], "--bg") == 0) {
    bg_rgb = static_cast<int>(std::strtol(argv[i + 1], nullptr, 16));
    i += 2;
  }
  if (SDL_Init(0) != 0) return 2;
  IMG_Init(IMG_INIT_PNG);
  int failures = 0;
  if (i + 1 < argc && std::strcmp(argv[i], "--list") == 0) {
    std::ifstream list(argv[i + 1]);
    std::string line;
    while (std::getline(list, line)) {
      std::istringstream fields(line);
      std::string in, out;
      int w = 0, h = 0;
      if (!(fields >> in >> out)) continue;
      fields >> w >> h;
      if (!render_one(in, out, w, h)) ++failures;
    }
  } else if (i + 1 < argc) {
    const int w = i + 3 < argc ? std::atoi(argv[i + 2]) : 0;
    const int h = i + 3 < argc ? std::atoi(argv[i + 3]) : 0;
    if (!render_one(argv[i], argv[i + 1], w, h)) ++failures;
  } else {
    std::fprintf(stderr, "usage: svg_render [--bg RRGGBB] IN.svg OUT.png [W H] | --list FILE\n");
    return 2;
  }
  IMG_Quit();
  SDL_Quit();
  return failures == 0 ? 0 : 1;
}
