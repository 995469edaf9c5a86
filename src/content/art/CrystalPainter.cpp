/*
 * Draws a crystal as a 128 by 128 SVG picture. The constructor turns a look's text into a luster
 * style, a colour list and a feature list, then has the model built; Paint fits that model to the
 * canvas and lays down shadow, solids, spheres, branches and sparkles in that order. Solids and
 * spheres reduce each surface they decorate to a Facet, which the overlay and feature methods
 * paint over, while branches are stroked directly. All chance comes from the one random_ stream,
 * so adding, dropping or reordering a draw changes everything drawn after it.
 */
#include "content/art/CrystalPainter.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace content {

namespace {

using engine::Vector2;
using engine::Vector3;

// Canvas units. With the margin on both sides, 128 - 2 * 9 = 110 units are left for the model. The
// vein heights in DrawVeins are plain numbers chosen within this size and do not follow it.
constexpr float kSize = 128;
constexpr float kMargin = 9;
constexpr float kPi = 3.14159265f;
const RgbColor kWhite{1, 1, 1};
const RgbColor kBlack{0, 0, 0};

float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Needs a vector of non-zero length, since it divides by that length. Here it only receives the
// two constant light vectors below.
Vector3 Normalised(Vector3 v) { return v * (1 / std::sqrt(Dot(v, v))); }
float Dot2(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
float Length2(Vector2 a) { return std::sqrt(Dot2(a, a)); }

// From the upper left and in front, as a window light would fall on a specimen.
const Vector3 kLight = Normalised({-0.45f, 0.7f, 0.55f});
// Halfway between the light and the view direction (0, 0, 1); Shade measures highlights against
// it. It reads kLight, so it has to be defined after it.
const Vector3 kHalfway = Normalised(kLight + Vector3{0, 0, 1});

} // namespace

// The rows are positional and must follow the field order of Style. The table is built on first
// use and not changed afterwards, so the references FindStyle returns stay valid. Some names are
// also compared as text in the drawing code ("metallic", "submetallic", "resinous", "earthy"), so
// renaming a row silently turns off its special treatment.
const std::vector<CrystalPainter::Style>& CrystalPainter::Styles() {
    using enum Overlay;
    static const std::vector<Style> styles = {
        {"metallic", 1.0f, 1, -0.5f, 0.5f, 0.85f, 0.05f, {Streak}},
        {"submetallic", 0.8f, 1, -0.45f, 0.3f, 0.5f, 0.09f, {Streak}},
        {"adamantine", 0.9f, 0.9f, 0.45f, 0.6f, 0.55f, 0.06f, {Streak, Sparkle}},
        {"vitreous", 0.65f, 0.8f, 0.35f, 0.35f, 0.45f, 0.1f, {Streak}},
        {"resinous", 0.55f, 0.9f, -0.35f, 0.15f, 0.45f, 0, {Glow}},
        {"pearly", 0.4f, 1, 0.25f, 0.1f, 0.3f, 0, {Sheen, Glow}},
        {"silky", 0.5f, 1, -0.25f, 0.1f, 0.3f, 0, {Silk}},
        {"greasy", 0.45f, 0.95f, -0.3f, 0.1f, 0.35f, 0.22f, {Glow, Streak}},
        {"waxy", 0.3f, 1, -0.2f, 0.05f, 0.22f, 0, {Glow}},
        {"earthy", 0.3f, 1, -0.3f, 0, 0, 0, {Speckle}},
    };
    return styles;
}

std::vector<std::string_view> CrystalPainter::LusterNames() {
    std::vector<std::string_view> names;
    for (const Style& style : Styles())
        names.push_back(style.name);
    return names;
}

// Matches the whole name exactly. The fallback is dereferenced without a check, so the "vitreous"
// row must stay in the table.
const CrystalPainter::Style& CrystalPainter::FindStyle(std::string_view luster) {
    const std::vector<Style>& styles = Styles();
    const auto named = [&](std::string_view name) {
        return std::find_if(styles.begin(), styles.end(),
                            [&](const Style& s) { return s.name == name; });
    };
    const auto found = named(luster);
    // Glass is the commonest luster, so an unknown one looks like it.
    return found != styles.end() ? *found : *named("vitreous");
}

// Leans on the fallback: an unknown name comes back as the vitreous style, whose name then differs
// from the one asked for, while "vitreous" itself still compares equal.
bool CrystalPainter::KnownLuster(std::string_view luster) {
    return FindStyle(luster).name == luster;
}

namespace {
// Ties the text used in a look to its enum value; the constructor, FeatureNames and KnownFeature
// read the same table.
struct NamedFeature {
    std::string_view name;
    CrystalPainter::Feature feature;
};
// A new feature needs a row here as well as a case in DrawFeatures: features_ is filled only from
// this table, so without a row the feature can't be switched on.
constexpr NamedFeature kFeatures[] = {{"striated", CrystalPainter::Feature::Striated},
                                      {"play-of-colour", CrystalPainter::Feature::PlayOfColour},
                                      {"schiller", CrystalPainter::Feature::Schiller},
                                      {"chatoyant", CrystalPainter::Feature::Chatoyant},
                                      {"tarnish", CrystalPainter::Feature::Tarnish},
                                      {"hopper", CrystalPainter::Feature::Hopper},
                                      {"conchoidal", CrystalPainter::Feature::Conchoidal},
                                      {"veined", CrystalPainter::Feature::Veined},
                                      {"flecked", CrystalPainter::Feature::Flecked}};
// The unit normal of the edge a-b pointing to `centre`, inside the polygon; nothing for an
// edge of no length.
std::optional<Vector2> Inward(Vector2 a, Vector2 b, Vector2 centre) {
    // The edge turned by a quarter circle, which may point to either side depending on the winding
    // of the polygon.
    Vector2 inward{-(b.y - a.y), b.x - a.x};
    const float length = Length2(inward);
    // Corners that fall on the same spot give no usable direction, and dividing by their distance
    // would spoil the result. Callers skip such an edge.
    if (length < 1e-5f) return std::nullopt;
    inward = inward / length;
    // Flipping by the side `centre` lies on makes the winding irrelevant. For the edge
    // (0,0)-(10,0) the normal is (0,1); with the centre at (5,5) the product is 5 and it stays,
    // with (5,-5) it is -5 and it becomes (0,-1).
    return Dot2(inward, centre - a) < 0 ? inward * -1 : inward;
}

// Whether `p` lies inside the convex polygon, at least `inset` from its edges.
bool Inside(const std::vector<Vector2>& polygon, Vector2 centre, Vector2 p, float inset) {
    // A point is inside a convex polygon when it lies on the inner side of every edge, so one
    // failing edge settles it. A polygon without edges would pass every point; callers check for
    // enough corners first.
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 a = polygon[i];
        const auto inward = Inward(a, polygon[(i + 1) % polygon.size()], centre);
        if (inward && Dot2(*inward, p - a) < inset) return false;
    }
    return true;
}

// Where a convex polygon's edges cut the line through `from` along `direction`, pulled in
// by `inset`; nothing when the line misses it.
std::optional<std::pair<Vector2, Vector2>> Chord(const std::vector<Vector2>& polygon,
                                                 Vector2 centre, Vector2 from, Vector2 direction,
                                                 float inset) {
    // The line is clipped edge by edge to a range of t. For a square from (0,0) to (10,10), a
    // start at (5,5), direction (1,0) and inset 0.5, the left edge gives lo = -4.5 and the right
    // one hi = 4.5, so the chord runs from (0.5,5) to (9.5,5).
    float lo = -1e9f, hi = 1e9f;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 a = polygon[i];
        const auto inward = Inward(a, polygon[(i + 1) % polygon.size()], centre);
        if (!inward) continue;
        // inward . (from + direction t - a) >= inset
        const float base = Dot2(*inward, from - a) - inset, rate = Dot2(*inward, direction);
        // The line runs parallel to this edge, so it is wholly inside or wholly outside it, and
        // dividing by the rate would blow up.
        if (std::abs(rate) < 1e-6f) {
            if (base < 0) return std::nullopt;
        } else if (rate > 0) {
            lo = std::max(lo, -base / rate);
        } else {
            hi = std::min(hi, -base / rate);
        }
    }
    // Catches both a line that misses, where lo passes hi, and a chord too short to be worth
    // drawing. Callers pass a unit direction, which makes the limit one canvas unit.
    if (hi - lo < 1) return std::nullopt;
    return std::pair{from + direction * lo, from + direction * hi};
}
} // namespace

