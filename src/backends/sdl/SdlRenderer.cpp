#include "backends/sdl/SdlRenderer.h"

#include "backends/sdl/TtfFonts.h"
#include "engine/render/Camera.h"
#include "engine/util/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

namespace backends {

namespace {

// SDL_image 2.6 keeps (and never frees) the parsed picture of an SVG whose size it cannot find:
// an <svg> tag cut short, or one with no size. Such a text is refused before it gets there.
bool HasWholeSizedSvgTag(const std::string& svg) {
    const size_t open = svg.find("<svg");
    const size_t close = open == std::string::npos ? open : svg.find('>', open);
    if (close == std::string::npos) return false;
    const std::string_view tag(svg.data() + open, close - open);
    const auto has = [&](std::string_view attribute) {
        return tag.find(attribute) != std::string_view::npos;
    };
    return (has(" width=") && has(" height=")) || has(" viewBox=");
}
Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

SDL_Color ToSdl(const engine::Color& color) {
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

SDL_FRect ToScreen(const engine::Rect& rect, const engine::Camera& camera) {
    const engine::Vector2 topLeft = camera.WorldToScreen({rect.x, rect.Top()});
    return {topLeft.x, topLeft.y, rect.width * camera.Scale(), rect.height * camera.Scale()};
}

// The largest box of the picture's aspect inside `rect`, centred.
SDL_FRect Fit(SDL_FRect rect, engine::Vector2 natural) {
    if (natural.x <= 0 || natural.y <= 0 || rect.w <= 0 || rect.h <= 0) return rect;
    const float scale = std::min(rect.w / natural.x, rect.h / natural.y);
    const float w = natural.x * scale, h = natural.y * scale;
    return {rect.x + (rect.w - w) / 2, rect.y + (rect.h - h) / 2, w, h};
}

// Turns `point` about `centre` by `degrees`, counter-clockwise as seen (world rotation).
SDL_FPoint Rotate(SDL_FPoint point, SDL_FPoint centre, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float c = std::cos(radians), s = std::sin(radians);
    const float dx = point.x - centre.x, dy = point.y - centre.y;
    return {centre.x + dx * c + dy * s, centre.y - dx * s + dy * c};
}

// Draws in `mode` while it lives, then blends again.
class BlendFor {
public:
    BlendFor(SDL_Renderer* renderer, SDL_BlendMode mode) : renderer_(renderer) {
        SDL_SetRenderDrawBlendMode(renderer_, mode);
    }
    ~BlendFor() { SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND); }
    BlendFor(const BlendFor&) = delete;
    BlendFor& operator=(const BlendFor&) = delete;

private:
    SDL_Renderer* renderer_;
};

void SetTint(SDL_Texture* texture, const engine::Color& color) {
    const SDL_Color c = ToSdl(color);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
}
} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, TtfFonts& fonts, engine::Log& log,
                         Resizing resizing)
    : renderer_(renderer), fonts_(fonts), log_(log), resizing_(resizing) {
    assert(renderer_ && "the renderer draws through an SDL renderer");
}

