/*
 * Checks how InstanceBatches sorts draw items into batches by pass, mesh and texture, each batch
 * being a range in one list of instances, with a second pair of lists for what casts shadows. The
 * first tests build from hand-made items and check counts and order. The later ones keep one
 * InstanceBatches over many frames or worlds and compare it with one built from nothing, so that a
 * stale group shows as a difference. Build is fed either with plain items or with a render system
 * plus extra items, and both ways must yield the same lists.
 */
#include "frontend/core/InstanceBatches.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "engine/core/World.h"
#include "platform/RendererPart.h"
#include "platform/Scene.h"
#include "platform/SceneNode.h"

namespace frontend {
namespace {

// Two ids are enough for these tests: "Conveyor" is 1 and any other name is 2, so a batch with
// texture 1 can only come from the belt material.
class Names final : public TextureIds {
public:
    int IdOf(const std::string& name) override { return name == "Conveyor" ? 1 : 2; }
};

// Gives five items for each step of `boxes`, one of each kind, with the kinds interleaved so that
// equal ones are never neighbours. The items point at the caller's materials, which must therefore
// outlive the returned list.
std::vector<engine::DrawItem> Crowd(std::size_t boxes, const Material& box, const Material& belt,
                                    const Material& glass, const Material& mark) {
    std::vector<engine::DrawItem> items;
    for (std::size_t i = 0; i < boxes; ++i) {
        Mat4 at = Mat4::TRS({static_cast<float>(i), 0, 0}, Quat::Identity(), {1, 1, 1});
        items.push_back({PrimitiveMesh::Box, at, &box, true});
        items.push_back({PrimitiveMesh::Sphere, at, &box, true});
        items.push_back({PrimitiveMesh::Box, at, &belt, false});
        items.push_back({PrimitiveMesh::Box, at, &glass, true});
        items.push_back({PrimitiveMesh::Plane, at, &mark, false});
    }
    return items;
}

// Grows the crowd from 15 items to 4000 with the same five kinds. The number of batches must
// depend on the kinds alone, while the instances grow with the objects.
TEST(InstanceBatches, DrawCallsStayFlatAsObjectsGrow) {
    const Material box(MaterialShader::Standard, {0.8f, 0.5f, 0.3f, 1});
    const Material belt(MaterialShader::Standard, {0.3f, 0.3f, 0.3f, 1}, "Conveyor");
    // The alpha of 0.5 is what sets this box apart from the solid one, as both have the same mesh
    // and no texture name.
    const Material glass(MaterialShader::Standard, {0.6f, 0.8f, 1, 0.5f});
    const Material mark(MaterialShader::Standard, {0.2f, 0.8f, 0.4f, 0.8f}, "Stripes");
    Names names;
    InstanceBatches few, many;
    few.Build(Crowd(3, box, belt, glass, mark), {}, names);
    many.Build(Crowd(800, box, belt, glass, mark), {}, names);
    EXPECT_EQ(few.Batches().size(), 5u);  // box, sphere, belt box, transparent box, floor mark
    EXPECT_EQ(many.Batches().size(), few.Batches().size());
    EXPECT_EQ(many.CasterBatches().size(), few.CasterBatches().size());
    // The 4000 instances prove that the flat batch count does not come from dropping items.
    EXPECT_EQ(many.Instances().size(), 800u * 5);
    // The box, the sphere and the see-through box cast; the belt and the markings do not.
    EXPECT_EQ(many.Casters().size(), 800u * 3);
}

// The items are listed in the wrong order on purpose, with see-through ones first and the nearer
// pane before the farther, so the expected order can only come from sorting.
TEST(InstanceBatches, PassesComeInDrawOrderAndTransparentGoesBackToFront) {
    const Material solid(MaterialShader::Standard, {1, 1, 1, 1});
    const Material glass(MaterialShader::Standard, {1, 1, 1, 0.5f});
    // This material is fully opaque, like `solid`, and has no texture either. What makes its item
    // a floor mark is the Plane mesh it is drawn with.
    const Material mark(MaterialShader::Standard, {1, 1, 1, 1});
    std::vector<engine::DrawItem> items = {
        {PrimitiveMesh::Box, Mat4::TRS({0, 0, 2}, Quat::Identity(), {1, 1, 1}), &glass, false},
        {PrimitiveMesh::Plane, Mat4{}, &mark, false},
        {PrimitiveMesh::Box, Mat4::TRS({0, 0, 9}, Quat::Identity(), {1, 1, 1}), &glass, false},
        {PrimitiveMesh::Box, Mat4{}, &solid, false},
    };
    Names names;
    InstanceBatches b;
    b.Build(items, {0, 0, 0}, names);
    // Four items make three batches, because the two panes share one.
    ASSERT_EQ(b.Batches().size(), 3u);
    EXPECT_EQ(b.Batches()[0].pass, DrawPass::Opaque);
    EXPECT_EQ(b.Batches()[1].pass, DrawPass::FloorMark);
    EXPECT_EQ(b.Batches()[2].pass, DrawPass::Transparent);
    const Batch& t = b.Batches()[2];
    // Element 14 of the matrix holds the z of the translation. The eye is at the origin, so the
    // pane at 9 is farther than the one at 2 and must be the first instance of the batch.
    EXPECT_FLOAT_EQ(b.Instances()[t.first].world[14], 9);  // the far one first
    EXPECT_FLOAT_EQ(b.Instances()[t.first + 1].world[14], 2);
}

TEST(InstanceBatches, InvisibleItemsAndTheScrollOffsetAreTakenAsTheModelHoldsThem) {
    Material belt(MaterialShader::Standard, {1, 1, 1, 1}, "Conveyor");
    belt.SetTextureOffset("_MainTex", {0, 0.75f});
    // With an alpha of 0 the item must give neither an instance nor a shadow, although it is
    // listed below as a caster.
    const Material hidden(MaterialShader::Standard, {1, 1, 1, 0});
    Names names;
    InstanceBatches b;
    b.Build({{PrimitiveMesh::Box, Mat4{}, &belt, false}, {PrimitiveMesh::Box, Mat4{}, &hidden, true}}, {},
            names);
    // One instance is left of the two items: the belt, which does not cast, so the caster list
    // ends up empty as well.
    ASSERT_EQ(b.Instances().size(), 1u);
    EXPECT_FLOAT_EQ(b.Instances()[0].uvOffset[1], 0.75f);
    EXPECT_EQ(b.Batches()[0].texture, 1);
    EXPECT_TRUE(b.Casters().empty());
}

// One texture id per name, for scenes with more kinds than a level shows.
class Numbered final : public TextureIds {
public:
    // std::stoi throws on a name that is not a number, so every material grouped with this class
    // needs a decimal name.
    int IdOf(const std::string& name) override { return std::stoi(name); }
};

TEST(InstanceBatches, MoreKindsThanTheKeyTableHoldsAreStillGroupedInKeyOrder) {
    constexpr int kKinds = 600;
    std::vector<Material> materials;
    materials.reserve(kKinds);
    // Ids run from 600 down to 1, so groups left in the order they were first met would come out
    // reversed and fail the check below.
    for (int k = kKinds; k >= 1; --k)
        materials.emplace_back(MaterialShader::Standard, ColorRGBA{1, 1, 1, 1}, std::to_string(k));
    std::vector<engine::DrawItem> items;
    // The second round puts the two items of a material 600 places apart, so they share a batch
    // only if grouping looks beyond neighbours. The pointers are taken once `materials` is
    // complete and no longer moves its elements.
    for (int round = 0; round < 2; ++round)
        for (const Material& m : materials) items.push_back({PrimitiveMesh::Box, Mat4{}, &m, false});
    Numbered numbered;
    InstanceBatches b;
    b.Build(items, {}, numbered);
    ASSERT_EQ(b.Batches().size(), static_cast<std::size_t>(kKinds));
    // With two items a kind, batch 0 has texture 1 and starts at instance 0, and batch 599 has
    // texture 600 and starts at instance 1198. The ranges must follow each other without gaps.
    for (std::size_t g = 0; g < b.Batches().size(); ++g) {
        EXPECT_EQ(b.Batches()[g].texture, static_cast<int>(g) + 1);
        EXPECT_EQ(b.Batches()[g].first, 2 * g);
        EXPECT_EQ(b.Batches()[g].count, 2u);
    }
}

// Compares raw bytes, which is stricter than comparing floats: 0 and -0 count as different. The
// test for empty keeps memcmp from being handed the null pointer that data() may return for an
// empty vector.
bool SameInstances(const std::vector<InstanceData>& a, const std::vector<InstanceData>& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(InstanceData)) == 0);
}