std::vector<std::string_view> CrystalPainter::FeatureNames() {
    std::vector<std::string_view> names;
    for (const NamedFeature& f : kFeatures)
        names.push_back(f.name);
    return names;
}

bool CrystalPainter::KnownFeature(std::string_view feature) {
    return std::any_of(std::begin(kFeatures), std::end(kFeatures),
                       [&](const NamedFeature& f) { return f.name == feature; });
}

bool CrystalPainter::Has(Feature feature) const {
    return std::find(features_.begin(), features_.end(), feature) != features_.end();
}

// Text that does not parse as a colour is skipped, which moves the later ones up: with a bad
// second entry, the third becomes index 1.
CrystalPainter::CrystalPainter(std::string_view key, const MineralLook& look)
    : random_(key), style_(FindStyle(look.luster)), svg_(kSize, kSize) {
    for (const std::string& text : look.colors)
        if (auto color = RgbColor::Parse(text)) colors_.push_back(*color);
    // ColorAt takes the index modulo the size of this list, so it must never be empty.
    if (colors_.empty()) colors_.push_back(RgbColor::FromHex(0x9a9a9a));
    // Unknown names are dropped. The order given in the look is kept and is the order DrawFeatures
    // paints in; a name listed twice is painted twice.
    for (const std::string& name : look.features)
        for (const NamedFeature& f : kFeatures)
            if (f.name == name) features_.push_back(f.feature);
    // The model takes its random numbers from the same stream before the streak angle does, so
    // moving this line would change both.
    model_ = CrystalModel::Build(look.shape, look.system, random_);
    // Between 20 and 50 degrees, one angle for the whole drawing, so that reflections on all faces
    // run the same way. Canvas y grows downwards, so the direction points down and to the right.
    const float streak = (35 + random_.Range(-15, 15)) * kPi / 180;
    streak_ = {std::cos(streak), std::sin(streak)};
}

RgbColor CrystalPainter::ColorAt(int index) const {
    // Host rock: a warm grey that sets off any crystal colour.
    if (index == CrystalModel::kMatrix) return RgbColor::FromHex(0x8a8176);
    // Wraps round: with two colours, index 2 is the first again. Features that ask for a second or
    // third colour therefore work with a shorter list too.
    return colors_[static_cast<size_t>(index) % colors_.size()];
}

// Turns about the vertical axis first, then tips the top towards the viewer. It is a pure
// rotation, so it serves for normals and directions as well as points. Afterwards a larger z is
// nearer the viewer: an upward normal gets z = sin(22°), about 0.37, at the default pitch, so top
// faces show.
Vector3 CrystalPainter::View(Vector3 v) const {
    const float yaw = model_.yawDegrees * kPi / 180, pitch = model_.pitchDegrees * kPi / 180;
    const Vector3 turned{std::cos(yaw) * v.x + std::sin(yaw) * v.z, v.y,
                         -std::sin(yaw) * v.x + std::cos(yaw) * v.z};
    return {turned.x, std::cos(pitch) * turned.y - std::sin(pitch) * turned.z,
            std::sin(pitch) * turned.y + std::cos(pitch) * turned.z};
}

// A parallel projection: z is simply dropped, and y is flipped because SVG counts downwards. It
// uses centre_ and scale_, so Fit must have run.
Vector2 CrystalPainter::Screen(Vector3 view) const {
    return {kSize / 2 + (view.x - centre_.x) * scale_, kSize / 2 - (view.y - centre_.y) * scale_};
}

// Branch points are flat already and skip the camera turn. Fit measures them the same way; the two
// must agree or the strokes would leave the canvas.
Vector2 CrystalPainter::Screen2D(Vector2 flat) const { return Screen({flat.x, flat.y, 0}); }

