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

void Tabular(CrystalModel& model, DetailRandom& random) {
    const float w = random.Range(1.35f, 1.6f);
    const float d = random.Range(0.95f, 1.15f);
    const float chamfer = random.Range(0.25f, 0.4f);
    const float t = 0.2f;
    Points points;
    for (float y : {-t, t})
        for (float sx : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f}) {
                points.push_back({sx * (w - chamfer), y, sz * d});
                points.push_back({sx * w, y, sz * (d - chamfer)});
            }
    // The bevel between the table and its edges.
    for (float y : {-t - 0.12f, t + 0.12f})
        for (float sx : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f}) {
                points.push_back({sx * (w - chamfer - 0.1f), y, sz * (d - 0.2f)});
                points.push_back({sx * (w - 0.2f), y, sz * (d - chamfer - 0.1f)});
            }
    model.solids.push_back({Solid(points, RotateZ(random.Range(-6, 6))), 0, false});
    model.pitchDegrees = 38;
}

void Prismatic(CrystalModel& model, DetailRandom& random) {
    const float start = random.Range(0, 60);
    const float smallTilt = random.Range(22, 32);
    const float smallTurn = random.Range(-20, 20);
    model.solids.push_back({Solid(Prism(6, 0.32f, 0.3f, -1.1f, 0.5f, 0.38f, 0, start + 20),
                                  Lean(smallTilt, smallTurn), {-0.62f, -0.55f, -0.75f}),
                            1, false});
    const float apex = random.Range(0.5f, 0.75f);
    const float tilt = random.Range(-8, 4);
    const float turn = random.Range(-30, 30);
    model.solids.push_back(
        {Solid(Prism(6, 0.55f, 0.5f, -1.75f, 1.1f, apex, 0, start), Lean(tilt, turn)), 0, true});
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

void Dipyramidal(CrystalModel& model, DetailRandom& random) {
    // Squat and barrel-like, so it never passes for the slender scalenohedron.
    const float band = random.Range(0.2f, 0.4f);
    Points points = Prism(6, 1, 1, -band, band);
    const float apex = random.Range(1.1f, 1.4f);
    points.push_back({0, apex + band, 0});
    points.push_back({0, -apex - band, 0});
    model.solids.push_back({Solid(points, RotateZ(random.Range(-6, 6))), 0, true});
    model.pitchDegrees = 16;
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

struct Habit {
    std::string_view name;
    void (*build)(CrystalModel&, DetailRandom&);
};

constexpr Habit kHabits[] = {
    {"cubic", Cubic},
    {"octahedral", Octahedral},
    {"dodecahedral", Dodecahedral},
    {"tetrahedral", Tetrahedral},
    {"hexagonal-prism", HexagonalPrism},
    {"rhombohedral", Rhombohedral},
    {"scalenohedral", Scalenohedral},
    {"tabular", Tabular},
    {"prismatic", Prismatic},
    {"acicular", Acicular},
    {"bladed", Bladed},
    {"fibrous", Fibrous},
    {"botryoidal", Botryoidal},
    {"massive", Massive},
    {"platy", Platy},
    {"dipyramidal", Dipyramidal},
    {"granular", Granular},
    {"dendritic", Dendritic},
};

} // namespace

bool CrystalModel::KnownShape(std::string_view shape) {
    return std::any_of(std::begin(kHabits), std::end(kHabits),
                       [&](const Habit& h) { return h.name == shape; });
}

CrystalModel CrystalModel::Build(std::string_view shape, DetailRandom& random) {
    CrystalModel model;
    model.yawDegrees = 30 + random.Range(-12, 12);
    auto build = Massive;
    for (const Habit& h : kHabits)
        if (h.name == shape) build = h.build;
    build(model, random);
    return model;
}

} // namespace content
