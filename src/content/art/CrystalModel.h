#pragma once

#include "content/art/DetailRandom.h"
#include "content/art/Polyhedron.h"

#include <string_view>
#include <vector>

namespace content {

// The solids of one crystal drawing in model space (y up, z towards the viewer before the
// camera turns them), built after the habit's name. Aggregates are several solids; the
// rounded habit is spheres and the branching one is flat strokes.
struct CrystalModel {
    // The colour index of the host rock a druse, crust or geode sits in.
    static constexpr int kMatrix = -1;

    struct Solid {
        Polyhedron shape;
        int colorIndex = 0; // into the mineral's colours, wrapped; kMatrix for rock
        bool zoned = false; // shades towards the second colour at its foot
    };
    struct Sphere {
        engine::Vector3 centre;
        float radius = 1;
        int colorIndex = 0;
    };
    struct Branch {
        std::vector<engine::Vector2> points;
        float width = 1; // in model units
        int depth = 0;   // 0 for the trunk
    };

    // Unknown names draw as "massive". The crystal system ("Cubic", "Trigonal", ...) shapes
    // the cross-section of prisms and tablets and the form of twins and druse points.
    static CrystalModel Build(std::string_view shape, std::string_view system,
                              DetailRandom& random);
    static bool KnownShape(std::string_view shape);
    static std::vector<std::string_view> ShapeNames();

    std::vector<Solid> solids;
    std::vector<Sphere> spheres;
    std::vector<Branch> branches;
    float yawDegrees = 30;
    float pitchDegrees = 22;
    // The way fibres, silky streaks and striations run, in model space.
    engine::Vector3 grainAxis{0, 1, 0};
    // Striations run across the grain (as on quartz) rather than along it (as on tourmaline).
    bool striationsAcross = false;
    // Each face of a cube striated at right angles to its neighbours, as on pyrite.
    bool cubicStriations = false;
};

} // namespace content
