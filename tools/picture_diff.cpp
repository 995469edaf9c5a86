// picture_diff A.png B.png [TOLERANCE]: do two pictures agree to within TOLERANCE (0 to 255,
// default 0) in every channel of every pixel? Says how far apart they are; exits 0 when they
// agree, 1 when they do not, 2 when either cannot be read or their sizes differ.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// The picture as 8-bit RGBA, whatever its file stores.
Surface LoadRgba(const char* path) {
    Surface loaded(IMG_Load(path));
    if (!loaded) return nullptr;
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: picture_diff A.png B.png [TOLERANCE]\n");
        return 2;
    }
    const int tolerance = argc == 4 ? std::atoi(argv[3]) : 0;
    const Surface a = LoadRgba(argv[1]), b = LoadRgba(argv[2]);
    for (const auto& [surface, path] : {std::pair{a.get(), argv[1]}, std::pair{b.get(), argv[2]}})
        if (!surface) {
            std::fprintf(stderr, "picture_diff: cannot read %s: %s\n", path, IMG_GetError());
            return 2;
        }
    if (a->w != b->w || a->h != b->h) {
        std::fprintf(stderr, "picture_diff: %s is %dx%d, %s is %dx%d\n", argv[1], a->w, a->h,
                     argv[2], b->w, b->h);
        return 2;
    }
    int worst = 0, worstX = 0, worstY = 0;
    long byHowFar[256] = {};
    for (int y = 0; y < a->h; ++y) {
        const auto* rowA = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
        const auto* rowB = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
        for (int x = 0; x < a->w; ++x) {
            int far = 0;
            for (int c = 0; c < 4; ++c)
                far = std::max(far, std::abs(rowA[4 * x + c] - rowB[4 * x + c]));
            ++byHowFar[far];
            if (far > worst) worst = far, worstX = x, worstY = y;
        }
    }
    if (worst == 0) std::printf("same\n");
    for (int far = 1; far <= worst; ++far)
        if (byHowFar[far]) std::printf("%ld pixels differ by %d/255\n", byHowFar[far], far);
    if (worst > 0) std::printf("the most at %d,%d\n", worstX, worstY);
    return worst <= tolerance ? 0 : 1;
}
