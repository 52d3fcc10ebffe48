/*
 * Turns a JSON tree of parts into one flat mesh of coloured triangles, with an outline shell and
 * shadow casters beside it. Model::Load looks for a living copy first and otherwise lets
 * AppendPart walk the tree. For each node AppendPart settles the paint, has Finish weld and shade
 * the primitive, adds the children in the node's own space, and has Append stamp the result once
 * per matrix from ReadPlaces. Children are therefore built once, however often their group is
 * repeated.
 */
#include "engine/geometry/model.h"

#include <glm/matrix.hpp>
#include <map>

#include "engine/base/random.h"
#include "engine/geometry/shapes.h"

namespace ferro {
namespace {

constexpr int kMaxCopies = 10'000;

// How a part is painted. The parts of a group start from the group's.
struct Paint {
    Color color;
    std::optional<Color> color2;
    float shade = 1;
    float alpha = 1;
    bool flat = false;
    bool glow = false;
    bool outline = false;
    bool shadow = false;

    void Load(Fields& f) {
        // A part with its own colour drops the group's second one, or it would blend towards a
        // colour meant for something else. A color2 named beside it is read afterwards and stays.
        if (f.Take("color")) color2.reset();
        f("color", color);
        f("color2", color2);
        // Shade and alpha multiply down the tree: 0.5 in a group at 0.5 ends at 0.25. A flag that
        // is given replaces the group's instead.
        shade *= f.Get("shade", 1.f);
        alpha *= f.Get("alpha", 1.f);
        f("flat", flat);
        f("glow", glow);
        f("outline", outline);
        f("shadow", shadow);
    }

    Color At(float blend) const {
        return (color2 ? Lerp(color, *color2, blend) : color) * Color{shade, shade, shade, alpha};
    }
};

struct Repeat {
    int count = 1;
    Vec3 step = kZero;

    void Load(Fields& f) {
        f.Require("count", count);
        f.Require("step", step);
    }
};

struct Scatter {
    int count = 0;
    Vec2 area{0};
    Vec2 hole{0};
    Vec2 scale{1};
    uint64_t seed = 1;

    void Load(Fields& f) {
        f.Require("count", count);
        f.Require("area", area);
        f("hole", hole);
        f("scale", scale);
        f("seed", seed);
        // A hole as large as the area would reject every spot and keep Places looping for ever. An
        // area of 0 by 0 is refused here too, even with no hole.
        if (hole.x >= area.x && hole.y >= area.y) f.Fail("the hole leaves no room");
    }