// Measures the model as the camera sees it, then sets the scale, the centre and the other values
// the drawing methods share.
void CrystalPainter::Fit() {
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    const auto take = [&](float x, float y, float r) {
        minX = std::min(minX, x - r), maxX = std::max(maxX, x + r);
        minY = std::min(minY, y - r), maxY = std::max(maxY, y + r);
    };
    for (const auto& solid : model_.solids)
        for (const auto& v : solid.shape.vertices) {
            const Vector3 p = View(v);
            take(p.x, p.y, 0);
        }
    for (const auto& sphere : model_.spheres) {
        const Vector3 p = View(sphere.centre);
        // A ball looks equally wide from any side, so its radius is added after the turn without
        // being turned itself.
        take(p.x, p.y, sphere.radius);
    }
    for (const auto& branch : model_.branches)
        for (const auto& p : branch.points)
            take(p.x, p.y, branch.width);
    // The bounds are still inverted when the model held nothing to measure; a small box around the
    // origin keeps the scale finite.
    if (minX > maxX) take(0, 0, 1);
    const float w = std::max(maxX - minX, 1e-3f), h = std::max(maxY - minY, 1e-3f);
    // One scale for both axes keeps the proportions, so the tighter side decides. A model 2 wide
    // and 4 high gets min(110 / 2, 110 / 4) = 27.5.
    scale_ = std::min((kSize - 2 * kMargin) / w, (kSize - 2 * kMargin) / h);
    centre_ = {(minX + maxX) / 2, (minY + maxY) / 2};
    // The lowest drawn point, where the ground shadow goes. The model is centred, so it lies half
    // its height below the middle: 64 + 55 = 119 for one that fills the height.
    bottom_ = kSize / 2 + h * scale_ / 2;
    width_ = w * scale_;

    const Vector3 g = View(model_.grainAxis);
    const Vector2 grain{g.x, -g.y};
    const float len = Length2(grain);
    // A grain that points almost straight at the viewer has no direction on the canvas, so it
    // counts as vertical.
    grain_ = len > 1e-3f ? grain / len : Vector2{0, 1};
}

// A lambert value of 0.5 leaves the base colour alone; brighter faces are lightened and dimmer
// ones darkened in proportion to the contrast. At contrast 1, a face square to the light gets k =
// 1 and Lighter(0.55), one turned away from it k = -1 and Darker(0.62).
RgbColor CrystalPainter::Shade(RgbColor base, Vector3 normal) const {
    const float lambert = std::max(0.0f, Dot(normal, kLight));
    const float k = (lambert - 0.5f) * 2 * style_.contrast;
    RgbColor c = k > 0 ? base.Lighter(k * 0.55f) : base.Darker(-k * 0.62f);
    // The high power keeps the highlight narrow: a cosine of 0.9 is already down to about 0.28.
    const float spec = std::pow(std::max(0.0f, Dot(normal, kHalfway)), 12.0f);
    return c.Lighter(spec * style_.specular);
}

// The stretch the facet covers along `direction`, laid through its centre; gradients use it as
// their axis so that stops 0 and 1 fall on the facet's outer limits. The direction must have unit
// length, or the distances would be scaled.
std::pair<Vector2, Vector2> CrystalPainter::Span(const Facet& facet, Vector2 direction) const {
    float lo = 1e9f, hi = -1e9f;
    if (facet.points.empty()) {
        lo = -facet.radius, hi = facet.radius;
    } else {
        for (const Vector2& p : facet.points) {
            const float t = Dot2(p - facet.centre, direction);
            lo = std::min(lo, t), hi = std::max(hi, t);
        }
    }
    // Seen nearly edge-on, a facet can shrink to nothing along this direction, and a gradient
    // needs two distinct ends.
    if (hi - lo < 0.5f) hi = lo + 0.5f;
    return {facet.centre + direction * lo, facet.centre + direction * hi};
}

// A Facet without points stands for a round surface of the given radius. The overlay and feature
// methods all rely on this convention.
void CrystalPainter::FillFacet(const Facet& facet, const std::string& paint) {
    if (facet.points.empty())
        svg_.Circle(facet.centre, facet.radius, SvgPaint::Fill(paint));
    else
        svg_.Polygon(facet.points, SvgPaint::Fill(paint));
}

void CrystalPainter::DrawGroundShadow() {
    // Flat strokes have no body to stand on the ground, so a purely branching model casts no
    // shadow here.
    if (model_.solids.empty() && model_.spheres.empty()) return;
    const float rx = std::max(width_ * 0.4f, 10.0f);
    // Two stacked ellipses read as a soft contact shadow without a blur.
    svg_.Ellipse({kSize / 2, std::min(bottom_ - 2, kSize - 5)}, rx, 3.5f, 0,
                 SvgPaint::Fill(kBlack, 0.10f));
    // Where both ellipses overlap the darkness adds up to 1 - 0.9 * 0.9 = 0.19, against 0.10 at
    // the rim.
    svg_.Ellipse({kSize / 2, std::min(bottom_ - 2, kSize - 5)}, rx * 0.7f, 2.2f, 0,
                 SvgPaint::Fill(kBlack, 0.10f));
}

