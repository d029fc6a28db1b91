// What both savers share: their paths, and records they cannot keep.

#include <gtest/gtest.h>

#include "engine/core/LogSink.h"
#include "library/data/BinarySaver.h"
#include "library/data/JsonSaver.h"
#include "library/files/DataFileError.h"
#include "platform/Ref.h"
#include "platform/SceneNode.h"
#include "tests/library/ScratchFolder.h"
#include "tests/library/data/Progress.h"

namespace {

TEST(SaverPaths, EditorAndBuildPathsAndTheChoiceBetweenThem) {
    // The paths are asked for through the ISaver interface, so both savers run through one loop.
    // The last string is the path that GetPath should choose.
    struct Case {
        std::unique_ptr<ISaver<Progress>> saver;
        std::string editorPath, buildPath, path;
    };
    // Each saver appears twice, with the flag off and on. The flag changes only what GetPath
    // returns: the build path when false, the editor path when true. The other two paths stay the
    // same.
    Case cases[] = {
        {std::make_unique<BinarySaver<Progress>>("/data/py", false), "Assets/data.bin", "/data/py/data.bin",
         "/data/py/data.bin"},
        {std::make_unique<BinarySaver<Progress>>("/data/py", true), "Assets/data.bin", "/data/py/data.bin",
         "Assets/data.bin"},
        {std::make_unique<JsonSaver<Progress>>("/data/py", false), "Assets/data.json", "/data/py/data.json",
         "/data/py/data.json"},
        {std::make_unique<JsonSaver<Progress>>("/data/py", true), "Assets/data.json", "/data/py/data.json",
         "Assets/data.json"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.saver->EditorSavePath(), c.editorPath);
        EXPECT_EQ(c.saver->BuildSavePath(), c.buildPath);
        EXPECT_EQ(c.saver->GetPath(), c.path);
    }
}

// A record that points into the scene: nothing a file could hold across runs.
struct Follower : IData {
    // Comes before the reference, so a saver has already visited a field it could store when it
    // meets the one it must refuse.
    int steps = 0;
    Ref<SceneNode> target;
    void Init() override {}
    void Fields(FieldVisitor& v) {
        v.Field("steps", steps);
        v.Field("target", target);
    }
};

TEST(SaverRecords, AReferenceFieldIsRefusedAndNoFileIsMade) {
    ScratchFolder temp;
    engine::LogCapture log;
    BinarySaver<Follower> binary(temp.Path(), false);
    JsonSaver<Follower> json(temp.Path(), false);
    Follower f;
    EXPECT_THROW(binary.Save(&f), DataFileError);
    EXPECT_THROW(json.Save(&f), DataFileError);
    EXPECT_TRUE(log.HasError("Serialization failed due to: " + (temp / "data.bin").string() +
                             ": field \"target\" refers to an asset or a scene object"));
    // The refusal comes while the fields are gathered, before a file is opened, so not even an
    // empty one is left.
    EXPECT_FALSE(temp.Has("data.bin"));
    EXPECT_FALSE(temp.Has("data.json"));
}

TEST(SaverRecords, BinaryKeepsTextJsonCannotCarry) {
    ScratchFolder temp;
    BinarySaver<Progress> saver(temp.Path(), false);
    Progress p = Progress::Sample();
    // The explicit length keeps the zero byte in the middle; without it the string would end after
    // the first byte.
    p.name = std::string("\xff\0\xfe", 3);
    p.speed = std::nanf("");
    saver.Save(&p);
    Progress back = saver.Load();
    EXPECT_EQ(back.name, p.name);
    // NaN is unequal even to itself, so the records can't be compared as a whole and the two
    // fields are checked one by one.
    EXPECT_TRUE(std::isnan(back.speed));
}

}  // namespace