// Order counts: the same batches in another sequence are not the same. Fields are compared one by
// one, so that padding bytes in the struct play no part.
bool SameBatches(const std::vector<Batch>& a, const std::vector<Batch>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].pass != b[i].pass || a[i].mesh != b[i].mesh || a[i].texture != b[i].texture ||
            a[i].first != b[i].first || a[i].count != b[i].count)
            return false;
    return true;
}

// The groups are kept from frame to frame: frames in which kinds of thing appear, vanish and
// come back, seen by one set of batches, must give what a set seeing only that frame gives.
TEST(InstanceBatches, KeptFromFrameToFrameTheyMatchBatchesBuiltAfresh) {
    const Material solid(MaterialShader::Standard, {1, 1, 1, 1});
    const Material belt(MaterialShader::Standard, {1, 1, 1, 1}, "Conveyor");
    const Material glass(MaterialShader::Standard, {1, 1, 1, 0.5f});
    const Material mark(MaterialShader::Standard, {1, 1, 1, 1});
    const auto at = [](float z) { return Mat4::TRS({0, 0, z}, Quat::Identity(), {1, 1, 1}); };
    // Each frame: the kinds on screen, in the order the render system lists them.
    const std::vector<std::vector<engine::DrawItem>> frames = {
        {{PrimitiveMesh::Sphere, at(1), &solid, true}, {PrimitiveMesh::Box, at(2), &glass, true}},
        {{PrimitiveMesh::Box, at(3), &glass, false},
         {PrimitiveMesh::Box, at(1), &solid, true},  // a kind that sorts before the others
         {PrimitiveMesh::Sphere, at(4), &solid, true},
         {PrimitiveMesh::Box, at(9), &glass, true},
         {PrimitiveMesh::Plane, at(5), &mark, false}},
        {{PrimitiveMesh::Plane, at(5), &mark, false}},
        {},
        {{PrimitiveMesh::Cylinder, at(2), &belt, true},
         {PrimitiveMesh::Box, at(7), &glass, false},
         {PrimitiveMesh::Box, at(2), &solid, true},
         {PrimitiveMesh::Box, at(8), &glass, false},
         {PrimitiveMesh::Cylinder, at(6), &belt, true}},
    };
    Names names;
    // This one lives through the whole loop while `fresh` is made anew each time, so any
    // difference between them comes from what earlier frames left behind.
    InstanceBatches kept;
    for (std::size_t f = 0; f < frames.size(); ++f) {
        InstanceBatches fresh;
        kept.Build(frames[f], {}, names);
        fresh.Build(frames[f], {}, names);
        EXPECT_TRUE(SameInstances(kept.Instances(), fresh.Instances())) << "frame " << f;
        EXPECT_TRUE(SameBatches(kept.Batches(), fresh.Batches())) << "frame " << f;
        EXPECT_TRUE(SameInstances(kept.Casters(), fresh.Casters())) << "frame " << f;
        EXPECT_TRUE(SameBatches(kept.CasterBatches(), fresh.CasterBatches())) << "frame " << f;
    }
}