    std::vector<Mat4> Places() const {
        Rng rng(seed);
        std::vector<Mat4> places;
        while (int(places.size()) < std::min(count, kMaxCopies)) {
            const float x = rng.Range(-0.5f, 0.5f) * area.x, z = rng.Range(-0.5f, 0.5f) * area.y;
            if (std::abs(x) < hole.x / 2 && std::abs(z) < hole.y / 2) continue;
            const Quat yaw = Euler(kUp * rng.Range(0.f, 360.f));
            places.push_back(Compose({x, 0, z}, yaw, Vec3(rng.Range(scale.x, scale.y))));
        }
        return places;
    }
};

// Where a part stands: its own place, multiplied by each way of copying it in turn.
std::vector<Mat4> ReadPlaces(Fields& f) {
    const Vec3 at = f.Get("at", kZero);
    const Quat turn = f.Get("turn", kNoRotation);
    std::vector<Mat4> places{Compose(at, turn, f.Get("scale", kOne))};
    // Each copy is applied after the places so far, in the parent's space. With x at 2, a repeat
    // of 3 by 1 gives 2, 3 and 4, and the mirror then adds -2, -3 and -4. A count of 0 leaves no
    // places, and the part does not appear.
    const auto multiply = [&](const std::vector<Mat4>& copies) {
        if (copies.size() * places.size() > kMaxCopies) f.Fail("there are too many copies");
        std::vector<Mat4> product;
        for (const Mat4& copy : copies) {
            for (const Mat4& place : places) product.push_back(copy * place);
        }
        places = std::move(product);
    };
    const auto series = [&](int count, const auto& nth) {
        std::vector<Mat4> copies;
        // Stops one past the limit: enough for multiply to see that there are too many, without
        // building a huge list.
        for (int i = 0; i < std::min(count, kMaxCopies + 1); ++i) copies.push_back(nth(float(i)));
        multiply(copies);
    };

    const Repeat repeat = f.Get("repeat", Repeat());
    series(repeat.count, [&](float i) { return Compose(repeat.step * i, kNoRotation, kOne); });
    series(f.Get("mirror", false) ? 2 : 1, [](float i) { return Compose(kZero, kNoRotation, {1 - 2 * i, 1, 1}); });
    const int around = f.Get("around", 1);
    series(around, [&](float i) { return Compose(kZero, Euler(kUp * (360 * i / float(around))), kOne); });
    if (const Json* list = f.Take("copies")) {
        std::vector<Mat4> copies;
        for (const Json& copy : list->Items()) {
            const auto n = ReadAs<std::vector<float>>(copy);
            if (n.size() < 3 || n.size() > 5) copy.Fail("expected [x, y, z], then optionally a yaw and a scale");
            const float yaw = n.size() > 3 ? n[3] : 0, scale = n.size() > 4 ? n[4] : 1;
            copies.push_back(Compose({n[0], n[1], n[2]}, Euler(kUp * yaw), Vec3(scale)));
        }
        multiply(copies);
    }
    if (const Json* scatter = f.Take("scatter")) multiply(ReadAs<Scatter>(*scatter).Places());
    return places;
}

// Merges the points that coincide and drops the triangles that have no area, so that neighbours know each other.
void Weld(Shape& shape) {
    std::vector<uint32_t> kept;
    // Decals keep their points apart, since squares that meet in a checker have different blends
    // at the same spot.
    if (!shape.decal) {
        std::map<std::array<int, 3>, uint32_t> firstAt;
        for (uint32_t& index : shape.triangles) {
            // Points in the same cell of 1/4096 become the first one seen there. Only the
            // triangles are redirected; the points stay, so that indices into blend still fit.
            const glm::ivec3 cell = glm::round(shape.points[index] * 4096.f);
            index = firstAt.try_emplace({cell.x, cell.y, cell.z}, index).first->second;
        }
    }
    for (size_t i = 0; i < shape.triangles.size(); i += 3) {
        const uint32_t a = shape.triangles[i], b = shape.triangles[i + 1], c = shape.triangles[i + 2];
        const Vec3 area = glm::cross(shape.points[b] - shape.points[a], shape.points[c] - shape.points[a]);
        // The cross product is twice the area. A triangle of no area has no normal and would put
        // NaN into the sums in Finish.
        if (glm::length(area) > 1e-9f) kept.insert(kept.end(), {a, b, c});
    }
    shape.triangles = std::move(kept);
}

Model Finish(Shape shape, const Paint& paint) {
    constexpr float kSmoothCrease = 0.42f;  // the cosine of the sharpest edge that is still rounded off
    constexpr float kFlatCrease = 0.999f;
    Weld(shape);
    Model model;
    for (const Vec3 point : shape.points) model.bounds.Add(point);

    // Around each point, the normals of its triangles, weighted by the angle that each one takes up there.
    std::vector<Vec3> faceNormals;
    std::vector<std::vector<Vec4>> fans(shape.points.size());
    for (size_t i = 0; i < shape.triangles.size(); ++i) {
        const auto corner = [&](size_t step) { return shape.points[shape.triangles[i - i % 3 + (i + step) % 3]]; };
        const Vec3 toNext = corner(1) - corner(0), toLast = corner(2) - corner(0);
        faceNormals.push_back(glm::normalize(glm::cross(toNext, toLast)));
        fans[shape.triangles[i]].emplace_back(faceNormals.back(), Angle(toNext, toLast));
    }
    // Averages only the faces whose normals lie close enough to the given one, so that the two
    // sides of a sharp edge keep separate normals. A box's faces meet at a cosine of 0, below
    // 0.42, and stay flat. A zero direction with a crease of 0 lets all faces in.
    const auto meanNormal = [&](uint32_t point, Vec3 like, float crease) {
        Vec3 sum = kZero;
        for (const Vec4 face : fans[point]) sum += glm::dot(Vec3(face), like) >= crease ? Vec3(face) * face.w : kZero;
        return Normalized(sum);
    };

    const bool translucent = paint.At(0).a < 1 || paint.At(1).a < 1;
    std::vector<std::vector<uint32_t>> verticesAt(shape.points.size());
    for (size_t i = 0; i < shape.triangles.size(); ++i) {
        const uint32_t point = shape.triangles[i];
        const Vec3 normal =
            meanNormal(point, faceNormals[i], paint.flat || shape.faceted ? kFlatCrease : kSmoothCrease);
        std::vector<uint32_t>& made = verticesAt[point];
        // Corners share a vertex only when their normals agree too: a cube keeps 8 points but gets
        // 24 vertices.
        auto same = std::ranges::find_if(
            made, [&](uint32_t n) { return glm::dot(model.vertices[n].normal, normal) > 0.9999f; });
        if (same == made.end()) {
            // From 0 at the part's lowest point to 1 at its highest, before it is placed. The
            // floor on the divisor keeps a flat shape from dividing by zero.
            const float height = (shape.points[point].y - model.bounds.min.y) / std::max(model.bounds.Size().y, 1e-5f);
            const Color color = paint.At(shape.blend.empty() ? height : shape.blend[point]);
            same = made.insert(same, uint32_t(model.vertices.size()));
            model.vertices.push_back({shape.points[point], normal, color, paint.glow});
        }
        (translucent ? model.translucent : model.solid).push_back(*same);
    }
    if (shape.decal || translucent) return model;

    if (paint.shadow) model.casters.push_back(shape.points);
    if (!paint.outline) return model;
    // One shell point per shape point, unused ones included, so that the triangle indices serve
    // for both.
    for (uint32_t point = 0; point < shape.points.size(); ++point) {
        // A corner moves further than a face, so that the outline is as wide on a box as on a ball.
        const Vec3 outward = meanNormal(point, kZero, 0);
        float lean = 1;
        // The face that leans furthest from the outward direction sets the stretch. Where two
        // faces meet at a right angle that is 0.707, so the step is 1.41 long; a box corner's
        // 0.577 is held at 0.7, which gives 1.43.
        for (const Vec4 face : fans[point]) lean = std::min(lean, glm::dot(Vec3(face), outward));
        model.shell.push_back({shape.points[point], outward / std::max(lean, 0.7f)});
    }
    // Read backwards, every triangle reverses its winding, which turns the shell inside out.
    model.shellTriangles.assign(shape.triangles.rbegin(), shape.triangles.rend());
    return model;
}

void Append(Model& to, const Model& part, const Mat4& place) {
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(place)));
    // A mirroring matrix turns triangles inside out; reading the list backwards turns them back.
    const bool mirrored = glm::determinant(glm::mat3(place)) < 0;
    const auto appendTriangles = [&](std::vector<uint32_t>& list, const std::vector<uint32_t>& added, size_t first) {
        for (size_t i = 0; i < added.size(); ++i)
            list.push_back(uint32_t(first) + added[mirrored ? added.size() - 1 - i : i]);
    };
    // Keeps the length, because outward carries the outline's stretch in it.
    const auto turn = [&](Vec3 direction) { return Normalized(forNormals * direction) * glm::length(direction); };