void CrystalPainter::DrawSolid(const CrystalModel::Solid& solid) {
    const Polyhedron& shape = solid.shape;
    if (shape.Empty()) return;
    // Taken in model space, before the camera turn, so that colour zones follow the crystal's own
    // height and not the tilt of the view.
    float top = -1e9f, foot = 1e9f;
    for (const auto& v : shape.vertices)
        top = std::max(top, v.y), foot = std::min(foot, v.y);
    const RgbColor main = ColorAt(solid.colorIndex);
    const RgbColor second = ColorAt(solid.colorIndex + 1);
    const bool zoned = solid.zoned && colors_.size() > 1;

    struct Face {
        std::vector<Vector2> points;
        Vector3 normal;      // towards the camera
        Vector3 modelNormal; // as the habit built it
        float height;        // 0 at the top of the solid, 1 at its foot
    };
    // Rock is drawn with plain shaded faces: no metal sweep, overlays, features or sparkles.
    const bool rock = solid.colorIndex == CrystalModel::kMatrix;
    std::vector<Face> front, back;
    for (int f = 0; f < static_cast<int>(shape.faces.size()); ++f) {
        Face face;
        float y = 0;
        for (int v : shape.faces[f]) {
            face.points.push_back(Screen(View(shape.vertices[v])));
            y += shape.vertices[v].y;
        }
        y /= shape.faces[f].size();
        // A solid with no height at all counts as all top, which avoids dividing by zero.
        face.height = top > foot ? (top - y) / (top - foot) : 0;
        face.modelNormal = shape.Normal(f);
        // With a parallel projection the sign of the turned normal's z alone decides whether a
        // face is visible, provided normals point outwards. Faces seen edge-on go with the back
        // ones.
        face.normal = View(face.modelNormal);
        (face.normal.z > 1e-4f ? front : back).push_back(std::move(face));
    }

    const auto baseOf = [&](const Face& face) {
        if (!zoned) return main;
        // The upper 35 percent keeps the main colour; below that the second creeps in slowly, up
        // to 80 percent at the foot. Halfway down the zone, at height 0.675, t is 0.5 and the mix
        // is 0.25 * 0.8 = 0.2.
        const float t = std::clamp((face.height - 0.35f) / 0.65f, 0.0f, 1.0f);
        return main.Mix(second, t * t * 0.8f);
    };
    // The distance to the farthest corner. It becomes the facet's radius, so the size limits in
    // the feature methods compare against this and not against a true circle.
    const auto extentOf = [](const std::vector<Vector2>& points, Vector2 centre) {
        float r = 0;
        for (const Vector2& p : points)
            r = std::max(r, Length2(p - centre));
        return r;
    };

    // Through glassy faces the far side shows, darker.
    if (style_.opacity < 1)
        for (const Face& face : back) {
            const RgbColor c = baseOf(face).Darker(0.45f);
            SvgPaint paint = SvgPaint::Fill(c);
            paint.stroke = c.Lighter(0.25f).Hex();
            paint.strokeWidth = 0.8f;
            svg_.Polygon(face.points, paint);
        }

    for (const Face& face : front) {
        Vector2 centre;
        for (const Vector2& p : face.points)
            centre = centre + p;
        // The average of the corners lies inside a convex face, which Inward needs to tell the
        // inner side of an edge.
        centre = centre / static_cast<float>(face.points.size());
        const float extent = extentOf(face.points, centre);
        const RgbColor c = Shade(baseOf(face), face.normal);

        SvgPaint paint = SvgPaint::Fill(c, style_.opacity);
        if (!rock && (style_.name == "metallic" || style_.name == "submetallic")) {
            // Polished metal mirrors its surroundings: a sweep from light to dark on every face.
            const auto [from, to] = Span({face.points, centre, extent, 0, c}, streak_);
            // Where the sweep turns dark differs from face to face, so neighbouring faces don't
            // look like copies.
            const float mid = random_.Range(0.3f, 0.7f);
            const float k = style_.name == "metallic" ? 1.0f : 0.6f;
            paint.fill = svg_.LinearGradient(
                from, to,
                {{0, c.Lighter(0.2f * k)}, {mid, c.Darker(0.12f * k)}, {1, c.Darker(0.32f * k)}});
        }
        // A pale crystal would vanish on a pale cell behind light edges; it keeps dark ones.
        const RgbColor edge = c.Luminance() > 0.72f  ? c.Darker(0.32f)
                              : style_.edgeLight > 0 ? c.Lighter(style_.edgeLight)
                                                     : c.Darker(-style_.edgeLight);
        paint.stroke = edge.Hex();
        // The outline grows with the face within limits: an extent of 20 gives 1.0, while 8 would
        // give 0.4 and is raised to 0.5.
        paint.strokeWidth = std::clamp(extent * 0.05f, 0.5f, 1.3f);
        paint.strokeOpacity = 0.9f;
        svg_.Polygon(face.points, paint);

        if (rock) continue;
        // The bare light on the face, without the style's contrast. The overlays and several
        // features use it to decide whether they show at all.
        const float light = std::max(0.0f, Dot(face.normal, kLight));
        const Facet facet{face.points, centre, extent, light, c};
        DrawOverlays(facet);
        DrawFeatures(facet, face.modelNormal);
        // Only well-lit faces offer a corner for a sparkle. The spots are collected for every
        // luster, including the random draw; DrawSparkles decides later whether they are used.
        if (light > 0.6f && !face.points.empty())
            sparkleSpots_.push_back(
                face.points[random_.Below(static_cast<int>(face.points.size()))]);
    }
}

void CrystalPainter::DrawSphere(const CrystalModel::Sphere& sphere) {
    const Vector2 c = Screen(View(sphere.centre));
    // Without perspective a sphere stays a circle of the same size at any depth.
    const float r = sphere.radius * scale_;
    const RgbColor base = ColorAt(sphere.colorIndex);
    const float k = style_.contrast;
    const std::string fill = svg_.RadialGradient(
        c + Vector2{-0.35f * r, -0.4f * r}, 1.4f * r,
        {{0, base.Lighter(0.1f + 0.45f * k)}, {0.45f, base}, {1, base.Darker(0.12f + 0.55f * k)}});
    // Spheres have no far side drawn behind them, so they are kept nearly opaque even when the
    // luster lets light through.
    SvgPaint paint = SvgPaint::Fill(fill, std::max(style_.opacity, 0.92f));
    paint.stroke = base.Darker(0.5f).Hex();
    paint.strokeWidth = 0.9f;
    paint.strokeOpacity = 0.6f;
    svg_.Circle(c, r, paint);
    // The empty point list marks the facet as round, and the fixed light of 0.8 is above every
    // light limit in the overlay and feature methods.
    const Facet facet{{}, c, r, 0.8f, base};
    DrawOverlays(facet);
    // The normal is only a filler: DrawStriations is the one reader and it returns early for round
    // facets.
    DrawFeatures(facet, {0, 0, 1});
    sparkleSpots_.push_back(c + Vector2{-0.4f * r, -0.45f * r});
}