void SdlRenderer::Draw(const engine::DrawList& list, const engine::Camera& camera) {
    stoodBefore_.swap(standing_);
    standing_.clear();
    // The whole output, as it is now: the renderer learns of a resize only from the event
    // queue, which may not have been read yet.
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);

    const engine::Rect viewport = camera.Viewport();
    const PixelBox view{std::round(viewport.x), std::round(viewport.y),
                        std::round(viewport.x + viewport.width),
                        std::round(viewport.y + viewport.height)};
    const SDL_Color clear = ToSdl(list.clearColor);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    const SDL_FRect viewRect{view.left, view.top, view.right - view.left, view.bottom - view.top};
    SDL_RenderFillRectF(renderer_, &viewRect);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    for (const engine::DrawItem& item : list.items) {
        clip_ = view;
        if (item.clip) {
            const SDL_FRect mask = ToScreen(*item.clip, camera);
            clip_.left = std::max(clip_.left, std::round(mask.x));
            clip_.top = std::max(clip_.top, std::round(mask.y));
            clip_.right = std::min(clip_.right, std::round(mask.x + mask.w));
            clip_.bottom = std::min(clip_.bottom, std::round(mask.y + mask.h));
        }
        if (clip_.right <= clip_.left || clip_.bottom <= clip_.top) continue;
        const SDL_Rect clip = ClipRect();
        SDL_RenderSetClipRect(renderer_, &clip);
        switch (item.kind) {
        case engine::DrawItem::Kind::Sprite: DrawSprite(item, camera); break;
        case engine::DrawItem::Kind::Fill: DrawFill(item, camera); break;
        case engine::DrawItem::Kind::Text: DrawText(item, camera); break;
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

SDL_Rect SdlRenderer::ClipRect() const {
    return {static_cast<int>(clip_.left), static_cast<int>(clip_.top),
            static_cast<int>(clip_.right - clip_.left), static_cast<int>(clip_.bottom - clip_.top)};
}

bool SdlRenderer::Outside(const SDL_FRect& rect, float rotation) const {
    float left = rect.x, top = rect.y, right = rect.x + rect.w, bottom = rect.y + rect.h;
    if (rotation != 0) { // any turn stays within the circle through the corners
        const float cx = rect.x + rect.w / 2, cy = rect.y + rect.h / 2;
        const float r = std::hypot(rect.w, rect.h) / 2;
        left = cx - r, right = cx + r, top = cy - r, bottom = cy + r;
    }
    return right <= clip_.left || left >= clip_.right || bottom <= clip_.top || top >= clip_.bottom;
}

void SdlRenderer::DrawSprite(const engine::DrawItem& item, const engine::Camera& camera) {
    if (!item.sprite) return;
    SDL_FRect target = ToScreen(item.rect, camera);
    if (item.preserveAspect) target = Fit(target, item.sprite->size);
    if (target.w < 0.5f || target.h < 0.5f || Outside(target, item.rotation)) return;
    const int width = std::clamp(static_cast<int>(std::lround(target.w)), 1, kMaxTextureSide);
    const int height = std::clamp(static_cast<int>(std::lround(target.h)), 1, kMaxTextureSide);
    const TextureCache::Entry& entry = SpriteTexture(*item.sprite, width, height);
    if (!entry.texture) return;
    SetTint(entry.texture, item.color);
    // SDL turns clockwise on screen; world rotation is counter-clockwise.
    SDL_RenderCopyExF(renderer_, entry.texture, nullptr, &target, -item.rotation, nullptr,
                      SDL_FLIP_NONE);
}

const TextureCache::Entry& SdlRenderer::SpriteTexture(const engine::Sprite& sprite, int width,
                                                      int height) {
    const std::string key =
        sprite.key + '\n' + std::to_string(width) + 'x' + std::to_string(height);
    if (const TextureCache::Entry* found = sprites_.Find(key)) return *found;
    if (const TextureCache::Entry* stand = StandIn(sprites_, sprite.key, key, width)) return *stand;
    // A picture that failed once fails at every size; a scaling one would retry each frame.
    static const TextureCache::Entry kNone;
    if (reported_.contains("sprite:" + sprite.key)) return kNone;

    // The loader keeps the picture's aspect and fits it inside the size asked for; a picture
    // drawn stretched is asked for at the size that covers the box, so it is only ever shrunk.
    int askWidth = width, askHeight = height;
    if (sprite.size.x > 0 && sprite.size.y > 0) {
        const float aspect = sprite.size.x / sprite.size.y;
        if (width > height * aspect)
            askHeight = static_cast<int>(std::ceil(width / aspect));
        else
            askWidth = static_cast<int>(std::ceil(height * aspect));
        askWidth = std::min(askWidth, kMaxTextureSide);
        askHeight = std::min(askHeight, kMaxTextureSide);
    }
    TextureCache::Entry entry;
    std::string problem = "the picture has no SVG text";
    if (const std::string& svg = sprite.svg.Text(); !svg.empty() && !HasWholeSizedSvgTag(svg)) {
        problem = "its <svg> tag is cut short or gives no size";
    } else if (!svg.empty()) {
        SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
        SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, askWidth, askHeight);
        SDL_RWclose(source);
        if (surface) {
            entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            entry.width = surface->w;
            entry.height = surface->h;
            SDL_FreeSurface(surface);
        }
        if (entry.texture)
            SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        else
            problem = SDL_GetError();
    }
    if (!entry.texture && reported_.insert("sprite:" + sprite.key).second)
        log_.Warning("cannot draw the picture '" + sprite.key + "': " + problem);
    if (entry.texture) Made(sprite.key, key, width);
    return sprites_.Insert(key, entry);
}

void SdlRenderer::DrawFill(const engine::DrawItem& item, const engine::Camera& camera) {
    const SDL_FRect rect = ToScreen(item.rect, camera);
    const SDL_Color color = ToSdl(item.color);
    if (rect.w <= 0 || rect.h <= 0 || color.a == 0 || Outside(rect, item.rotation)) return;
    const float radius =
        std::min(std::max(0.0f, item.cornerRadius) * camera.Scale(), std::min(rect.w, rect.h) / 2);
    // An opaque fill covers what lies under it: written straight, it gives the very pixels a
    // blend would, without the software renderer's blend through a surface per triangle.
    const BlendFor blend(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (radius < 0.5f && item.rotation == 0) {
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(renderer_, &rect);
        return;
    }

    // A fan of triangles from the centre round the outline, clockwise on screen.
    std::vector<SDL_FPoint> outline;
    const float left = rect.x, top = rect.y, right = rect.x + rect.w, bottom = rect.y + rect.h;
    if (radius < 0.5f) {
        outline = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    } else {
        const int steps = std::clamp(static_cast<int>(std::ceil(radius / 3)), 2, 16);
        const SDL_FPoint corners[] = {{right - radius, top + radius},
                                      {right - radius, bottom - radius},
                                      {left + radius, bottom - radius},
                                      {left + radius, top + radius}};
        for (int corner = 0; corner < 4; ++corner) {
            const float start = (corner - 1) * std::numbers::pi_v<float> / 2;
            for (int i = 0; i <= steps; ++i) {
                const float angle = start + std::numbers::pi_v<float> / 2 * i / steps;
                outline.push_back({corners[corner].x + radius * std::cos(angle),
                                   corners[corner].y + radius * std::sin(angle)});
            }
        }
    }
    const SDL_FPoint centre{rect.x + rect.w / 2, rect.y + rect.h / 2};
    std::vector<SDL_Vertex> vertices;
    vertices.push_back({centre, color, {0, 0}});
    for (const SDL_FPoint& point : outline)
        vertices.push_back({Rotate(point, centre, item.rotation), color, {0, 0}});
    std::vector<int> indices;
    const int count = static_cast<int>(outline.size());
    for (int i = 0; i < count; ++i) {
        indices.push_back(0);
        indices.push_back(1 + i);
        indices.push_back(1 + (i + 1) % count);
    }
    const auto fan = [&] {
        SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
    };
    // The software renderer tests every pixel of each triangle's bounding box, and a fan's
    // triangles reach from the centre to the rim: a large panel tested each of its pixels
    // several times, and blended each triangle through a surface of its own. A large one is
    // drawn as three rectangles well inside its outline, and the fan only where its rim can
    // be, within clips that tile the rest of its box: each pixel is drawn once, as by the
    // whole fan.
    constexpr float kSmall = 64 * 64;
    const int l = static_cast<int>(std::floor(left)), t = static_cast<int>(std::floor(top));
    const int r = static_cast<int>(std::floor(right)), b = static_cast<int>(std::floor(bottom));
    // Two pixels in from where the outline can lie, as the renderer rounds its corners.
    const int in = 2, bend = static_cast<int>(std::ceil(radius)) + in;
    if (item.rotation != 0 || rect.w * rect.h < kSmall || r - l <= 2 * bend || b - t <= 2 * bend) {
        fan();
        return;
    }
    const SDL_Rect inside[] = {{l + in, t + bend, r - l - 2 * in, b - t - 2 * bend},
                               {l + bend, t + in, r - l - 2 * bend, bend - in},
                               {l + bend, b - bend, r - l - 2 * bend, bend - in}};
    const SDL_Rect clip = ClipRect();
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    for (const SDL_Rect& part : inside)
        if (part.w > 0 && part.h > 0) SDL_RenderFillRect(renderer_, &part);
    const int outL = l - 1, outT = t - 1, outR = r + 2, outB = b + 2; // past any rounding
    const int side = b - t - 2 * in, corner = bend - in;
    const SDL_Rect rim[] = {
        {outL, outT, outR - outL, t + in - outT}, {outL, b - in, outR - outL, outB - (b - in)},
        {outL, t + in, l + in - outL, side},      {r - in, t + in, outR - (r - in), side},
        {l + in, t + in, corner, corner},         {r - bend, t + in, corner, corner},
        {l + in, b - bend, corner, corner},       {r - bend, b - bend, corner, corner}};
    // Within each band, only the triangles whose box reaches into it.
    std::vector<int> near;
    for (const SDL_Rect& band : rim) {
        SDL_Rect part;
        if (!SDL_IntersectRect(&band, &clip, &part)) continue;
        near.clear();
        for (size_t i = 0; i < indices.size(); i += 3) {
            float x0 = vertices[indices[i]].position.x, x1 = x0;
            float y0 = vertices[indices[i]].position.y, y1 = y0;
            for (size_t k = i + 1; k < i + 3; ++k) {
                const SDL_FPoint p = vertices[indices[k]].position;
                x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
                y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
            }
            if (x1 + 1 < part.x || x0 - 1 > part.x + part.w || y1 + 1 < part.y ||
                y0 - 1 > part.y + part.h)
                continue;
            near.insert(near.end(), indices.begin() + static_cast<std::ptrdiff_t>(i),
                        indices.begin() + static_cast<std::ptrdiff_t>(i) + 3);
        }
        if (near.empty()) continue;
        SDL_RenderSetClipRect(renderer_, &part);
        SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                           near.data(), static_cast<int>(near.size()));
    }
    SDL_RenderSetClipRect(renderer_, &clip);
}

void SdlRenderer::DrawText(const engine::DrawItem& item, const engine::Camera& camera) {
    for (const engine::TextRun& run : item.runs) {
        if (run.text.empty() || run.size <= 0 || run.color.a <= 0) continue;
        const float exact = run.size * camera.Scale();
        const int pixelSize =
            std::clamp(static_cast<int>(std::lround(exact)), 1, TtfFonts::kMaxPixelSize);
        const engine::Vector2 origin = camera.WorldToScreen(run.origin);
        // A run cannot reach further than this from its baseline start.
        if (origin.x >= clip_.right || origin.y - exact * 1.5f >= clip_.bottom ||
            origin.y + exact * 0.6f <= clip_.top)
            continue;
        const TextureCache::Entry* entry = TextTexture(run, pixelSize);
        if (!entry || !entry->texture) continue;
        // Drawn at a whole pixel size, then brought to the exact size the layout measured.
        const float fit = exact / static_cast<float>(entry->pixelSize);
        const SDL_FRect target{origin.x, origin.y - static_cast<float>(entry->baseline) * fit,
                               static_cast<float>(entry->width) * fit,
                               static_cast<float>(entry->height) * fit};
        SetTint(entry->texture, run.color);
        SDL_RenderCopyF(renderer_, entry->texture, nullptr, &target);
    }
}

const TextureCache::Entry* SdlRenderer::TextTexture(const engine::TextRun& run, int pixelSize) {
    // Drawn white and tinted, so one texture serves the text in every colour.
    const std::string base = run.text + '\x1f' + (run.bold ? 'b' : '-') + (run.italic ? 'i' : '-');
    const std::string key = base + std::to_string(pixelSize);
    if (const TextureCache::Entry* found = texts_.Find(key)) return found;
    if (const TextureCache::Entry* stand = StandIn(texts_, base, key, pixelSize)) return stand;
    TextureCache::Entry entry;
    std::string problem;
    if (TTF_Font* font = fonts_.At(pixelSize, run.bold, run.italic)) {
        if (SDL_Surface* surface =
                TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{255, 255, 255, 255})) {
            entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            entry.width = surface->w;
            entry.height = surface->h;
            entry.baseline = TTF_FontAscent(font);
            entry.pixelSize = pixelSize;
            SDL_FreeSurface(surface);
        }
    }
    if (entry.texture) {
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        Made(base, key, pixelSize);
    } else if (reported_.insert("text:" + run.text).second)
        log_.Warning("cannot draw the text '" + run.text + "': " + SDL_GetError());
    return &texts_.Insert(key, entry);
}