// Built from the render system, the grouping of its sources is kept while they stay: whatever
// changes in the model between frames (what moves, what comes and goes, what changes kind
// without telling anyone), the kept batches must be those of the frame's drawn items grouped
// afresh.
TEST(InstanceBatches, KeptOverTheRenderModelTheyMatchTheFramesItemsGroupedAfresh) {
    engine::World world;
    auto& render = world.AddSystem<engine::RenderSystem>();
    // Hands back the renderer itself, not a copy, so that the changes further down can alter the
    // object the render system draws.
    const auto solid = [](const char* name, PrimitiveMesh mesh, Vec3 at, ColorRGBA color) -> Renderer& {
        SceneNode& node = Scene::CreateNode(name);
        node.SetPosition(at);
        Renderer& r = node.AddComponent<Renderer>();
        r.mesh = mesh;
        r.colors = {color};
        return r;
    };
    Renderer& crate = solid("crate", PrimitiveMesh::Box, {0, 0, 1}, {1, 0, 0, 1});
    Renderer& ball = solid("ball", PrimitiveMesh::Sphere, {0, 0, 2}, {0, 1, 0, 1});
    Renderer& pane = solid("pane", PrimitiveMesh::Box, {0, 0, 3}, {1, 1, 1, 0.5f});
    solid("mark", PrimitiveMesh::Plane, {0, 0, 4}, {1, 1, 0, 1});
    Renderer& truck = solid("truck", PrimitiveMesh::Composed, {0, 0, 5}, {0, 0, 1, 1});
    // Two colours for the two parts: the wheel takes the second through its materialIndex of 1,
    // while the cab keeps its default index.
    truck.colors = {{0, 0, 1, 1}, {0.5f, 0.5f, 0.5f, 1}};
    SceneNode& cab = Scene::CreateNode("cab", &truck.Node());
    RendererPart& cabPart = cab.AddComponent<RendererPart>();
    SceneNode& wheel = Scene::CreateNode("wheel", &truck.Node());
    RendererPart& wheelPart = wheel.AddComponent<RendererPart>();
    wheelPart.mesh = PrimitiveMesh::Cylinder;
    wheelPart.materialIndex = 1;
    const Material kExtra(MaterialShader::Standard, {1, 1, 1, 0.7f});
    // An item that no renderer owns. It has to be grouped along with the render system's own, and
    // here it is a see-through plane at depth 9.
    const std::vector<engine::DrawItem> extra = {
        {PrimitiveMesh::Plane, Mat4::TRS({0, 0, 9}, Quat::Identity(), {1, 1, 1}), &kExtra, false}};

    // The changes add up, each applied to the model the earlier ones left, so their order matters.
    // The pane turns solid before it fades out, the ball is a Capsule by the time it gets its
    // texture, and the wheel leaves the truck before the truck stops being Composed. The part
    // index of 5 lies past the two colours the truck was given.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing changed", [] {}},
        {"things moved",
         [&] {
             crate.Node().SetPosition({3, 0, 1});
             truck.Node().SetPosition({0, 1, 5});
         }},
        {"a colour went see-through",
         [&] {
             crate.Materials()[0].SetColor("_Color", {1, 0, 0, 0.3f});
         }},
        {"a see-through one became solid",
         [&] {
             pane.Materials()[0].SetColor("_Color", {1, 1, 1, 1});
         }},
        {"a mesh changed", [&] { ball.mesh = PrimitiveMesh::Capsule; }},
        {"a texture came",
         [&] {
             ball.Materials()[0] = Material(MaterialShader::Standard, {0, 1, 0, 1}, "Conveyor");
         }},
        {"shadows went", [&] { truck.castShadows = false; }},
        {"a part's material is one the renderer lacks", [&] { cabPart.materialIndex = 5; }},
        {"a part moved to another renderer", [&] { wheel.SetParent(&crate.Node()); }},
        {"a renderer came",
         [&] {
             solid("late", PrimitiveMesh::Cone, {1, 1, 1}, {1, 0, 1, 1});
         }},
        {"a renderer went", [&] { ball.SetEnabled(false); }},
        {"a renderer faded out",
         [&] {
             pane.Materials()[0].SetColor("_Color", {1, 1, 1, 0});
         }},
        {"the renderer of parts stopped being Composed", [&] { truck.mesh = PrimitiveMesh::Box; }},
    };
    Names names;
    InstanceBatches kept;
    std::vector<engine::DrawItem> items;
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        // The change comes before the step, so that the world has run once with it when the
        // batches are built.
        change();
        world.Step(1.0f / 60);
        kept.Build(render, extra, {0, 0, 0}, names);
        // The list is not cleared here, so CollectDrawItems has to replace its contents, or the
        // items of earlier rounds would be grouped again.
        render.CollectDrawItems(items);
        // The extra items go after the collected ones, to give the plain form of Build the same
        // set that `kept` received in two parts.
        items.insert(items.end(), extra.begin(), extra.end());
        InstanceBatches fresh;
        fresh.Build(items, {0, 0, 0}, names);
        EXPECT_TRUE(SameInstances(kept.Instances(), fresh.Instances()));
        EXPECT_TRUE(SameBatches(kept.Batches(), fresh.Batches()));
        EXPECT_TRUE(SameInstances(kept.Casters(), fresh.Casters()));
        EXPECT_TRUE(SameBatches(kept.CasterBatches(), fresh.CasterBatches()));
        // Two empty lists would also match, so this makes sure that the comparison above had
        // something to compare.
        EXPECT_FALSE(kept.Instances().empty());
    }
}