// Works in passes over all branches: shadows, rims, strokes, then shine. Finishing one branch at a
// time would lay its shadow and rim over strokes already drawn.
void CrystalPainter::DrawBranches() {
    if (model_.branches.empty()) return;
    const RgbColor main = ColorAt(0);
    const auto widthOf = [&](const CrystalModel::Branch& b) {
        return std::max(b.width * scale_, 0.8f);
    };
    const auto points = [&](const CrystalModel::Branch& b, Vector2 shift) {
        std::vector<Vector2> out;
        for (const Vector2& p : b.points)
            out.push_back(Screen2D(p) + shift);
        return out;
    };
    for (const auto& b : model_.branches) {
        SvgPaint shadow = SvgPaint::Stroke(main.Darker(0.6f), widthOf(b), 0.35f);
        svg_.Polyline(points(b, {1.2f, 1.5f}), shadow);
    }
    // Pale strokes would vanish on a pale cell: they keep a dark rim, as pale crystals do.
    if (main.Luminance() > 0.6f)
        for (const auto& b : model_.branches)
            svg_.Polyline(points(b, {}),
                          SvgPaint::Stroke(main.Darker(0.45f), widthOf(b) + 1.2f, 0.8f));
    for (const auto& b : model_.branches) {
        // Outer twigs lean towards the second colour; with a single colour the index wraps and
        // they keep the main one.
        const RgbColor c = b.depth >= 3 ? main.Mix(ColorAt(1), 0.3f) : main;
        svg_.Polyline(points(b, {}), SvgPaint::Stroke(Shade(c, {0, 0, 1}), widthOf(b)));
        // Every branch must have at least one point.
        const Vector2 tip = Screen2D(b.points.back());
        // The bead is 1.7 times as wide as the stroke, so that twigs end in a small knob.
        svg_.Circle(tip, widthOf(b) * 0.85f, SvgPaint::Fill(Shade(c, {0, 0, 1})));
        if (b.depth == 3) sparkleSpots_.push_back(tip);
    }
    // An earthy luster gets no shine at all. Otherwise a style strength of 0.4, for instance,
    // gives an opacity of 0.25 + 0.2 = 0.45.
    const float shine = style_.name == "earthy" ? 0 : 0.25f + 0.5f * style_.strength;
    if (shine > 0)
        for (const auto& b : model_.branches)
            svg_.Polyline(points(b, {-0.3f, -0.4f}),
                          SvgPaint::Stroke(main.Lighter(0.6f), widthOf(b) * 0.35f, shine));
}

// Layers are painted in the order the style lists them, each over the one before. Most of them
// depend on the facet's light, so faces turned away stay plain.
void CrystalPainter::DrawOverlays(const Facet& facet) {
    for (Overlay overlay : style_.overlays) {
        switch (overlay) {
        case Overlay::Streak:
            if (facet.light > 0.4f) {
                DrawStreak(facet, style_.strength * facet.light, style_.bandWidth);
                // A second, fainter and narrower band. DrawStreak picks a fresh place on each
                // call, so it seldom falls on the first.
                if (style_.name == "metallic")
                    DrawStreak(facet, 0.4f * facet.light, style_.bandWidth * 0.6f);
            }
            break;
        case Overlay::Glow: {
            const RgbColor tint = style_.name == "resinous"
                                      ? facet.color.Lighter(0.6f).Mix({1, 0.92f, 0.6f}, 0.3f)
                                      : kWhite;
            if (facet.light > 0.3f) DrawGlow(facet, tint, style_.strength * facet.light);
            break;
        }
        case Overlay::Sheen: DrawSheen(facet); break;
        case Overlay::Silk: DrawSilk(facet); break;
        case Overlay::Speckle: DrawSpeckles(facet); break;
        case Overlay::Sparkle: break; // laid over everything at the end
        }
    }
}

void CrystalPainter::DrawStreak(const Facet& facet, float strength, float width) {
    if (facet.points.empty()) {
        // On a rounded surface the streak is the window's small bright reflection.
        const Vector2 at = facet.centre + Vector2{-0.38f, -0.42f} * facet.radius;
        const float r = facet.radius * (0.18f + width);
        const std::string spot = svg_.RadialGradient(
            at, r, {{0, kWhite, std::min(1.0f, strength * 1.1f)}, {1, kWhite, 0}});
        svg_.Ellipse(at, r, r * 0.75f, -35, SvgPaint::Fill(spot));
        return;
    }
    // The gradient runs along streak_, so the bright band itself lies at right angles to it.
    const auto [from, to] = Span(facet, streak_);
    const float at = random_.Range(0.28f, 0.72f);
    // The band fades in over `width` but out over only 0.6 of it, which gives one sharper edge: at
    // 0.5 with width 0.1 it reaches from 0.4 to 0.56. The limits keep the stops between 0 and 1
    // and in order.
    const float a = std::max(0.0f, at - width), b = std::min(1.0f, at + width * 0.6f);
    const std::string band = svg_.LinearGradient(from, to,
                                                 {{0, kWhite, 0},
                                                  {a, kWhite, 0},
                                                  {at, kWhite, std::min(strength, 1.0f)},
                                                  {b, kWhite, 0},
                                                  {1, kWhite, 0}});
    FillFacet(facet, band);
}

// Centred towards the upper left, where the light comes from. The facet's own shape is filled, so
// the glow can't spill over its edge.
void CrystalPainter::DrawGlow(const Facet& facet, RgbColor tint, float strength) {
    const Vector2 at = facet.centre + Vector2{-0.3f, -0.35f} * facet.radius;
    const std::string glow = svg_.RadialGradient(
        at, facet.radius * 0.9f, {{0, tint, std::min(strength, 1.0f)}, {1, tint, 0}});
    FillFacet(facet, glow);
}

void CrystalPainter::DrawSheen(const Facet& facet) {
    // Thin layers split the light: faint bands of rose, sky and gold drift across the face.
    const Vector2 across{-streak_.y, streak_.x};
    const auto [from, to] = Span(facet, across);
    // Small enough to keep the stops in order: the first moved one is at least 0.13 and the last
    // at most 0.77, still short of the fixed stop at 0.9.
    const float shift = random_.Range(-0.12f, 0.12f);
    const float a = style_.strength;
    const std::string bands = svg_.LinearGradient(from, to,
                                                  {{0, {1, 0.75f, 0.85f}, 0},
                                                   {0.25f + shift, {1, 0.72f, 0.86f}, a},
                                                   {0.45f + shift, kWhite, 0.05f},
                                                   {0.65f + shift, {0.7f, 0.9f, 1}, a},
                                                   {0.9f, {1, 0.92f, 0.65f}, a * 0.6f},
                                                   {1, {1, 0.92f, 0.65f}, 0}});
    FillFacet(facet, bands);
    if (facet.light > 0.3f) DrawGlow(facet, kWhite, 0.22f * facet.light);
}