const TextureCache::Entry* SdlRenderer::StandIn(TextureCache& cache, const std::string& base,
                                                const std::string& key, int size) {
    if (resizing_ == Resizing::Exact || stoodBefore_.contains(key)) return nullptr;
    const auto made = lastMade_.find(base);
    if (made == lastMade_.end()) return nullptr;
    // Shrunk without a fault; grown at most twice, and only while it keeps changing.
    if (made->second.size * 2 < size) return nullptr;
    const TextureCache::Entry* entry = cache.Find(made->second.key);
    if (!entry || !entry->texture) return nullptr;
    standing_.insert(key);
    return entry;
}

void SdlRenderer::Made(const std::string& base, const std::string& key, int size) {
    if (resizing_ == Resizing::Exact) return;
    constexpr size_t kMostRemembered = 4096; // texts typed into a search are without end
    if (lastMade_.size() >= kMostRemembered) lastMade_.clear();
    lastMade_[base] = {key, size};
}

SDL_Surface* SdlRenderer::ReadPixels(std::string& error) const {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        error = SDL_GetError();
        return nullptr;
    }
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                             surface->pitch) != 0) {
        error = SDL_GetError();
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

void SdlRenderer::DropTextures() {
    sprites_.Clear();
    texts_.Clear();
    lastMade_.clear();
}

} // namespace backends