// A front end's batches outlive the world they drew (a level is left for the next): a new
// world's sources, however many, are grouped as themselves and not taken for the last world's.
TEST(InstanceBatches, KeptAcrossWorldsTheyGroupTheNewWorldsSources) {
    Names names;
    InstanceBatches kept;
    std::vector<engine::DrawItem> items;
    // The second world is the smaller one: if anything of the first were kept, up to four boxes
    // too many would show in the second round.
    for (const int boxes : {6, 2}) {
        SCOPED_TRACE(boxes);
        // The world ends with each round while `kept` goes on, so nothing remembered from the last
        // world may be used for this one.
        engine::World world;
        auto& render = world.AddSystem<engine::RenderSystem>();
        for (int i = 0; i < boxes; ++i) {
            SceneNode& node = Scene::CreateNode("box");
            node.SetPosition({static_cast<float>(i), 0, 0});
            node.AddComponent<Renderer>();
        }
        world.Step(1.0f / 60);
        kept.Build(render, {}, {0, 0, 0}, names);
        render.CollectDrawItems(items);
        InstanceBatches fresh;
        fresh.Build(items, {0, 0, 0}, names);
        EXPECT_TRUE(SameInstances(kept.Instances(), fresh.Instances()));
        EXPECT_TRUE(SameBatches(kept.Batches(), fresh.Batches()));
    }
}

