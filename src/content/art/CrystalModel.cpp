#include "content/art/CrystalModel.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace content {

namespace {

using engine::Vector3;
using Points = std::vector<Vector3>;

constexpr float kPi = 3.14159265f;
float Radians(float degrees) { return degrees * kPi / 180; }

struct Matrix {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

    friend Matrix operator*(const Matrix& a, const Matrix& b) {
        Matrix out;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                out.m[r][c] = a.m[r][0] * b.m[0][c] + a.m[r][1] * b.m[1][c] + a.m[r][2] * b.m[2][c];
        return out;
    }
    Vector3 Apply(Vector3 v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
                m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
};

Matrix RotateY(float degrees) {
    const float c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
    return {{{c, 0, s}, {0, 1, 0}, {-s, 0, c}}};
}
Matrix RotateZ(float degrees) {
    const float c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
    return {{{c, -s, 0}, {s, c, 0}, {0, 0, 1}}};
}
Matrix RotateX(float degrees) {
    const float c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
    return {{{1, 0, 0}, {0, c, -s}, {0, s, c}}};
}
// Leans the +y axis by `tilt` degrees, towards the azimuth `azimuth` round the vertical.
Matrix Lean(float tilt, float azimuth) { return RotateY(azimuth) * RotateZ(tilt); }

float Length(Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// Turns `from` onto `to` (both non-zero), by Rodrigues' formula.
Matrix Align(Vector3 from, Vector3 to) {
    from = from * (1 / Length(from));
    to = to * (1 / Length(to));
    const Vector3 axis{from.y * to.z - from.z * to.y, from.z * to.x - from.x * to.z,
                       from.x * to.y - from.y * to.x};
    const float s = Length(axis), c = from.x * to.x + from.y * to.y + from.z * to.z;
    if (s < 1e-6f) return c > 0 ? Matrix{} : RotateX(180);
    const Vector3 k = axis * (1 / s);
    const float t = 1 - c;
    return {{{c + k.x * k.x * t, k.x * k.y * t - k.z * s, k.x * k.z * t + k.y * s},
             {k.y * k.x * t + k.z * s, c + k.y * k.y * t, k.y * k.z * t - k.x * s},
             {k.z * k.x * t - k.y * s, k.z * k.y * t + k.x * s, c + k.z * k.z * t}}};
}

Polyhedron Solid(const Points& points, const Matrix& m = {}, Vector3 offset = {}) {
    return Polyhedron::Hull(points).Transformed(m.m, offset);
}

// A prism round the y axis from y0 to y1, closed by pyramids of the given heights (0 for a
// flat end). `radii` stretch the ring in x and z.
Points Prism(int sides, float rx, float rz, float y0, float y1, float apexTop = 0,
             float apexBottom = 0, float startDegrees = 0) {
    Points points;
    for (int k = 0; k < sides; ++k) {
        const float a = Radians(startDegrees + 360.0f * k / sides);
        points.push_back({rx * std::cos(a), y0, rz * std::sin(a)});
        points.push_back({rx * std::cos(a), y1, rz * std::sin(a)});
    }
    if (apexTop > 0) points.push_back({0, y1 + apexTop, 0});
    if (apexBottom > 0) points.push_back({0, y0 - apexBottom, 0});
    return points;
}

// Cuts every corner of a solid whose edges all have one length, `amount` of the way along
// each edge: the small faces real crystals show where their forms meet.
Points Truncate(const Points& corners, float amount) {
    if (amount <= 0) return corners;
    float edge = 1e9f;
    for (size_t i = 0; i < corners.size(); ++i)
        for (size_t j = i + 1; j < corners.size(); ++j)
            edge = std::min(edge, Length(corners[i] - corners[j]));
    Points out;
    for (size_t i = 0; i < corners.size(); ++i)
        for (size_t j = 0; j < corners.size(); ++j)
            if (i != j && Length(corners[i] - corners[j]) < edge * 1.01f)
                out.push_back(corners[i] + (corners[j] - corners[i]) * amount);
    return out;
}

Points CubeCorners() {
    Points points;
    for (int i = 0; i < 8; ++i)
        points.push_back({i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f});
    return points;
}

// Evenly spread directions on a sphere.
Points SpherePoints(int count) {
    Points points;
    const float golden = kPi * (3 - std::sqrt(5.0f));
    for (int i = 0; i < count; ++i) {
        const float y = 1 - 2 * (i + 0.5f) / count;
        const float r = std::sqrt(1 - y * y);
        points.push_back({r * std::cos(golden * i), y, r * std::sin(golden * i)});
    }
    return points;
}

// Mostly the main colour, now and then one of the others: aggregates stay recognisably the
// mineral's own colour.
int Minority(DetailRandom& random) {
    const float roll = random.Next();
    return roll < 0.6f ? 0 : roll < 0.85f ? 1 : 2;
}

void Cubic(CrystalModel& model, DetailRandom& random) {
    const float cut = random.Next() < 0.5f ? 0 : random.Range(0.06f, 0.14f);
    model.solids.push_back({Solid(Truncate(CubeCorners(), cut)), 0, true});
    model.cubicStriations = true;
}

void Pyritohedral(CrystalModel& model, DetailRandom& random) {
    // Twelve five-sided faces: the cube corners and, on each face, a ridge across it.
    Points points = CubeCorners();
    const float h = random.Range(0.45f, 0.6f);
    for (float a : {-1.0f, 1.0f})
        for (float b : {-1.0f, 1.0f}) {
            points.push_back({0, a * (1 + h), b * (1 - h * h)});
            points.push_back({a * (1 + h), b * (1 - h * h), 0});
            points.push_back({b * (1 - h * h), 0, a * (1 + h)});
        }
    model.solids.push_back({Solid(points, RotateY(random.Range(-8, 8))), 0, true});
    model.cubicStriations = true;
}

void Octahedral(CrystalModel& model, DetailRandom& random) {
    const Points corners = {{1.2f, 0, 0},  {-1.2f, 0, 0}, {0, 1.2f, 0},
                            {0, -1.2f, 0}, {0, 0, 1.2f},  {0, 0, -1.2f}};
    const float cut = random.Next() < 0.5f ? 0 : random.Range(0.08f, 0.16f);
    model.solids.push_back(
        {Solid(Truncate(corners, cut), RotateY(random.Range(-10, 10))), 0, true});
}

void Dodecahedral(CrystalModel& model, DetailRandom& random) {
    Points points = CubeCorners();
    for (float s : {-2.0f, 2.0f}) {
        points.push_back({s, 0, 0});
        points.push_back({0, s, 0});
        points.push_back({0, 0, s});
    }
    const float tilt = random.Range(-8, 8);
    model.solids.push_back({Solid(points, RotateZ(tilt) * RotateX(8)), 0, true});
}

void Tetrahedral(CrystalModel& model, DetailRandom& random) {
    const Points corners = {{1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}};
    const float cut = random.Next() < 0.4f ? 0 : random.Range(0.08f, 0.15f);
    // Standing on a face, a corner up: the form reads at once.
    const Matrix stand = Align({-1, -1, -1}, {0, -1, 0});
    model.solids.push_back({Solid(Truncate(corners, cut), stand), 0, true});
    model.pitchDegrees = 16;
}

void HexagonalPrism(CrystalModel& model, DetailRandom& random) {
    const float h = random.Range(0.8f, 1.15f);
    Points points = Prism(6, 1, 1, -h, h);
    if (random.Next() < 0.5f) {
        const Points bevel = Prism(6, 0.8f, 0.8f, -h - 0.14f, h + 0.14f);
        points.insert(points.end(), bevel.begin(), bevel.end());
    }
    model.solids.push_back({Solid(points), 0, true});
    model.pitchDegrees = 24;
}

void Rhombohedral(CrystalModel& model, DetailRandom& random) {
    // A cube squashed along a body diagonal is a rhombohedron, every edge the same length.
    const float k = random.Range(-0.42f, -0.3f);
    const float d = 1 / std::sqrt(3.0f);
    Matrix squash;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            squash.m[r][c] = (r == c ? 1 : 0) + k * d * d;
    model.solids.push_back({Solid(CubeCorners(), RotateZ(random.Range(-10, 10)) *
                                                     Align({1, 1, 1}, {0.35f, 1, 0.5f}) * squash),
                            0, true});
}

void Scalenohedral(CrystalModel& model, DetailRandom& random) {
    Points points;
    for (int k = 0; k < 6; ++k) {
        const float a = Radians(60.0f * k);
        points.push_back({1.2f * std::cos(a), k % 2 ? 0.45f : -0.45f, 1.2f * std::sin(a)});
    }
    const float apex = random.Range(2.6f, 3.0f);
    points.push_back({0, apex, 0});
    points.push_back({0, -apex, 0});
    const float lean = random.Range(10, 18);
    model.solids.push_back({Solid(points, RotateZ(random.Next() < 0.5f ? lean : -lean)), 0, true});
    model.pitchDegrees = 14;
}

void Acicular(CrystalModel& model, DetailRandom& random) {
    const int count = 9 + random.Below(5);
    for (int i = 0; i < count; ++i) {
        const float length = random.Range(2.0f, 3.2f), r = random.Range(0.05f, 0.08f);
        const float tilt = -58 + 116.0f * (i + random.Range(0.1f, 0.9f)) / count;
        const float baseX = random.Range(-0.15f, 0.15f);
        const float baseZ = random.Range(-0.15f, 0.15f);
        const float turn = random.Range(-70, 70);
        model.solids.push_back(
            {Solid(Prism(6, r, r, 0, length, 0.2f), Lean(tilt, turn), {baseX, 0, baseZ}),
             i % 3 == 1 ? 1 : 0, false});
    }
    model.pitchDegrees = 14;
}

void Fibrous(CrystalModel& model, DetailRandom& random) {
    const int count = 13 + random.Below(5);
    const float lean = random.Range(-14, 14);
    for (int i = 0; i < count; ++i) {
        const float x = -1 + 2.0f * i / (count - 1) + random.Range(-0.04f, 0.04f);
        const float foot = random.Range(-1.6f, -1.35f);
        const float top = random.Range(1.2f, 1.65f);
        const float wobble = random.Range(-3, 3);
        const float z = random.Range(-0.25f, 0.25f);
        const Points fibre = Prism(4, 0.085f, 0.085f, foot, top, 0, 0, 45);
        model.solids.push_back(
            {Solid(fibre, RotateZ(lean + wobble), {x, 0, z}), i % 4 == 2 ? 1 : 0, false});
    }
    model.grainAxis = RotateZ(lean).Apply({0, 1, 0});
    model.pitchDegrees = 12;
}

void Bladed(CrystalModel& model, DetailRandom& random) {
    const int count = 3 + random.Below(3);
    for (int i = 0; i < count; ++i) {
        const float length = random.Range(2.5f, 3.3f), w = random.Range(0.22f, 0.3f);
        const Points blade = {{-w, 0, -0.045f},
                              {w, 0, -0.045f},
                              {-w, 0, 0.045f},
                              {w, 0, 0.045f},
                              {-w, length, -0.045f},
                              {w, length - 0.3f, -0.045f},
                              {-w, length, 0.045f},
                              {w, length - 0.3f, 0.045f},
                              {-w * 0.3f, length + 0.15f, 0}};
        const float tilt = -32 + 64.0f * (i + random.Range(0.2f, 0.8f)) / count;
        const float azimuth = random.Range(-25, 25);
        const float twist = random.Range(-40, 40);
        model.solids.push_back({Solid(blade, Lean(tilt, azimuth) * RotateY(twist)), i % 2, false});
    }
    model.pitchDegrees = 16;
}

void Platy(CrystalModel& model, DetailRandom& random) {
    const int count = 5 + random.Below(2);
    for (int i = 0; i < count; ++i) {
        const float r = 1.25f - 0.05f * i + random.Range(-0.05f, 0.05f);
        const float y = i * 0.15f;
        const float turn = random.Range(-8, 8);
        const float x = random.Range(-0.07f, 0.07f);
        const float z = random.Range(-0.07f, 0.07f);
        model.solids.push_back(
            {Solid(Prism(6, r, r * 0.92f, y, y + 0.13f), RotateY(turn), {x, 0, z}),
             i % 3 == 2 ? 1 : 0, false});
    }
    model.pitchDegrees = 36;
}

void Barrel(CrystalModel& model, DetailRandom& random) {
    // A steep six-sided dipyramid cut flat at both ends: corundum's barrel.
    const float h = random.Range(1.1f, 1.35f);
    Points points = Prism(6, 0.95f, 0.95f, -0.25f, 0.25f);
    const Points ends = Prism(6, 0.62f, 0.62f, -h, h);
    points.insert(points.end(), ends.begin(), ends.end());
    model.solids.push_back({Solid(points, RotateZ(random.Range(-8, 8))), 0, true});
    model.striationsAcross = true;
    model.pitchDegrees = 18;
}

void Granular(CrystalModel& model, DetailRandom& random) {
    const int count = 15 + random.Below(5);
    for (int i = 0; i < count; ++i) {
        const float x = random.Range(-1.0f, 1.0f), z = random.Range(-0.55f, 0.55f);
        const float mound = std::max(0.0f, 1 - (x / 1.15f) * (x / 1.15f) - z * z);
        const float r = random.Range(0.4f, 0.58f);
        Points grain = SpherePoints(7);
        for (auto& p : grain)
            p = p * (r * random.Range(0.75f, 1.15f));
        const float yaw = random.Range(0, 360);
        const float roll = random.Range(0, 360);
        const float lift = random.Range(-0.1f, 0.1f);
        const int colour = Minority(random);
        model.solids.push_back(
            {Solid(grain, RotateY(yaw) * RotateX(roll), {x, 1.2f * mound + lift, z}), colour,
             false});
    }
    model.pitchDegrees = 30;
}

void Massive(CrystalModel& model, DetailRandom& random) {
    // Few corners pulled in and out by different amounts: a lump with broad, broken faces.
    Points points = SpherePoints(14);
    for (auto& p : points) {
        const float r = random.Range(0.72f, 1.08f);
        p = {p.x * 1.45f * r, p.y * 0.95f * r, p.z * 1.1f * r};
    }
    model.solids.push_back({Solid(points, RotateY(random.Range(0, 360))), 0, true});
    model.pitchDegrees = 25;
}

void Botryoidal(CrystalModel& model, DetailRandom& random) {
    const int count = 9 + random.Below(4);
    for (int i = 0; i < count; ++i) {
        const float x = random.Range(-1.3f, 1.3f), z = random.Range(-0.6f, 0.6f);
        const float r = random.Range(0.42f, 0.72f);
        const float y = std::max(0.0f, 0.9f * (1 - (x / 1.6f) * (x / 1.6f))) - r * 0.3f;
        const float lift = random.Range(-0.1f, 0.1f);
        const int colour = random.Next() < 0.25f ? 1 : 0;
        model.spheres.push_back({{x, y + lift, z}, r, colour});
    }
    model.pitchDegrees = 28;
}

void Grow(CrystalModel& model, DetailRandom& random, engine::Vector2 start, float degrees,
          float length, float width, int depth) {
    CrystalModel::Branch branch{{start}, width, depth};
    engine::Vector2 at = start;
    float heading = degrees;
    constexpr int kSteps = 4;
    for (int s = 0; s < kSteps; ++s) {
        heading += random.Range(-7, 7);
        at = at + engine::Vector2{std::cos(Radians(heading)), std::sin(Radians(heading))} *
                      (length / kSteps);
        branch.points.push_back(at);
    }
    const std::vector<engine::Vector2> path = branch.points;
    model.branches.push_back(std::move(branch));
    if (depth >= 3) return;
    float side = random.Next() < 0.5f ? -1.0f : 1.0f;
    for (int k = 1; k < kSteps; ++k) {
        side = -side;
        const float fork = random.Range(32, 55);
        const float shrink = random.Range(0.45f, 0.6f);
        Grow(model, random, path[k], degrees + side * fork, length * shrink, width * 0.62f,
             depth + 1);
    }
}

void Dendritic(CrystalModel& model, DetailRandom& random) {
    const float lean = random.Range(-10, 10);
    for (float spread : {-30.0f, 0.0f, 30.0f}) {
        const float heading = 90 + lean + spread + random.Range(-6, 6);
        Grow(model, random, {spread * 0.004f, 0}, heading, spread == 0 ? 1.0f : 0.75f,
             spread == 0 ? 0.07f : 0.055f, spread == 0 ? 0 : 1);
    }
}

// --- Forms after the crystal system -------------------------------------------------------

using Ring = std::vector<engine::Vector2>; // (x, z) round the length of a crystal

Ring Polygon(int sides, float rx, float rz, float startDegrees) {
    Ring ring;
    for (int k = 0; k < sides; ++k) {
        const float a = Radians(startDegrees + 360.0f * k / sides);
        ring.push_back({rx * std::cos(a), rz * std::sin(a)});
    }
    return ring;
}

// The cross-section of a prism of this crystal system, about 2r across: hexagons for the
// hexagonal system, the rounded triangle of tourmaline for the trigonal one, squares for the
// tetragonal and cubic, lozenges for the orthorhombic, bevelled boxes for the monoclinic and
// skewed ones for the triclinic.
Ring Section(std::string_view system, float r) {
    if (system == "Trigonal") {
        Ring ring;
        for (int k = 0; k < 3; ++k)
            for (float d : {-38.0f, 0.0f, 38.0f}) {
                const float a = Radians(90 + 120.0f * k + d);
                const float reach = d == 0 ? r : r * 0.86f;
                ring.push_back({reach * std::cos(a), reach * std::sin(a)});
            }
        return ring;
    }
    if (system == "Tetragonal" || system == "Cubic") {
        Ring ring;
        for (int k = 0; k < 4; ++k)
            for (float d : {-14.0f, 14.0f}) {
                const float a = Radians(45 + 90.0f * k + d);
                ring.push_back({r * std::cos(a), r * std::sin(a)});
            }
        return ring;
    }
    if (system == "Orthorhombic") return Polygon(4, r * 1.2f, r * 0.62f, 0);
    if (system == "Monoclinic") return Polygon(8, r * 1.05f, r * 0.7f, 22.5f);
    if (system == "Triclinic")
        return {{r, 0.55f * r}, {-0.3f * r, 0.7f * r}, {-r, -0.5f * r}, {0.35f * r, -0.7f * r}};
    return Polygon(6, r, r, 0);
}

// Where a dipyramid's two halves meet: six-sided in the hexagonal and trigonal systems (whose
// dipyramids are hexagonal), else the system's own cross-section.
Ring Girdle(std::string_view system, float r) {
    if (system == "Trigonal" || system == "Hexagonal" || system.empty()) return Polygon(6, r, r, 0);
    return Section(system, r);
}

// A crystal of `length` along +y from its foot at the origin, ended as its system ends it:
// pyramids for the hexagonal, trigonal and tetragonal systems, a roof-like dome for the
// orthorhombic and a slanting face for the monoclinic and triclinic.
Points Crystal(std::string_view system, float r, float length, float tip) {
    const Ring ring = Section(system, r);
    Points points;
    for (const auto& p : ring)
        points.push_back({p.x, 0, p.y});
    const bool slanted = system == "Monoclinic" || system == "Triclinic";
    for (const auto& p : ring)
        points.push_back({p.x, length + (slanted ? -p.x * tip : 0), p.y});
    if (system == "Orthorhombic") {
        points.push_back({-0.45f * r, length + tip * r, 0});
        points.push_back({0.45f * r, length + tip * r, 0});
    } else if (!slanted && tip > 0) {
        points.push_back({0, length + tip * r, 0});
    }
    return points;
}

// A tablet whose outline follows its system: square for the tetragonal, hexagonal for the
// hexagonal and trigonal, a cut-cornered oblong for the orthorhombic, leaning for the rest.
void SquareTablets(CrystalModel& model, DetailRandom& random) {
    // Thin square tablets, as wulfenite grows them, a few set at angles to each other.
    const float sizes[3] = {1.3f, 0.9f, 0.7f};
    for (int i = 0; i < 3; ++i) {
        const float tilt =
            i == 0 ? random.Range(-10, 10) : random.Range(35, 60) * (i == 1 ? 1 : -1);
        const float turn = random.Range(-25, 25);
        Points plate;
        for (const auto& p : Polygon(4, sizes[i], sizes[i], 45))
            for (float t : {-0.07f, 0.07f})
                plate.push_back({p.x, t, p.y});
        const Vector3 at = i == 0 ? Vector3{0, 0, 0} : Vector3{i == 1 ? 0.8f : -0.75f, 0.3f, 0.3f};
        model.solids.push_back(
            {Solid(plate, RotateY(turn) * RotateZ(tilt), at), i == 2 ? 1 : 0, false});
    }
    model.pitchDegrees = 42;
}

void Tabular(CrystalModel& model, DetailRandom& random, std::string_view system) {
    const float w = random.Range(1.35f, 1.6f);
    const float d = random.Range(0.95f, 1.15f);
    const float chamfer = random.Range(0.25f, 0.4f);
    const float t = 0.2f;
    Ring outline;
    if (system == "Tetragonal") {
        SquareTablets(model, random);
        return;
    }
    if (system == "Cubic") {
        outline = Polygon(4, 1.75f, 1.75f, 45);
    } else if (system == "Hexagonal" || system == "Trigonal") {
        outline = Polygon(6, 1.5f, 1.4f, 0);
    } else {
        for (float sx : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f}) {
                outline.push_back({sx * (w - chamfer), sz * d});
                outline.push_back({sx * w, sz * (d - chamfer)});
            }
        const float shear = system == "Monoclinic" ? 0.45f : system == "Triclinic" ? 0.3f : 0;
        for (auto& p : outline)
            p.x += shear * p.y;
        if (system == "Triclinic")
            for (auto& p : outline)
                p.y += 0.25f * p.x;
    }
    Points points;
    for (const auto& p : outline)
        for (float y : {-t, t})
            points.push_back({p.x, y, p.y});
    // The bevel between the table and its edges.
    for (const auto& p : outline)
        for (float y : {-t - 0.12f, t + 0.12f})
            points.push_back({p.x * 0.86f, y, p.y * 0.84f});
    model.solids.push_back({Solid(points, RotateZ(random.Range(-6, 6))), 0, false});
    model.pitchDegrees = 38;
}

void Prismatic(CrystalModel& model, DetailRandom& random, std::string_view system) {
    const float start = random.Range(0, 60);
    const float smallTilt = random.Range(22, 32);
    const float smallTurn = random.Range(-20, 20);
    model.solids.push_back(
        {Solid(Crystal(system, 0.31f, 1.6f, 1.2f), Lean(smallTilt, smallTurn) * RotateY(start),
               {-0.62f, -1.65f, -0.75f}),
         1, false});
    const float apex = random.Range(0.9f, 1.35f);
    const float tilt = random.Range(-8, 4);
    const float turn = random.Range(-30, 30);
    model.solids.push_back({Solid(Crystal(system, 0.53f, 2.85f, apex),
                                  Lean(tilt, turn) * RotateY(start), {0, -1.75f, 0}),
                            0, true});
}

void Dipyramidal(CrystalModel& model, DetailRandom& random, std::string_view system) {
    // Squat and barrel-like, so it never passes for the slender scalenohedron; the girdle is
    // square in the tetragonal system and a lozenge in the orthorhombic and lower ones.
    const float band = random.Range(0.2f, 0.4f);
    Points points;
    for (const auto& p : Girdle(system, 1))
        for (float y : {-band, band})
            points.push_back({p.x, y, p.y});
    const float apex = random.Range(1.1f, 1.4f);
    points.push_back({0, apex + band, 0});
    points.push_back({0, -apex - band, 0});
    model.solids.push_back({Solid(points, RotateZ(random.Range(-6, 6))), 0, true});
    model.pitchDegrees = 16;
}

// The part of `solid` on the outer side of the plane n.p = offset.
Points Outside(const Polyhedron& solid, Vector3 n, float offset) {
    const auto side = [&](Vector3 p) { return n.x * p.x + n.y * p.y + n.z * p.z - offset; };
    Points points;
    for (const auto& v : solid.vertices)
        if (side(v) >= 0) points.push_back(v);
    for (const auto& face : solid.faces)
        for (size_t i = 0; i < face.size(); ++i) {
            const Vector3 a = solid.vertices[face[i]],
                          b = solid.vertices[face[(i + 1) % face.size()]];
            const float sa = side(a), sb = side(b);
            if ((sa < 0) != (sb < 0)) points.push_back(a + (b - a) * (sa / (sa - sb)));
        }
    return points;
}

// Two crystals grown through each other: the first whole, the second as the pieces that
// stick out of the first's faces, so that painting the pieces after it shows the twin.
void Interpenetrate(CrystalModel& model, const Polyhedron& first, const Polyhedron& second,
                    int secondColour) {
    model.solids.push_back({first, 0, true});
    for (int f = 0; f < static_cast<int>(first.faces.size()); ++f) {
        const Vector3 n = first.Normal(f);
        const Vector3 on = first.vertices[first.faces[f][0]];
        const Polyhedron piece =
            Polyhedron::Hull(Outside(second, n, n.x * on.x + n.y * on.y + n.z * on.z));
        if (!piece.Empty()) model.solids.push_back({piece, secondColour, false});
    }
}

// A lump of host rock whose top a druse or crust grows on; returns the height of its top at
// (x, z).
float HostRock(CrystalModel& model, DetailRandom& random, float width, float height) {
    Points points = SpherePoints(16);
    for (auto& p : points) {
        const float r = random.Range(0.85f, 1.05f);
        p = {p.x * width * r, p.y * height * r, p.z * width * 0.62f * r};
    }
    model.solids.push_back({Solid(points), CrystalModel::kMatrix, false});
    return height;
}

// --- Habits ---------------------------------------------------------------------------------

void TerminatedPrism(CrystalModel& model, DetailRandom& random, std::string_view) {
    // The six-sided point of quartz: a prism capped by a pyramid, with a smaller companion.
    const float lean = random.Range(-6, 6);
    const float length = random.Range(2.0f, 2.4f);
    model.solids.push_back(
        {Solid(Prism(6, 0.64f, 0.64f, -length / 2, length / 2, 0.9f, 0, 0), RotateZ(lean)), 0,
         true});
    const float side = random.Next() < 0.5f ? -1.0f : 1.0f;
    const float tilt = random.Range(24, 34);
    const float turn = random.Range(-20, 20);
    model.solids.push_back({Solid(Prism(6, 0.32f, 0.32f, 0, 1.2f, 0.45f, 0, 15),
                                  Lean(side * tilt, turn), {side * 0.15f, -length / 2, -0.35f}),
                            0, true});
    model.striationsAcross = true;
    model.pitchDegrees = 16;
}

void DoubleTerminated(CrystalModel& model, DetailRandom& random, std::string_view system) {
    // A prism grown free on all sides, so pointed at both ends, lying aslant.
    Points points;
    for (const auto& p : Girdle(system, 0.55f))
        for (float y : {-0.9f, 0.9f})
            points.push_back({p.x, y, p.y});
    points.push_back({0, 1.6f, 0});
    points.push_back({0, -1.6f, 0});
    const float lean = random.Range(50, 65);
    model.solids.push_back({Solid(points, RotateZ(lean) * RotateY(20)), 0, true});
    model.pitchDegrees = 22;
}

void LongPrismatic(CrystalModel& model, DetailRandom& random, std::string_view system) {
    const float length = random.Range(3.0f, 3.5f);
    const float lean = random.Range(12, 20);
    model.solids.push_back(
        {Solid(Crystal(system, 0.36f, length, 0.9f), RotateZ(random.Next() < 0.5f ? lean : -lean),
               {0, -length / 2, 0}),
         0, true});
    model.pitchDegrees = 14;
}

void ShortPrismatic(CrystalModel& model, DetailRandom& random, std::string_view system) {
    const float length = random.Range(1.2f, 1.45f);
    const float tilt = random.Range(-10, 10);
    model.solids.push_back(
        {Solid(Crystal(system, 0.72f, length, 0.55f), RotateZ(tilt), {0, -length / 2, 0}), 0,
         true});
    model.pitchDegrees = 26;
}

void Geode(CrystalModel& model, DetailRandom& random, std::string_view system) {
    // Half an egg of rock seen from its cut face, lined with a pale band and full of points.
    const Ring rim = Polygon(18, 1.55f, 1.25f, 0);
    Points rind, band;
    for (const auto& p : rim) {
        const float wobble = random.Range(0.94f, 1.04f);
        rind.push_back({p.x * wobble, p.y * wobble, -0.6f});
        rind.push_back({p.x * wobble, p.y * wobble, 0});
        band.push_back({p.x * 0.86f, p.y * 0.86f, 0.02f});
        band.push_back({p.x * 0.86f, p.y * 0.86f, 0.06f});
    }
    model.solids.push_back({Solid(rind), CrystalModel::kMatrix, false});
    model.solids.push_back({Solid(band), 1, false});
    const bool pointed = system == "Trigonal" || system == "Hexagonal";
    for (int ringIndex = 0; ringIndex < 3; ++ringIndex) {
        const int count = ringIndex == 0 ? 1 : 6 * ringIndex + 1;
        const float reach = 0.38f * ringIndex;
        for (int k = 0; k < count; ++k) {
            const float a = Radians(360.0f * k / count + random.Range(-10, 10) + 20 * ringIndex);
            const float x = reach * 1.3f * std::cos(a), y = reach * std::sin(a);
            const float size = random.Range(0.16f, 0.22f) * (1.1f - 0.12f * ringIndex);
            const float length = random.Range(0.3f, 0.55f);
            const Points point = pointed ? Prism(6, size, size, 0, length, size * 2.2f)
                                         : Crystal(system, size, length, 0.8f);
            const Matrix turn = Align({0, 1, 0}, {x * 0.9f, y * 0.9f, 1});
            model.solids.push_back({Solid(point, turn, {x, y, 0.05f}), Minority(random), true});
        }
    }
    model.yawDegrees = random.Range(-6, 6);
    model.pitchDegrees = 4;
}

void Cluster(CrystalModel& model, DetailRandom& random, std::string_view system, int count,
             float sizeLow, float sizeHigh, float lengthLow, float lengthHigh) {
    const float top = HostRock(model, random, 1.55f, 0.42f);
    for (int i = 0; i < count; ++i) {
        const float x = random.Range(-1.15f, 1.15f);
        const float z = random.Range(-0.55f, 0.55f);
        const float rise =
            std::sqrt(std::max(0.05f, 1 - (x / 1.5f) * (x / 1.5f) - (z / 0.9f) * (z / 0.9f)));
        const float size = random.Range(sizeLow, sizeHigh);
        const float length = random.Range(lengthLow, lengthHigh);
        const float turn = random.Range(0, 360);
        const Matrix stand = Align({0, 1, 0}, {x * 0.6f, 1, z * 0.6f}) * RotateY(turn);
        Points crystal;
        if (system == "Trigonal" && length < size * 2) {
            crystal = CubeCorners(); // tiny rhombs
            for (auto& p : crystal)
                p = {p.x * size, p.y * size * 0.7f + size * 0.7f, p.z * size};
        } else {
            crystal = Crystal(system, size, length, 1.1f);
        }
        model.solids.push_back(
            {Solid(crystal, stand, {x, top * rise - 0.08f, z}), Minority(random), true});
    }
    model.pitchDegrees = 30;
}

void Druse(CrystalModel& model, DetailRandom& random, std::string_view system) {
    Cluster(model, random, system, 15, 0.13f, 0.2f, 0.3f, 0.6f);
}

void Crust(CrystalModel& model, DetailRandom& random, std::string_view system) {
    Cluster(model, random, system, 30, 0.09f, 0.14f, 0.08f, 0.16f);
}

void Snowflake(CrystalModel& model, DetailRandom& random, std::string_view) {
    // Six arms alike, each with its side branches mirrored: the symmetry is what makes it ice.
    float forks[3], reach[3];
    for (int k = 0; k < 3; ++k) {
        forks[k] = 0.3f + 0.2f * k + random.Range(0, 0.1f);
        reach[k] = 0.36f - 0.09f * k + random.Range(-0.04f, 0.04f);
    }
    for (int arm = 0; arm < 6; ++arm) {
        const float a = Radians(90 + 60.0f * arm);
        const engine::Vector2 along{std::cos(a), std::sin(a)};
        model.branches.push_back({{{0, 0}, along * 1.0f}, 0.075f, 0});
        for (int k = 0; k < 3; ++k) {
            const engine::Vector2 at = along * forks[k];
            for (float side : {-1.0f, 1.0f}) {
                const float b = a + side * Radians(60);
                model.branches.push_back(
                    {{at, at + engine::Vector2{std::cos(b), std::sin(b)} * reach[k]}, 0.05f, 2});
            }
        }
    }
    // The small hexagonal plate at the heart.
    CrystalModel::Branch plate{{}, 0.045f, 1};
    for (int k = 0; k <= 6; ++k) {
        const float a = Radians(60.0f * k);
        plate.points.push_back({0.2f * std::cos(a), 0.2f * std::sin(a)});
    }
    model.branches.push_back(plate);
}

void PenetrationTwin(CrystalModel& model, DetailRandom& random, std::string_view system) {
    const float spin = random.Range(-10, 10);
    if (system == "Cubic") {
        // Two cubes turned about a body diagonal, corners poking through each other's faces.
        const Polyhedron first = Solid(CubeCorners(), RotateY(spin));
        const Polyhedron second =
            Solid(CubeCorners(), RotateY(spin) * Align({0, 1, 0}, {1, 1, 1}) * RotateY(60) *
                                     Align({1, 1, 1}, {0, 1, 0}));
        Interpenetrate(model, first, second, 0);
        return;
    }
    // Elsewhere two prisms crossing at sixty degrees.
    const Polyhedron first = Solid(Crystal(system, 0.45f, 3, 0.9f), RotateY(spin), {0, -1.5f, 0});
    const Polyhedron second =
        Solid(Crystal(system, 0.45f, 3, 0.9f), RotateY(spin) * RotateZ(60), {1.3f, -0.75f, 0});
    Interpenetrate(model, first, second, 1);
}

void CrossTwin(CrystalModel& model, DetailRandom& random, std::string_view system) {
    // The fairy cross: two prisms grown through each other at right angles.
    const float spin = random.Range(15, 30);
    const Polyhedron upright =
        Solid(Crystal(system, 0.42f, 3.0f, 0.5f), RotateY(spin), {0, -1.5f, 0});
    const Polyhedron across =
        Solid(Crystal(system, 0.42f, 3.0f, 0.5f), RotateY(spin) * RotateZ(90), {1.5f, 0, 0});
    Interpenetrate(model, upright, across, 0);
    model.pitchDegrees = 12;
}

void KneeTwin(CrystalModel& model, DetailRandom& random, std::string_view system) {
    // Two prisms meeting at an elbow, as rutile and cassiterite twin.
    const float open = random.Range(52, 62);
    for (float side : {-1.0f, 1.0f})
        model.solids.push_back({Solid(Crystal(system, 0.4f, 2.3f, 1.0f), RotateZ(side * open),
                                      {side * 0.25f, -1.0f, side * 0.1f}),
                                0, true});
    model.pitchDegrees = 14;
}

void Radiating(CrystalModel& model, DetailRandom& random, std::string_view) {
    // Needles from one point over half a sphere: a spray seen end-on reads as a star.
    const Points directions = SpherePoints(48);
    int made = 0;
    for (const Vector3& d : directions) {
        if (d.y < 0.05f) continue;
        const float length = random.Range(1.5f, 2.1f);
        const float r = random.Range(0.05f, 0.075f);
        model.solids.push_back({Solid(Prism(6, r, r, 0, length, 0.16f), Align({0, 1, 0}, d)),
                                made % 3 == 1 ? 1 : 0, false});
        ++made;
    }
    model.pitchDegrees = 32;
}

void Cogwheel(CrystalModel& model, DetailRandom& random, std::string_view) {
    // Twinned tablets notched like a gear.
    const Matrix face = Align({0, 1, 0}, {0.25f, 0.55f, 1}) * RotateY(random.Range(0, 30));
    model.solids.push_back({Solid(Prism(12, 1, 1, -0.25f, 0.25f), face), 0, true});
    for (int k = 0; k < 10; ++k) {
        const float a = 360.0f * k / 10;
        const Points tooth = {{0.9f, -0.25f, -0.16f}, {0.9f, 0.25f, -0.16f}, {0.9f, -0.25f, 0.16f},
                              {0.9f, 0.25f, 0.16f},   {1.28f, -0.2f, -0.1f}, {1.28f, 0.2f, -0.1f},
                              {1.28f, -0.2f, 0.1f},   {1.28f, 0.2f, 0.1f}};
        model.solids.push_back({Solid(tooth, face * RotateY(a)), 0, false});
    }
    model.pitchDegrees = 10;
}

void Rosette(CrystalModel& model, DetailRandom& random, std::string_view) {
    // Tablets fanned round a centre, like the petals of a desert rose or a cockscomb.
    const int count = 7 + random.Below(3);
    for (int i = 0; i < count; ++i) {
        const float a = 360.0f * i / count + random.Range(-8, 8);
        const float lean = random.Range(38, 55);
        Points plate;
        for (const auto& p : Polygon(8, 0.36f, 0.62f, 22.5f))
            for (float t : {-0.06f, 0.06f})
                plate.push_back({p.x, p.y + 0.75f, t});
        model.solids.push_back(
            {Solid(plate, RotateY(a) * RotateX(-lean)), i % 3 == 2 ? 1 : 0, false});
    }
    model.pitchDegrees = 34;
}

void Sixling(CrystalModel& model, DetailRandom& random, std::string_view) {
    // Three tablets twinned at sixty degrees: a six-rayed star.
    const float spin = random.Range(0, 60);
    for (int i = 0; i < 3; ++i) {
        Points plate;
        for (const auto& p : Polygon(6, 1.5f, 0.42f, 0))
            for (float t : {-0.16f, 0.16f})
                plate.push_back({p.x, t, p.y});
        model.solids.push_back(
            {Solid(plate, RotateY(spin + 60.0f * i), {0, 0.02f * i, 0}), i == 1 ? 1 : 0, false});
    }
    model.pitchDegrees = 52;
}

void Wires(CrystalModel& model, DetailRandom& random, std::string_view) {
    // Curls of metal wire: each bends steadily one way.
    const int count = 3 + random.Below(2);
    for (int w = 0; w < count; ++w) {
        CrystalModel::Branch wire{{}, random.Range(0.13f, 0.17f), 0};
        const float x = random.Range(-0.5f, 0.5f);
        const float y = random.Range(-0.6f, -0.4f);
        engine::Vector2 at{x, y};
        float heading = random.Range(60, 120);
        const float bend = random.Range(9, 16) * (w % 2 ? 1.0f : -1.0f);
        for (int s = 0; s < 24; ++s) {
            wire.points.push_back(at);
            heading += bend * (0.4f + s / 24.0f);
            at = at +
                 engine::Vector2{std::cos(Radians(heading)), std::sin(Radians(heading))} * 0.09f;
        }
        model.branches.push_back(std::move(wire));
    }
}

void Droplets(CrystalModel& model, DetailRandom& random, std::string_view) {
    // Beads of liquid metal resting on the rock, each pulled round by its own surface.
    const int count = 5 + random.Below(3);
    for (int i = 0; i < count; ++i) {
        const float r = i == 0 ? 0.6f : random.Range(0.16f, 0.4f);
        const float x = i == 0 ? 0 : random.Range(-1.5f, 1.5f);
        const float z = random.Range(-0.6f, 0.6f);
        model.spheres.push_back({{x, r * 0.9f, z}, r, 0});
    }
    model.pitchDegrees = 20;
}

void Nodule(CrystalModel& model, DetailRandom& random, std::string_view) {
    // A smooth rounded lump, as opal fills a cavity.
    Points points = SpherePoints(48);
    for (auto& p : points) {
        const float r = random.Range(0.97f, 1.03f);
        p = {p.x * 1.45f * r, p.y * 0.85f * r, p.z * 1.05f * r};
    }
    model.solids.push_back({Solid(points), 0, true});
    model.pitchDegrees = 30;
}

template <void (*Build)(CrystalModel&, DetailRandom&)>
void AnySystem(CrystalModel& model, DetailRandom& random, std::string_view) {
    Build(model, random);
}

struct Habit {
    std::string_view name;
    void (*build)(CrystalModel&, DetailRandom&, std::string_view system);
};

constexpr Habit kHabits[] = {
    {"cubic", AnySystem<Cubic>},
    {"octahedral", AnySystem<Octahedral>},
    {"dodecahedral", AnySystem<Dodecahedral>},
    {"tetrahedral", AnySystem<Tetrahedral>},
    {"hexagonal-prism", AnySystem<HexagonalPrism>},
    {"rhombohedral", AnySystem<Rhombohedral>},
    {"scalenohedral", AnySystem<Scalenohedral>},
    {"tabular", Tabular},
    {"prismatic", Prismatic},
    {"acicular", AnySystem<Acicular>},
    {"bladed", AnySystem<Bladed>},
    {"fibrous", AnySystem<Fibrous>},
    {"botryoidal", AnySystem<Botryoidal>},
    {"massive", AnySystem<Massive>},
    {"platy", AnySystem<Platy>},
    {"dipyramidal", Dipyramidal},
    {"granular", AnySystem<Granular>},
    {"dendritic", AnySystem<Dendritic>},
    {"terminated-prism", TerminatedPrism},
    {"long-prismatic", LongPrismatic},
    {"short-prismatic", ShortPrismatic},
    {"geode", Geode},
    {"druse", Druse},
    {"crust", Crust},
    {"snowflake", Snowflake},
    {"penetration-twin", PenetrationTwin},
    {"cross-twin", CrossTwin},
    {"knee-twin", KneeTwin},
    {"radiating", Radiating},
    {"cogwheel", Cogwheel},
    {"rosette", Rosette},
    {"sixling", Sixling},
    {"wires", Wires},
    {"droplets", Droplets},
    {"nodule", Nodule},
    {"barrel", AnySystem<Barrel>},
    {"double-terminated", DoubleTerminated},
    {"pyritohedral", AnySystem<Pyritohedral>},
};

} // namespace

std::vector<std::string_view> CrystalModel::ShapeNames() {
    std::vector<std::string_view> names;
    for (const Habit& h : kHabits)
        names.push_back(h.name);
    return names;
}

bool CrystalModel::KnownShape(std::string_view shape) {
    return std::any_of(std::begin(kHabits), std::end(kHabits),
                       [&](const Habit& h) { return h.name == shape; });
}

CrystalModel CrystalModel::Build(std::string_view shape, std::string_view system,
                                 DetailRandom& random) {
    CrystalModel model;
    model.yawDegrees = 30 + random.Range(-12, 12);
    auto build = AnySystem<Massive>;
    for (const Habit& h : kHabits)
        if (h.name == shape) build = h.build;
    build(model, random, system);
    return model;
}

} // namespace content
