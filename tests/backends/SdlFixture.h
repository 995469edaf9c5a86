#pragma once

#include "backends/platform/SdlAssetReader.h"
#include "backends/sdl/OffscreenRenderer.h"
#include "backends/sdl/SdlLibrary.h"
#include "backends/sdl/TtfFonts.h"
#include "engine/render/Camera.h"
#include "engine/util/Log.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fixtures {

// SDL on its offscreen driver with the fonts gathered beside the program, and a software
// renderer drawing into memory; the log is captured.
class SdlFixture : public ::testing::Test {
protected:
    struct Pixel {
        int r, g, b;
    };

    void SetUp() override {
        std::string error;
        library = backends::SdlLibrary::Start(backends::SdlLibrary::Video::Offscreen, error);
        ASSERT_TRUE(library) << error;
        fonts = backends::TtfFonts::Load(backends::SdlAssetReader(DRUSE_BUILT_ASSETS), error);
        ASSERT_TRUE(fonts) << error;
        log.AddListener(
            [this](engine::LogLevel, const std::string& line) { logLines.push_back(line); });
        renderer = std::make_unique<backends::OffscreenRenderer>(*fonts, log);
    }
    void TearDown() override {
        renderer.reset();
        fonts.reset();
        library.reset();
    }

    void Draw(const engine::DrawList& list) {
        std::string error;
        ASSERT_TRUE(renderer->Draw(list, camera, error)) << error;
    }
    // A pixel of the last picture, from the top-left corner.
    Pixel At(int x, int y) const {
        SDL_Surface* s = renderer->Surface();
        const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        const uint32_t value = reinterpret_cast<const uint32_t*>(row)[x];
        uint8_t r, g, b;
        SDL_GetRGB(value, s->format, &r, &g, &b);
        return {r, g, b};
    }
    // Rows (top to bottom) of the picture holding pixels brighter than the dark background.
    std::pair<int, int> InkRows(int left, int right) const {
        int top = -1, bottom = -1;
        for (int y = 0; y < renderer->Surface()->h; ++y)
            for (int x = left; x < right; ++x)
                if (At(x, y).r > 128) {
                    if (top < 0) top = y;
                    bottom = y;
                }
        return {top, bottom};
    }
    std::pair<int, int> InkColumns(int top, int bottom) const {
        int left = -1, right = -1;
        for (int x = 0; x < renderer->Surface()->w; ++x)
            for (int y = top; y < bottom; ++y)
                if (At(x, y).r > 128) {
                    if (left < 0) left = x;
                    right = x;
                }
        return {left, right};
    }

    static engine::DrawItem Fill(engine::Rect rect, engine::Color color, float radius = 0) {
        engine::DrawItem item;
        item.kind = engine::DrawItem::Kind::Fill;
        item.rect = rect;
        item.color = color;
        item.cornerRadius = radius;
        return item;
    }
    static engine::DrawItem Text(std::string text, engine::Vector2 origin, float size,
                                 bool bold = false, bool italic = false) {
        engine::DrawItem item;
        item.kind = engine::DrawItem::Kind::Text;
        item.runs.push_back({std::move(text), origin, size, bold, italic, engine::Color{}});
        return item;
    }

    std::unique_ptr<backends::SdlLibrary> library;
    std::unique_ptr<backends::TtfFonts> fonts;
    engine::Log log;
    std::vector<std::string> logLines;
    engine::Camera camera;
    std::unique_ptr<backends::OffscreenRenderer> renderer;
};

} // namespace fixtures
