// The data controller: first runs, saver choice, saving over older files and the worker thread.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "engine/core/LogSink.h"
#include "engine/core/World.h"
#include "library/data/BinaryRecordWriter.h"
#include "library/data/DataController.h"
#include "library/files/DataFileError.h"
#include "tests/library/ScratchFolder.h"
#include "tests/library/data/Progress.h"

namespace {

// Stands in for the platform's folders as a template argument of the controller. The functions are
// static, so the folder is a static too, and a test can point it elsewhere before it initialises
// the controller.
struct TempLocation {
    static inline std::filesystem::path folder;
    static std::filesystem::path PersistentDataFolder() { return folder; }
    static bool RunsInEditor() { return false; }
};
using Controller = DataController<Progress, TempLocation>;

constexpr const char* kNotInitialized = "DataController is not initialized, initializing with Json save type";

// Counts whole lines that equal the text; a line that merely contains it is not counted.
long Count(const std::vector<std::string>& lines, const std::string& text) {
    return std::count(lines.begin(), lines.end(), text);
}

class DataControllerTest : public testing::Test {
protected:
    DataControllerTest() {
        // Runs after the members are built, so Instance() has already been called by now. The
        // folder is in place before a test initialises or uses the controller.
        TempLocation::folder = temp.Path();
        Progress::initCalls = 0;
    }

