#pragma once

#include "content/art/CrystalModel.h"
#include "content/art/DetailRandom.h"
#include "content/art/ItemPictures.h"
#include "content/art/RgbColor.h"
#include "content/art/SvgWriter.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// Draws a mineral's crystal: turns the habit's solids towards a fixed camera and light, fills
// each visible face with a lit or shadowed shade of the mineral's colours, and lays the
// luster over them as streaks, sparkles, sheen, glow or speckles. An unknown luster draws as
// "vitreous"; colours that do not parse are skipped, and with none left the crystal is grey.
// Features the mineral's page names are laid on last: striations, opal's play of colour,
// the schiller flash of feldspars, a cat's-eye band, the peacock tarnish of copper ores, the
// stepped faces of hopper crystals, the curved ribs of a conchoidal fracture, veins of the
// second colour and flecks of the third.
class CrystalPainter {
public:
    enum class Feature {
        Striated,
        PlayOfColour,
        Schiller,
        Chatoyant,
        Tarnish,
        Hopper,
        Conchoidal,
        Veined,
        Flecked
    };

    CrystalPainter(std::string_view key, const MineralLook& look);

    // The SVG text of the picture, 128 x 128, on a transparent background. Call it once.
    std::string Paint();

    static bool KnownLuster(std::string_view luster);
    static bool KnownFeature(std::string_view feature);
    static std::vector<std::string_view> LusterNames();
    static std::vector<std::string_view> FeatureNames();

private:
    enum class Overlay { Streak, Sparkle, Glow, Sheen, Silk, Speckle };
    struct Style {
        std::string_view name;
        float contrast;  // spread between lit and shadowed faces
        float opacity;   // of front faces; below 1 the back faces show through
        float edgeLight; // above 0 edges are lighter than the face, below darker
        float specular;  // how much a face turned to the light brightens
        float strength;  // of the overlay
        float bandWidth; // of streaks, as a share of the face
        std::vector<Overlay> overlays;
    };
    // One drawn face (or sphere) that an overlay is laid on.
    struct Facet {
        std::vector<engine::Vector2> points; // empty for a sphere
        engine::Vector2 centre;
        float radius = 0; // of a sphere, or of the face's extent
        float light = 0;  // 0..1
        RgbColor color;
    };

    static const std::vector<Style>& Styles();
    static const Style& FindStyle(std::string_view luster);
    RgbColor ColorAt(int index) const;
    RgbColor Shade(RgbColor base, engine::Vector3 normal) const;

    engine::Vector3 View(engine::Vector3 v) const;
    engine::Vector2 Screen(engine::Vector3 view) const;
    engine::Vector2 Screen2D(engine::Vector2 flat) const;
    void Fit();

    void DrawGroundShadow();
    void DrawSolid(const CrystalModel::Solid& solid);
    void DrawSphere(const CrystalModel::Sphere& sphere);
    void DrawBranches();
    void DrawOverlays(const Facet& facet);
    void DrawStreak(const Facet& facet, float strength, float width);
    void DrawGlow(const Facet& facet, RgbColor tint, float strength);
    void DrawSheen(const Facet& facet);
    void DrawSilk(const Facet& facet);
    void DrawSpeckles(const Facet& facet);
    void DrawSparkles();
    void DrawFeatures(const Facet& facet, engine::Vector3 modelNormal);
    void DrawStriations(const Facet& facet, engine::Vector3 modelNormal);
    void DrawPlayOfColour(const Facet& facet);
    // One gradient laid across the whole drawing, so the faces show one continuous flash.
    void DrawFlash(const Facet& facet, Feature feature, engine::Vector2 direction,
                   const std::vector<SvgStop>& stops);
    void DrawHopper(const Facet& facet);
    void DrawConchoidal(const Facet& facet);
    void DrawVeins(const Facet& facet);
    void DrawFlecks(const Facet& facet);
    // A random point inside the facet.
    engine::Vector2 PointIn(const Facet& facet);
    bool Has(Feature feature) const;
    void FillFacet(const Facet& facet, const std::string& paint);
    // The ends of a gradient laid across the facet along `direction`.
    std::pair<engine::Vector2, engine::Vector2> Span(const Facet& facet,
                                                     engine::Vector2 direction) const;

    DetailRandom random_;
    const Style& style_;
    std::vector<RgbColor> colors_;
    std::vector<Feature> features_;
    std::map<Feature, std::string> flashes_;          // gradient paint of each flash feature
    std::vector<std::vector<engine::Vector2>> veins_; // across the whole drawing, in pixels
    CrystalModel model_;
    SvgWriter svg_;
    float scale_ = 1;
    engine::Vector2 centre_;
    engine::Vector2 streak_; // screen direction across which streak bands run
    engine::Vector2 grain_;  // screen direction of fibres
    float bottom_ = 0;       // of the drawing, for the ground shadow
    float width_ = 0;
    std::vector<engine::Vector2> sparkleSpots_;
};

} // namespace content
