#include "engine/render/kept_frame.h"

#include <string>

#include "engine/core/log.h"

namespace eng {

std::optional<SDL_Rect> changed_area(std::span<const DrawnCall> before, std::span<const DrawnCall> now) {
    // The first call is the frame's scale and offset: when they differ, every call lands elsewhere.
    if (before.empty() || now.empty() || before.front().hash != now.front().hash) return std::nullopt;
    size_t head = 0;
    while (head < before.size() && head < now.size() && before[head].hash == now[head].hash) ++head;
    size_t tail = 0;
    while (tail < before.size() - head && tail < now.size() - head &&
           before[before.size() - 1 - tail].hash == now[now.size() - 1 - tail].hash)
        ++tail;
    const auto old_part = before.subspan(head, before.size() - head - tail);
    const auto new_part = now.subspan(head, now.size() - head - tail);
    // A pixel outside every changed call's bounds is drawn by the same calls in the same order in both
    // frames, so it is the same pixel. With as many calls on each side, a call that kept its place
    // and its hash between changed ones is one of those; otherwise every call between is counted.
    SDL_Rect area{0, 0, 0, 0};
    auto add = [&area](const SDL_Rect& r) {
        if (r.w <= 0 || r.h <= 0) return;
        if (area.w <= 0 || area.h <= 0)
            area = r;
        else
            SDL_UnionRect(&area, &r, &area);
    };
    if (old_part.size() == new_part.size()) {
        for (size_t i = 0; i < old_part.size(); ++i) {
            if (old_part[i].hash == new_part[i].hash) continue;
            add(old_part[i].bounds);
            add(new_part[i].bounds);
        }
    } else {
        for (const DrawnCall& c : old_part) add(c.bounds);
        for (const DrawnCall& c : new_part) add(c.bounds);
    }
    return area;
}

KeptFrame::~KeptFrame() {
    if (target_) SDL_DestroyTexture(target_);
}

void KeptFrame::lose() {
    if (target_) SDL_DestroyTexture(target_);
    target_ = nullptr;
    filled_ = false;
    unavailable_ = false;
}

bool KeptFrame::ready(int out_w, int out_h) {
    if (target_ && width_ == out_w && height_ == out_h) return true;
    if (unavailable_) return false;
    lose();
    SDL_Renderer* sdl = renderer_.sdl();
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(sdl, &info) == 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE))
        target_ = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, out_w, out_h);
    if (!target_) {
        // Asked once: a renderer without target textures will not grow them.
        log_info(std::string("the window is drawn whole each frame: no texture to keep it in (") +
                 SDL_GetError() + ")");
        unavailable_ = true;
        return false;
    }
    // Copied over the window as it is: no blending with what the window held, no filtering.
    SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(target_, SDL_ScaleModeNearest);
    width_ = out_w;
    height_ = out_h;
    return true;
}

void KeptFrame::present(int out_w, int out_h, bool whole, const std::function<void()>& draw) {
    SDL_Renderer* sdl = renderer_.sdl();
    renderer_.set_recording(true);
    const SDL_Rect all{0, 0, out_w, out_h};
    // A whole frame before any picture is kept goes straight to the window, so that a window's first
    // frame costs no more than it did; the texture is made for the first frame that could be
    // repaired. Without one, every frame is drawn whole.
    if ((whole && !target_) || !ready(out_w, out_h)) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        draw();
        last_area_ = all;
        last_whole_ = true;
        SDL_RenderPresent(sdl);
        return;
    }
    std::optional<SDL_Rect> area;
    if (!whole && filled_) {
        area = changed_area(last_calls_, renderer_.drawn());
        if (area && double(area->w) * area->h > MOST_REPAIRED * double(out_w) * out_h) area.reset();
    }
    SDL_SetRenderTarget(sdl, target_);
    if (area) {
        if (area->w > 0 && area->h > 0) {
            renderer_.set_repair_area(&*area);
            draw();
            renderer_.set_repair_area(nullptr);
        }
        last_area_ = *area;
        last_whole_ = false;
    } else {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        draw();
        last_area_ = all;
        last_whole_ = true;
    }
    last_calls_ = renderer_.drawn();
    filled_ = true;
    SDL_SetRenderTarget(sdl, nullptr);
    SDL_RenderSetClipRect(sdl, nullptr);
    SDL_RenderCopy(sdl, target_, nullptr, nullptr);
    SDL_RenderPresent(sdl);
}

}  // namespace eng