void CrystalPainter::DrawSilk(const Facet& facet) {
    // The gradient runs across the grain, which makes the stripes run along it.
    const Vector2 across{-grain_.y, grain_.x};
    const auto [from, to] = Span(facet, across);
    const float span = Length2(to - from);
    // About one stripe for every three units: a span of 30 gives 10. The limits keep small faces
    // silky and large ones from piling up stops.
    const int stripes = std::clamp(static_cast<int>(span / 3), 3, 18);
    std::vector<SvgStop> stops{{0, kWhite, 0}};
    const float a = style_.strength * (0.5f + 0.5f * facet.light);
    for (int k = 0; k < stripes; ++k) {
        const float s = static_cast<float>(k) / stripes, step = 1.0f / stripes;
        const float lift = random_.Range(0.6f, 1.0f);
        // Each stripe is a thin peak in the middle of its own step, clear on both sides. With four
        // stripes the second has its peak at 0.375 and fades out at 0.3375 and 0.4125, so
        // neighbours never overlap and the stops stay ascending.
        stops.push_back({s + step * 0.35f, kWhite, 0});
        stops.push_back({s + step * 0.5f, kWhite, a * lift});
        stops.push_back({s + step * 0.65f, kWhite, 0});
    }
    stops.push_back({1, kWhite, 0});
    FillFacet(facet, svg_.LinearGradient(from, to, stops));
}

void CrystalPainter::DrawSpeckles(const Facet& facet) {
    float area = kPi * facet.radius * facet.radius;
    if (!facet.points.empty()) {
        area = 0;
        // Adds up the triangles fanned out from the first corner, which is the full area for a
        // convex face.
        for (size_t i = 1; i + 1 < facet.points.size(); ++i) {
            const Vector2 u = facet.points[i] - facet.points[0],
                          v = facet.points[i + 1] - facet.points[0];
            area += std::abs(u.x * v.y - u.y * v.x) / 2;
        }
    }
    // One speck per 70 square units, at most 10: an area of 350 gives 5, and faces under 70 stay
    // bare.
    const int count = std::min(10, static_cast<int>(area / 70));
    for (int i = 0; i < count; ++i) {
        const Vector2 at = PointIn(facet);
        const bool dark = random_.Next() < 0.6f;
        svg_.Circle(at, random_.Range(0.5f, 1.3f),
                    SvgPaint::Fill(dark ? facet.color.Darker(0.35f) : facet.color.Lighter(0.25f),
                                   dark ? 0.55f : 0.45f));
    }
}

void CrystalPainter::DrawSparkles() {
    if (std::find(style_.overlays.begin(), style_.overlays.end(), Overlay::Sparkle) ==
        style_.overlays.end())
        return;
    // Two to four stars, but no more than there are spots. With no spots the loop doesn't run, so
    // an empty list is never drawn from.
    const int count = std::min<int>(static_cast<int>(sparkleSpots_.size()), 2 + random_.Below(3));
    for (int i = 0; i < count; ++i) {
        // Spots are picked with replacement, so two stars may share one.
        const Vector2 at = sparkleSpots_[random_.Below(static_cast<int>(sparkleSpots_.size()))];
        const float r = random_.Range(4.5f, 8.0f);
        const std::string glow =
            svg_.RadialGradient(at, r * 0.8f, {{0, kWhite, 0.7f}, {1, kWhite, 0}});
        svg_.Circle(at, r * 0.8f, SvgPaint::Fill(glow));
        std::vector<Vector2> star;
        for (int k = 0; k < 8; ++k) {
            const float a = k * kPi / 4;
            // Long and short corners take turns, which makes a four-pointed star out of eight
            // points.
            const float d = k % 2 ? r * 0.18f : r;
            star.push_back(at + Vector2{std::cos(a), std::sin(a)} * d);
        }
        svg_.Polygon(star, SvgPaint::Fill(kWhite, 0.95f));
    }
}

// A polygon must have at least three corners. With five, t is 1 to 3 and the triangle is made of
// corners 0, t and t + 1. Triangles are equally likely whatever their size.
Vector2 CrystalPainter::PointIn(const Facet& facet) {
    if (facet.points.empty()) {
        const float a = random_.Range(0, 2 * kPi);
        // The square root spreads the points evenly over the disc; without it they would crowd
        // round the centre. The factor keeps them off the rim.
        const float d = std::sqrt(random_.Next()) * 0.85f;
        return facet.centre + Vector2{std::cos(a), std::sin(a)} * (d * facet.radius);
    }
    // A random point of a random triangle of the (convex) face.
    const int t = 1 + random_.Below(static_cast<int>(facet.points.size()) - 2);
    float u = random_.Next();
    float v = random_.Next();
    // Folds the far half of the parallelogram back into the triangle: u = 0.8, v = 0.6 becomes 0.2
    // and 0.4.
    if (u + v > 1) u = 1 - u, v = 1 - v;
    return facet.points[0] + (facet.points[t] - facet.points[0]) * u +
           (facet.points[t + 1] - facet.points[0]) * v;
}

void CrystalPainter::DrawFeatures(const Facet& facet, Vector3 modelNormal) {
    for (Feature feature : features_) {
        switch (feature) {
        case Feature::Striated: DrawStriations(facet, modelNormal); break;
        case Feature::PlayOfColour: DrawPlayOfColour(facet); break;
        case Feature::Schiller: {
            // Thin layers inside flash the second and third colours where the light falls.
            if (facet.light < 0.35f) break;
            const RgbColor a = ColorAt(1), b = ColorAt(2);
            DrawFlash(facet, feature, streak_,
                      {{0, a, 0}, {0.3f, a, 0.9f}, {0.62f, b, 0.8f}, {1, b, 0.1f}});
            break;
        }
        case Feature::Chatoyant: {
            // Parallel fibres inside gather the light into one sharp band across the stone.
            const Vector2 across{-grain_.y, grain_.x};
            // The bright stops cover 0.4 to 0.6 of a 110-unit sweep, so the band is 22 units wide
            // and passes through the middle of the canvas.
            DrawFlash(facet, feature, across,
                      {{0, kWhite, 0},
                       {0.4f, kWhite, 0},
                       {0.5f, kWhite, 0.85f},
                       {0.6f, kWhite, 0},
                       {1, kWhite, 0}});
            break;
        }
        case Feature::Tarnish:
            DrawFlash(facet, feature, {streak_.y, -streak_.x},
                      {{0, RgbColor::FromHex(0xc040b8), 0.55f},
                       {0.35f, RgbColor::FromHex(0x3a62e0), 0.55f},
                       {0.7f, RgbColor::FromHex(0xe8c040), 0.5f},
                       {1, RgbColor::FromHex(0x38b890), 0.45f}});
            break;
        case Feature::Hopper: DrawHopper(facet); break;
        case Feature::Conchoidal: DrawConchoidal(facet); break;
        case Feature::Veined: DrawVeins(facet); break;
        case Feature::Flecked: DrawFlecks(facet); break;
        }
    }
}