// The grouping of the render system's sources is kept while they stay, yet see-through things
// that pass each other must swap places in their group: the far one is drawn first every frame.
TEST(InstanceBatches, KeptSeeThroughThingsAreDrawnBackToFrontAsTheyMove) {
    engine::World world;
    auto& render = world.AddSystem<engine::RenderSystem>();
    const auto pane = [](const char* name, float z) -> SceneNode& {
        SceneNode& node = Scene::CreateNode(name);
        node.SetPosition({0, 0, z});
        node.AddComponent<Renderer>().colors = {{1, 1, 1, 0.5f}};
        return node;
    };
    SceneNode& a = pane("a", 2);
    SceneNode& b = pane("b", 9);
    Names names;
    InstanceBatches kept;
    // Steps the world, builds again with the eye at the origin and returns the z of each instance
    // in drawing order.
    const auto depths = [&] {
        world.Step(1.0f / 60);
        kept.Build(render, {}, {0, 0, 0}, names);
        std::vector<float> z;
        for (const InstanceData& instance : kept.Instances()) z.push_back(instance.world[14]);
        return z;
    };
    EXPECT_EQ(depths(), (std::vector<float>{9, 2}));
    // Taken after the first build, so the last check covers just the two moves that follow.
    const std::uint64_t grouped = render.DrawSourcesVersion();
    a.SetPosition({0, 0, 12});
    EXPECT_EQ(depths(), (std::vector<float>{12, 9}));
    // Behind the eye, yet 20 away against 12 for the other pane. The expected order shows that
    // distance decides and not the sign or size of z.
    b.SetPosition({0, 0, -20});
    EXPECT_EQ(depths(), (std::vector<float>{-20, 12}));
    EXPECT_EQ(render.DrawSourcesVersion(), grouped) << "moving things listed the sources again";
}

}  // namespace
}  // namespace frontend
