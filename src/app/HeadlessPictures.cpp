#include "app/HeadlessPictures.h"

#include "backends/sdl/OffscreenRenderer.h"
#include "backends/sdl/SdlLibrary.h"
#include "backends/sdl/TtfFonts.h"
#include "backends/sdl/TtfTextMeasurer.h"
#include "engine/core/Scene.h"
#include "engine/render/DrawListBuilder.h"

#include <cassert>

namespace app {

HeadlessPictures::HeadlessPictures() = default;

HeadlessPictures::~HeadlessPictures() {
    // Textures and faces go before the library that made them.
    renderer_.reset();
    text_.reset();
    fonts_.reset();
    library_.reset();
}

bool HeadlessPictures::Open(const engine::AssetReader& assets, std::string& error) {
    if (IsOpen()) return true;
    library_ = backends::SdlLibrary::Start(backends::SdlLibrary::Video::Offscreen, error);
    if (!library_) return false;
    fonts_ = backends::TtfFonts::Load(assets, error);
    if (!fonts_) return false;
    text_ = std::make_unique<backends::TtfTextMeasurer>(*fonts_);
    return true;
}

engine::TextMeasurer& HeadlessPictures::Text() {
    assert(text_ && "the pictures must be open before their measurer is used");
    return *text_;
}

std::string HeadlessPictures::Save(const engine::Scene& scene, const std::string& path) {
    if (!IsOpen()) return "screenshots are not set up for this run";
    if (!renderer_)
        renderer_ = std::make_unique<backends::OffscreenRenderer>(*fonts_, scene.GetLog());
    std::string error;
    if (!renderer_->Draw(engine::BuildDrawList(scene), scene.camera, error) ||
        !renderer_->SavePng(path, error))
        return "cannot save the screenshot " + path + ": " + error;
    return "";
}

} // namespace app