// One gradient per feature is laid over the whole canvas and shared by all facets, so its colours
// run on from face to face instead of starting anew on each. The first call fixes direction and
// stops; those passed by later calls are not read.
void CrystalPainter::DrawFlash(const Facet& facet, Feature feature, Vector2 direction,
                               const std::vector<SvgStop>& stops) {
    auto found = flashes_.find(feature);
    if (found == flashes_.end()) {
        const Vector2 middle{kSize / 2, kSize / 2};
        const float reach = kSize / 2 - kMargin;
        found = flashes_
                    .emplace(feature, svg_.LinearGradient(middle - direction * reach,
                                                          middle + direction * reach, stops))
                    .first;
    }
    FillFacet(facet, found->second);
}

void CrystalPainter::DrawHopper(const Facet& facet) {
    // Edges grow faster than face centres: each face sinks in steps towards its middle.
    if (facet.points.size() < 3 || facet.radius < 6) return;
    // Each step is the outline shrunk towards the centre. They are drawn on top of each other, so
    // the middle, covered three times, is darkest.
    for (float scale : {0.72f, 0.48f, 0.26f}) {
        std::vector<Vector2> step;
        for (const Vector2& p : facet.points)
            step.push_back(facet.centre + (p - facet.centre) * scale);
        SvgPaint paint = SvgPaint::Fill(facet.color.Darker(0.5f), 0.1f);
        paint.stroke = facet.color.Darker(0.35f).Hex();
        paint.strokeWidth = 0.6f;
        paint.strokeOpacity = 0.7f;
        svg_.Polygon(step, paint);
    }
}

void CrystalPainter::DrawConchoidal(const Facet& facet) {
    // A shell-like break: curved ribs spreading from the point where the blow fell.
    if (facet.points.size() < 3 || facet.radius < 8 || facet.light < 0.3f) return;
    // Drawn only after the early return, so small, dim or round facets take nothing from the
    // random stream.
    const Vector2 origin = facet.points[random_.Below(static_cast<int>(facet.points.size()))];
    const Vector2 inward = facet.centre - origin;
    const float start = std::atan2(inward.y, inward.x);
    const RgbColor rib = facet.color.Darker(0.3f);
    const RgbColor shine = facet.color.Lighter(0.45f);
    // Ribs at 0.35, 0.65, 0.95, 1.25 and 1.55 times the radius. They go beyond 1 because the
    // origin is a corner and the far side of the face may lie further away than its radius.
    for (float reach = facet.radius * 0.35f; reach < facet.radius * 1.6f;
         reach += facet.radius * 0.3f) {
        std::vector<Vector2> arc;
        // 21 points fan out 1.3 radians to either side of the line to the centre; those outside
        // the face are dropped.
        for (int k = -10; k <= 10; ++k) {
            const float a = start + k * 0.13f;
            const Vector2 p = origin + Vector2{std::cos(a), std::sin(a)} * reach;
            if (Inside(facet.points, facet.centre, p, 0.6f)) arc.push_back(p);
        }
        // The rib's points on this face run on from each other, the face being convex.
        if (arc.size() < 2) continue;
        svg_.Polyline(arc, SvgPaint::Stroke(rib, 0.7f, 0.55f));
        // The same rib moved slightly to the upper left in a light colour makes the edge look
        // raised.
        for (Vector2& p : arc)
            p = p + Vector2{-0.5f, -0.6f};
        svg_.Polyline(arc, SvgPaint::Stroke(shine, 0.5f, 0.5f));
    }
}

void CrystalPainter::DrawStriations(const Facet& facet, Vector3 normal) {
    if (facet.points.size() < 3) return;
    Vector3 axis = model_.grainAxis;
    if (model_.cubicStriations) {
        // Pyrite's cube: the grooves on each face turn a right angle from its neighbours'.
        const float ax = std::abs(normal.x), ay = std::abs(normal.y), az = std::abs(normal.z);
        // Faces along x are grooved along y, those along y along z, and those along z along x, so
        // no two neighbouring faces share a direction.
        axis = ax >= ay && ax >= az ? Vector3{0, 1, 0}
               : ay >= az           ? Vector3{0, 0, 1}
                                    : Vector3{1, 0, 0};
    }
    // The part of the axis that lies in the plane of the face.
    Vector3 along = axis - normal * Dot(axis, normal);
    // The cross product of normal and axis also lies in the face, at right angles to the direction
    // above. Cubic grooves have had their direction chosen already.
    if (model_.striationsAcross && !model_.cubicStriations)
        along = {normal.y * axis.z - normal.z * axis.y, normal.z * axis.x - normal.x * axis.z,
                 normal.x * axis.y - normal.y * axis.x};
    // For unit vectors this length is the sine of the angle between axis and normal, so 0.3 leaves
    // out faces within about 17 degrees of square to the axis.
    if (std::sqrt(Dot(along, along)) < 0.3f) return; // an end face
    const Vector3 seen = View(along);
    Vector2 direction{seen.x, -seen.y};
    const float length = Length2(direction);
    // The grooves point almost at the viewer and have no clear direction on the canvas.
    if (length < 0.2f) return;
    direction = direction / length;
    const Vector2 across{-direction.y, direction.x};
    float lo = 1e9f, hi = -1e9f;
    for (const Vector2& p : facet.points) {
        const float t = Dot2(p - facet.centre, across);
        lo = std::min(lo, t), hi = std::max(hi, t);
    }
    const RgbColor groove = facet.color.Darker(0.4f);
    for (float offset = lo + 1.2f; offset < hi - 0.8f;) {
        // Chord needs the unit direction from above; it cuts the groove to the face and keeps it
        // 0.7 short of the edges.
        const auto chord =
            Chord(facet.points, facet.centre, facet.centre + across * offset, direction, 0.7f);
        if (chord)
            svg_.Polyline({chord->first, chord->second}, SvgPaint::Stroke(groove, 0.5f, 0.5f));
        // Outside the check on purpose of the loop: a groove that misses the face must still move
        // the offset on, or the loop would not end.
        offset += random_.Range(1.7f, 3.0f);
    }
}

