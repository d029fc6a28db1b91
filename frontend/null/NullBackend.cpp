#include <chrono>

#include "engine/render/RenderSystem.h"
#include "frontend/core/GlyphAtlas.h"
#include "frontend/core/HudBand.h"
#include "frontend/core/SceneLabels.h"
#include "frontend/core/SceneSnapshot.h"
#include "frontend/null/NullBackend.h"

namespace frontend {
namespace {

// Every texture name is one id: the null backend has no pixels to tell them apart by.
class NoTextures final : public TextureIds {
public:
    int IdOf(const std::string&) override { return 1; }
};

class NullBackend final : public Backend {
public:
    explicit NullBackend(Vec2Int drawable) : _drawable(drawable) {}

    void PollEvents(engine::UISystem&, WindowSignals& signals) override { signals = {}; }
    void WaitForEvents(double) override {}
    Vec2Int DrawableSize() const override { return _drawable; }

    void DrawFrame(const FrameSources& sources) override {
        const auto start = std::chrono::steady_clock::now();
        _scene.Capture(sources.render, sources.ui, sources.camera, _drawable, _textures);
        _scene.Gizmos().Clear();
        if (sources.debug && sources.gizmos && sources.debug->GizmosShown())
            sources.gizmos->DrawGizmos(_scene.Gizmos());
        const bool labels =
            sources.camera && _labels.AnyVisible(sources.ui, *sources.camera, _drawable, _band, _noGlyphs);
        _stats.drawCalls = _scene.DrawCalls() + (labels ? 1 : 0);
        _stats.instances = static_cast<int>(_scene.Batches().Instances().size());
        _stats.particles = static_cast<int>(_scene.Particles().size());
        _stats.submitMilliseconds =
            std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

    bool ReadFrame(RgbaImage&, std::string& error) override {
        error = "the null backend draws no pixels";
        return false;
    }
    void Present() override {}
    void PlaySounds(const engine::AudioCues::Pending&) override {}
    void SetMuted(bool) override {}
    FrameStats& Stats() override { return _stats; }
    // Nothing is drawn here: the layout stays empty, the draw calls count the labels' call.
    const SceneLabels& Labels() const override { return _labels; }

private:
    Vec2Int _drawable;
    NoTextures _textures;
    SceneSnapshot _scene;
    // No letters: whether a label is drawn does not depend on its text's width.
    GlyphAtlas _noGlyphs;
    HudBand _band;
    SceneLabels _labels;
    FrameStats _stats;
};

}  // namespace

std::unique_ptr<Backend> CreateNullBackend(Vec2Int drawable) {
    return std::make_unique<NullBackend>(drawable);
}

}  // namespace frontend