    // The indices go first: their offset is the size of the vertex list before this part's
    // vertices join it.
    appendTriangles(to.solid, part.solid, to.vertices.size());
    appendTriangles(to.translucent, part.translucent, to.vertices.size());
    appendTriangles(to.shellTriangles, part.shellTriangles, to.shell.size());
    for (const Model::Vertex& vertex : part.vertices) {
        to.vertices.push_back({place * Vec4(vertex.position, 1), turn(vertex.normal), vertex.color, vertex.glow});
        to.bounds.Add(to.vertices.back().position);
    }
    for (const Model::ShellPoint& point : part.shell)
        to.shell.push_back({place * Vec4(point.position, 1), turn(point.outward)});
    for (const std::vector<Vec3>& caster : part.casters) {
        for (Vec3& point : to.casters.emplace_back(caster)) point = place * Vec4(point, 1);
    }
}

// A part is a primitive, a group with "parts", or a bare list of parts.
void AppendPart(Model& to, const Json& json, Paint paint, bool closeUp) {
    if (json.IsArray()) {
        for (const Json& part : json.Items()) AppendPart(to, part, paint, closeUp);
        return;
    }
    Fields f(json);
    paint.Load(f);
    Model part;
    if (std::optional<Shape> shape = ReadShape(f, closeUp && !paint.flat ? 3 : 1))
        part = Finish(std::move(*shape), paint);
    if (const Json* parts = f.Take("parts")) AppendPart(part, *parts, paint, closeUp);
    for (const Mat4& place : ReadPlaces(f)) Append(to, part, place);
    f.Finish();
}

}  // namespace

std::shared_ptr<const Model> Model::Load(const Json& part, bool closeUp) {
    static std::map<std::pair<uint64_t, bool>, std::weak_ptr<const Model>> known;
    std::weak_ptr<const Model>& entry = known[{part.Hash(), closeUp}];
    if (auto shared = entry.lock()) return shared;
    const auto model = std::make_shared<Model>();
    AppendPart(*model, part, {}, closeUp);
    // Stored only once built, so an exception on the way leaves the entry empty and the next call
    // builds again.
    entry = model;
    return model;
}

}  // namespace ferro