void CrystalPainter::DrawPlayOfColour(const Facet& facet) {
    // Ordered silica spheres split the light into patches of pure spectral colour.
    static const unsigned kFire[] = {0x35d07f, 0x3a9dff, 0xff5a3c, 0xffd23a, 0xa15cff, 0x2ee0d0};
    // A few broad patches read as fire; many small ones as confetti.
    const float area = facet.radius * facet.radius;
    // Rounds the count up or down by chance. A radius of 10 gives 100 / 40 = 2.5, so two or three
    // patches, and facets too small for a whole one still get one now and then.
    const float chance = random_.Next();
    const int count = std::min(6, static_cast<int>(area / 40 + chance));
    for (int i = 0; i < count; ++i) {
        const Vector2 at = PointIn(facet);
        const float r = std::clamp(facet.radius * random_.Range(0.3f, 0.5f), 2.0f, 7.0f);
        const RgbColor fire = RgbColor::FromHex(kFire[random_.Below(6)]);
        const float turn = random_.Range(0, kPi);
        std::vector<Vector2> patch;
        for (int k = 0; k < 5; ++k) {
            const float a = turn + k * 2 * kPi / 5;
            const Vector2 towards{std::cos(a), std::sin(a)};
            float reach = r * random_.Range(0.6f, 1.0f);
            // Kept inside the face, which is convex, or inside the sphere's outline.
            if (facet.points.empty()) {
                reach = std::min(reach, facet.radius * 0.95f - Length2(at - facet.centre));
            } else {
                // chord->second is where the ray from `at` leaves the face, so the product is the
                // room left that way. Without a chord the corner falls back onto `at`.
                const auto chord = Chord(facet.points, facet.centre, at, towards, 0.5f);
                reach = chord ? std::min(reach, Dot2(chord->second - at, towards)) : 0;
            }
            // A point very close to an edge can lie beyond the inset and give a negative reach,
            // which would turn the corner to the opposite side.
            patch.push_back(at + towards * std::max(reach, 0.0f));
        }
        svg_.Polygon(patch, SvgPaint::Fill(fire, 0.75f));
    }
}

void CrystalPainter::DrawVeins(const Facet& facet) {
    // A few cracks filled with another mineral wander right across the stone, face to face.
    if (veins_.empty()) {
        // Laid out once for the whole canvas, when the first facet asks, and then cut to each
        // facet. That is what lets a crack continue from one face to the next.
        for (int v = 0; v < 3; ++v) {
            float y = random_.Range(30, 98);
            float heading = random_.Range(-0.5f, 0.5f);
            std::vector<Vector2> vein;
            for (float x = 4; x < kSize - 4; x += 4) {
                vein.push_back({x, y});
                heading += random_.Range(-0.35f, 0.35f);
                // Limits the slope, so that a vein climbs or falls at most 3.6 units per step of 4
                // and keeps running across.
                heading = std::clamp(heading, -0.9f, 0.9f);
                y += 4 * heading;
            }
            veins_.push_back(std::move(vein));
        }
    }
    const SvgPaint ink = SvgPaint::Stroke(ColorAt(1), 1.0f, 0.85f);
    for (const auto& vein : veins_) {
        // Collects neighbouring points inside the facet and draws them when the vein leaves it or
        // ends. A single point makes no line and is dropped.
        std::vector<Vector2> run;
        for (const Vector2& p : vein) {
            const bool inside = facet.points.empty()
                                    ? Length2(p - facet.centre) < facet.radius * 0.92f
                                    : Inside(facet.points, facet.centre, p, 0.4f);
            if (inside) run.push_back(p);
            // The last point is recognised by its address, so p has to stay a reference into the
            // vein.
            if ((!inside || &p == &vein.back()) && run.size() > 1) svg_.Polyline(run, ink);
            if (!inside) run.clear();
        }
    }
}

void CrystalPainter::DrawFlecks(const Facet& facet) {
    // Grains of another mineral scattered through the stone, as pyrite flecks lapis.
    const float area = facet.radius * facet.radius;
    const float chance = random_.Next();
    // Rounded by chance as in DrawPlayOfColour: 110 / 25 = 4.4 gives five flecks in about four
    // cases out of ten, otherwise four.
    const int count = std::min(8, static_cast<int>(area / 25 + chance));
    const RgbColor fleck = ColorAt(2);
    for (int i = 0; i < count; ++i) {
        const Vector2 at = PointIn(facet);
        const float r = random_.Range(0.6f, 1.3f);
        svg_.Circle(at, r, SvgPaint::Fill(fleck.Lighter(0.2f), 0.95f));
    }
}

// Meant for one call per painter: the canvas and the sparkle spots only ever grow and are not
// reset here.
std::string CrystalPainter::Paint() {
    // Has to come first, as everything below uses the scale, centre and grain it sets.
    Fit();
    DrawGroundShadow();

    // Painter's order: the farthest solid first. The solids are convex, so within one only
    // the faces turned to the camera are drawn and none of them overlap.
    std::vector<const CrystalModel::Solid*> solids;
    for (const auto& s : model_.solids)
        solids.push_back(&s);
    // Depth is that of each solid's centre. The sort is stable, so solids at equal depth keep the
    // order in which the model lists them.
    std::stable_sort(solids.begin(), solids.end(), [&](const auto* a, const auto* b) {
        return View(a->shape.Centre()).z < View(b->shape.Centre()).z;
    });
    for (const auto* solid : solids)
        DrawSolid(*solid);

    std::vector<const CrystalModel::Sphere*> spheres;
    for (const auto& s : model_.spheres)
        spheres.push_back(&s);
    // Spheres are sorted among themselves only and always land on top of the solids.
    std::stable_sort(spheres.begin(), spheres.end(), [&](const auto* a, const auto* b) {
        return View(a->centre).z < View(b->centre).z;
    });
    for (const auto* sphere : spheres)
        DrawSphere(*sphere);

    DrawBranches();
    // Comes last, so that no later shape covers the stars and all the spots have been collected.
    DrawSparkles();
    return svg_.Finish();
}

} // namespace content
