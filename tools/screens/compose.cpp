// Builds a preview of a screen from its pictures, as the game would place them, and writes PNG.
// Usage: compose OUT.png SCALE LISTFILE
// Each list line: FILE X Y [ANGLE PIVOT_X PIVOT_Y]  (canvas units of the 1280x720 canvas; SVGs are
// rasterised at SCALE times their stated size, so SCALE 1.5 shows the 1920x1080 result).
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

SDL_Surface* load(const std::string& file, double scale) {
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) return nullptr;
  if (file.size() > 4 && file.substr(file.size() - 4) == ".svg") {
    // read the size the root element states
    std::ifstream in(file);
    std::string head((std::istreambuf_iterator<char>(in)), {});
    const auto wpos = head.find("width=\"");
    const auto hpos = head.find("height=\"");
    const int w = std::atoi(head.c_str() + wpos + 7);
    const int h = std::atoi(head.c_str() + hpos + 8);
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, static_cast<int>(w * scale + 0.5), static_cast<int>(h * scale + 0.5));
    SDL_RWclose(rw);
    return s;
  }
  SDL_Surface* s = IMG_Load_RW(rw, 1);
  if (s && scale != 1.0) {
    SDL_Surface* big = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(s->w * scale), static_cast<int>(s->h * scale),
                                                      32, SDL_PIXELFORMAT_RGBA32);
    SDL_BlitScaled(s, nullptr, big, nullptr);
    SDL_FreeSurface(s);
    s = big;
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: compose OUT.png SCALE LISTFILE\n");
    return 2;
  }
  const double scale = std::atof(argv[2]);
  SDL_Init(0);
  IMG_Init(IMG_INIT_PNG);
  const int W = static_cast<int>(1280 * scale), H = static_cast<int>(720 * scale);
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
  SDL_SetRenderDrawColor(r, 255, 0, 255, 255);
  SDL_RenderClear(r);
  std::ifstream list(argv[3]);
  std::string line;
  int bad = 0;
  while (std::getline(list, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream f(line);
    std::string file;
    double x = 0, y = 0, ang = 0, px = 0, py = 0;
    f >> file >> x >> y;
    const bool rotated = static_cast<bool>(f >> ang >> px >> py);
    SDL_Surface* s = load(file, scale);
    if (!s) {
      std::fprintf(stderr, "cannot load %s\n", file.c_str());
      ++bad;
      continue;
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_Rect dst{static_cast<int>(x * scale), static_cast<int>(y * scale), s->w, s->h};
    if (rotated) {
      // x, y name where the pivot goes
      dst.x = static_cast<int>((x - px) * scale);
      dst.y = static_cast<int>((y - py) * scale);
      SDL_Point c{static_cast<int>(px * scale), static_cast<int>(py * scale)};
      SDL_RenderCopyEx(r, t, nullptr, &dst, ang, &c, SDL_FLIP_NONE);
    } else {
      SDL_RenderCopy(r, t, nullptr, &dst);
    }
    SDL_DestroyTexture(t);
    SDL_FreeSurface(s);
  }
  SDL_RenderPresent(r);
  IMG_SavePNG(target, argv[1]);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(target);
  SDL_Quit();
  return bad ? 1 : 0;
}