    // Members are destroyed in reverse order, so the world is torn down while the log capture and
    // the folder still exist.
    ScratchFolder temp;
    engine::LogCapture log;
    engine::World world;  // its teardown ends the controller, so every test starts with a new one
    Controller& controller = Controller::Instance();
};

// Pairs a save type with the file its saver is expected to write.
struct Format {
    SaveType type;
    const char* file;
};
void PrintTo(const Format& f, std::ostream* os) {
    *os << f.file;
}

// Each TEST_P below runs once per format, so both savers are held to the same behaviour.
class EachFormat : public DataControllerTest, public testing::WithParamInterface<Format> {};

INSTANTIATE_TEST_SUITE_P(Formats, EachFormat,
                         testing::Values(Format{SaveType::Binary, "data.bin"},
                                         Format{SaveType::Json, "data.json"}),
                         [](const auto& test) {
                             // Becomes the last part of the test's name, which may hold only
                             // letters, digits and underscores; "data.bin" would not do.
                             return test.param.type == SaveType::Binary ? "Binary" : "Json";
                         });

// With no file in the folder, Load calls Init once, stores the result and returns it. Level 1 and
// "first run" are the values that Init sets.
TEST_P(EachFormat, FirstLoadInitialisesWritesAndReturnsTheRecord) {
    controller.Initialize(GetParam().type);
    Progress first = controller.Load();
    EXPECT_EQ(Progress::initCalls, 1);
    EXPECT_EQ(first.level, 1);
    EXPECT_EQ(first.name, "first run");
    EXPECT_TRUE(temp.Has(GetParam().file));
}

TEST_P(EachFormat, LaterLoadReturnsTheStoredRecordWithoutInit) {
    controller.Initialize(GetParam().type);
    Progress first = controller.Load();
    first.level = 7;
    controller.Save(&first);
    // The first Load has already counted one Init, so the counter starts again before the load
    // under test.
    Progress::initCalls = 0;

    EXPECT_EQ(controller.Load(), first);
    EXPECT_EQ(Progress::initCalls, 0);
}

TEST_P(EachFormat, EveryFieldSurvivesTheFile) {
    controller.Initialize(GetParam().type);
    Progress sample = Progress::Sample();
    controller.Save(&sample);
    EXPECT_EQ(controller.Load(), sample);
}

TEST_P(EachFormat, SaveWithoutRecordFailsAndLeavesTheFile) {
    controller.Initialize(GetParam().type);
    Progress sample = Progress::Sample();
    controller.Save(&sample);
    std::string before = temp.Read(GetParam().file);

    // A try block rather than EXPECT_THROW, because the text of the exception is checked too.
    try {
        controller.Save(nullptr);
        ADD_FAILURE() << "saved no record";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Data cannot be null");
    }
    EXPECT_EQ(temp.Read(GetParam().file), before);
}

TEST_P(EachFormat, DeleteRemovesTheFileAndIgnoresAMissingOne) {
    controller.Initialize(GetParam().type);
    (void)controller.Load();
    controller.Delete();
    EXPECT_FALSE(temp.Has(GetParam().file));
    // The file is already gone here. Deleting it again neither throws nor logs an error.
    EXPECT_NO_THROW(controller.Delete());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_P(EachFormat, ConcurrentSaveAndLoadRunOnAWorkerThread) {
    controller.Initialize(GetParam().type);
    Progress sample = Progress::Sample();

    // The result comes back by value with the work already done. The record notes the thread that
    // visits its fields, which shows where the saver ran.
    SaveResult saved = controller.SaveConcurrent(&sample);
    EXPECT_TRUE(saved.succeeded) << saved.error;
    EXPECT_NE(Progress::visitedOn, std::this_thread::get_id());

    // Clears the id left by the save, so that the check after the load doesn't look at the save's
    // thread.
    Progress::visitedOn = {};
    LoadResult<Progress> loaded = controller.LoadConcurrent();
    EXPECT_TRUE(loaded.succeeded) << loaded.error;
    EXPECT_EQ(loaded.record, sample);
    EXPECT_NE(Progress::visitedOn, std::this_thread::get_id());
}

TEST_F(DataControllerTest, FirstUseWithoutInitialisationLogsOnceAndUsesJson) {
    Progress sample = Progress::Sample();
    controller.Save(&sample);
    controller.Save(&sample);
    // Two saves but one line: the first falls back to JSON and initialises the controller, and the
    // second finds it ready.
    EXPECT_EQ(Count(log.Infos(), kNotInitialized), 1);
    EXPECT_TRUE(temp.Has("data.json"));
    EXPECT_FALSE(temp.Has("data.bin"));
}

// The second call is ignored apart from its log line, so the binary saver stays in use.
TEST_F(DataControllerTest, SecondInitializeKeepsTheFirstSaver) {
    controller.Initialize(SaveType::Binary);
    controller.Initialize(SaveType::Json);
    EXPECT_EQ(Count(log.Infos(), "DataController is already initialized."), 1);

    Progress sample = Progress::Sample();
    controller.Save(&sample);
    EXPECT_TRUE(temp.Has("data.bin"));
    EXPECT_FALSE(temp.Has("data.json"));
}

// ForceInitialize sets a saver but doesn't count as initialisation. The first Save therefore still
// takes the fallback, which puts the JSON saver in place of the binary one.
TEST_F(DataControllerTest, ForcedSaverOfAnUninitialisedControllerGivesWayToJsonAtFirstUse) {
    controller.ForceInitialize(SaveType::Binary);
    Progress sample = Progress::Sample();
    controller.Save(&sample);
    EXPECT_EQ(Count(log.Infos(), kNotInitialized), 1);
    EXPECT_TRUE(temp.Has("data.json"));
    EXPECT_FALSE(temp.Has("data.bin"));
}

TEST_F(DataControllerTest, ForceInitializeSwapsTheSaverOfAnInitialisedController) {
    controller.Initialize(SaveType::Json);
    controller.ForceInitialize(SaveType::Binary);
    Progress sample = Progress::Sample();
    controller.Save(&sample);
    EXPECT_TRUE(temp.Has("data.bin"));
    EXPECT_FALSE(temp.Has("data.json"));
    // Unlike a second Initialize, the forced swap logs nothing, and as the controller was
    // initialised there is no fallback line either.
    EXPECT_TRUE(log.Infos().empty());
}

TEST_F(DataControllerTest, UnknownSaveTypeLeavesNoSaverAndIsReported) {
    // A value outside those the tests use as savers. The controller doesn't fall back to JSON
    // afterwards: Save throws, while SaveConcurrent puts the same problem into its result.
    controller.Initialize(static_cast<SaveType>(7));
    Progress sample = Progress::Sample();
    EXPECT_THROW(controller.Save(&sample), std::logic_error);
    SaveResult saved = controller.SaveConcurrent(&sample);
    EXPECT_FALSE(saved.succeeded);
    EXPECT_NE(saved.error.find("unknown save type"), std::string::npos);
}

// A save replaces the whole file: nothing of a longer record before it is left behind.
TEST_F(DataControllerTest, ShorterBinaryRecordOverALongerOneReplacesItWhole) {
    controller.Initialize(SaveType::Binary);
    Progress longer = Progress::Sample();
    // Both records are equal but for the name, so the sizes of their files differ by the name
    // alone.
    longer.name = std::string(500, 'x');
    controller.Save(&longer);
    auto longSize = std::filesystem::file_size(temp / "data.bin");

    Progress shorter = Progress::Sample();
    shorter.name = "Bo";
    controller.Save(&shorter);

    // 500 characters against the 2 of "Bo" leaves 498 bytes fewer. Had the old tail stayed in the
    // file, its size would not have changed.
    EXPECT_EQ(std::filesystem::file_size(temp / "data.bin"), longSize - 498);
    EXPECT_EQ(controller.Load(), shorter);
}

TEST_F(DataControllerTest, FailedLoadOnTheWorkerHandsBackTheFreshRecordAndTheFailure) {
    // "level" reads fine, then "name" is stored with the wrong type: a load that gave up
    // there would have filled the record halfway.
    BinaryRecordWriter forged("forged");
    // 9 differs from the default level, so the comparison with a fresh record below would show it
    // if it leaked out of the failed load.
    int level = 9;
    int name = 3;
    forged.Field("level", level);
    // Writes an int under a name that the record declares as text. The file itself is well formed,
    // so the load gets as far as this field.
    forged.Field("name", name);
    temp.Write("data.bin", forged.FileBytes());
    controller.Initialize(SaveType::Binary);

    LoadResult<Progress> loaded = controller.LoadConcurrent();

    EXPECT_FALSE(loaded.succeeded);
    EXPECT_EQ(loaded.record, Progress{});
    EXPECT_NE(loaded.error.find("field \"name\" is stored as int; the record declares string"),
              std::string::npos)
        << loaded.error;
    EXPECT_TRUE(log.HasError("Deserialization failed due to: "));
    // A file that can't be read is not taken for a first run, so Init must stay uncalled.
    EXPECT_EQ(Progress::initCalls, 0);
}

TEST_F(DataControllerTest, ConcurrentSaveWithoutRecordReportsTheFailure) {
    controller.Initialize(SaveType::Json);
    SaveResult saved = controller.SaveConcurrent(nullptr);
    EXPECT_FALSE(saved.succeeded);
    // The worker's exception arrives as text in the result, with the same wording that the plain
    // Save throws.
    EXPECT_EQ(saved.error, "Data cannot be null");
    EXPECT_FALSE(temp.Has("data.json"));
}

TEST_F(DataControllerTest, LoadInAMissingFolderFailsWithTheFileNamed) {
    // Names a folder that is never created, set before Initialize so that the saver works with it.
    TempLocation::folder = temp / "gone";
    controller.Initialize(SaveType::Binary);
    try {
        (void)controller.Load();
        ADD_FAILURE() << "loaded from a folder that is not there";
    } catch (const DataFileError& e) {
        // A missing file counts as a first run, so Load tries to write a new record. That write
        // fails, and the error that reaches the caller names the full path.
        EXPECT_NE(std::string(e.what()).find((temp / "gone" / "data.bin").string()), std::string::npos);
    }
    // The first run's record could not be written: a failed save, not a failed serialisation.
    EXPECT_TRUE(log.HasError("File save failed due to: " + (temp / "gone" / "data.bin").string()));
    EXPECT_FALSE(log.HasError("Serialization failed"));
}

}  // namespace
