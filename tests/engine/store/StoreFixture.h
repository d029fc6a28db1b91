#pragma once
// What the store tests share: a temporary data folder per test, records with every kind of
// field, and sessions (one run of the game over the folder) that can be ended and begun
// again to prove what survives on disk.

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/LogSink.h"
#include "engine/core/World.h"
#include "engine/resources/ResourceStore.h"
#include "engine/store/PrefsStoreSystem.h"
#include "engine/store/SaveStoreSystem.h"
#include "platform/Fields.h"
#include "platform/SettingsAsset.h"
#include "platform/Template.h"
#include "tests/support/EveryValueKind.h"
#include "tests/support/TempFolder.h"

namespace store_test {

using ::TempFolder;

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

class SCrate : public SettingsAsset {
public:
    int size = 1;
    void Fields(FieldVisitor& v) override { v.Field("size", size); }
};

// Every kind of field a record can declare: the plain values the data files share, the
// number lists, and asset references last, so that a bad one proves the fields before it
// were not applied either.
class SEverything : public SettingsAsset, public EveryValueKind {
public:
    std::vector<int> indices;
    std::vector<float> lengths;
    AssetRef<Template> box;
    AssetRef<SCrate> crate;
    std::vector<AssetRef<Template>> boxes;

    void Fields(FieldVisitor& v) override {
        ValueFields(v);
        v.Field("indices", indices);
        v.Field("lengths", lengths);
        v.Field("box", box);
        v.Field("crate", crate);
        v.Field("boxes", boxes);
    }
    // The values; assets point into one session's resources and are compared by path.
    auto Values() const { return std::tuple_cat(Tie(), std::tie(indices, lengths)); }
    std::vector<std::string> AssetPaths() const {
        std::vector<std::string> paths{PathOf(box.Get()), PathOf(crate.Get())};
        for (const AssetRef<Template>& b : boxes) paths.push_back(PathOf(b.Get()));
        return paths;
    }

private:
    static std::string PathOf(const Object* asset) { return asset ? asset->Name() : "(none)"; }
};

// One run of the game over the data folder. Commits reach the disk on the stores' writer
// thread: Flush waits until they have.
struct Session {
    explicit Session(const engine::DataFolder& folder)
        : resources(world.AddSystem<engine::ResourceStore>()),
          save(world.AddSystem<engine::SaveStoreSystem>(folder)),
          prefs(world.AddSystem<engine::PrefsStoreSystem>(folder)),
          box(resources.Add(std::make_unique<Template>("templates/Box"), "templates/Box")),
          crate(resources.Add(std::make_unique<SCrate>(), "settings/Crate")) {}

    void Flush() {
        save.Flush();
        prefs.Flush();
    }

    engine::World world;
    engine::ResourceStore& resources;
    engine::SaveStoreSystem& save;
    engine::PrefsStoreSystem& prefs;
    Template& box;
    SCrate& crate;
};

// Every field away from its default, and a null asset among the listed ones.
inline SEverything Filled(Session& s) {
    SEverything r;
    static_cast<EveryValueKind&>(r) = EveryValueKind::Sample();
    r.indices = {0, -2, 2147483647};
    r.lengths = {0.25f, 1e-7f};
    r.box = &s.box;
    r.crate = &s.crate;
    r.boxes = {&s.box, nullptr, &s.box};
    return r;
}

class StoreTest : public testing::Test {
protected:
    // Ends the running session, if any, and begins a new one over the same folder.
    Session& Open() {
        _session.reset();
        _session = std::make_unique<Session>(Folder());
        return *_session;
    }
    void Close() { _session.reset(); }
    engine::DataFolder Folder() const { return engine::DataFolder(_temp.Path() / "data"); }
    std::filesystem::path FileOf(std::string_view name) const { return Folder().File(name); }
    std::filesystem::path SaveFile() const { return FileOf(engine::SaveStoreSystem::kDefaultFileName); }

    TempFolder _temp;
    engine::LogCapture _log;
    std::unique_ptr<Session> _session;
};

}  // namespace store_test
