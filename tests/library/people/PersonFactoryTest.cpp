// The person factory: its two name sources, refusals before initialisation, and the draws.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>

#include "engine/core/LogSink.h"
#include "engine/core/World.h"
#include "engine/resources/ResourceStore.h"
#include "library/people/PersonFactory.h"
#include "tests/library/ScratchFolder.h"

namespace {

// Fills the person factory from text resources or from files and checks the name lists, the logged
// lines and the people drawn from them. The factory's state is static and ends with the world, so
// each fixture test starts with an empty factory. Requests made before any initialisation are
// refused with the message below, whereas a failed initialisation logs errors but still counts as
// done. The draw tests share a fixture with small known lists, so that every possible name can be
// checked.
constexpr const char* kNotInitialized = "Not initialized. Initialization required.";

class PersonFactoryTest : public testing::Test {
protected:
    // Declared before the world, so it outlives it.
    engine::LogCapture log;
    engine::World world;  // its teardown empties the factory
    engine::ResourceStore& resources = world.AddSystem<engine::ResourceStore>();
};

struct Request {
    const char* name;
    // Held as a function because the parameter values are built outside the fixture, while the
    // request has to run inside the test, when the world exists.
    std::function<bool()> answered;  // whether the request gave something
};
// GoogleTest calls this to show the parameter by name in its output.
void PrintTo(const Request& r, std::ostream* os) {
    *os << r.name;
}

// The fixture already derives from testing::Test, so the parameter interface is added alone;
// TestWithParam would bring in a second Test base.
class RequestBeforeInitialisation : public PersonFactoryTest, public testing::WithParamInterface<Request> {};

TEST_P(RequestBeforeInitialisation, IsRefusedWithTheInformation) {
    EXPECT_FALSE(GetParam().answered());
    // Comparing the whole list also proves that the line is logged once.
    EXPECT_EQ(log.Infos(), std::vector<std::string>{kNotInitialized});
}

INSTANTIATE_TEST_SUITE_P(
    Requests, RequestBeforeInitialisation,
    testing::Values(
        Request{"GetRandomPerson", [] { return PersonFactory::GetRandomPerson(0, 2).has_value(); }},
        Request{"GetPersonByGender",
                [] { return PersonFactory::GetPersonByGender(Gender::Female).has_value(); }},
        Request{"GetNameByGender", [] { return PersonFactory::GetNameByGender(Gender::Male).has_value(); }},
        Request{"GetRandomName", [] { return PersonFactory::GetRandomName(0, 2).has_value(); }}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(PersonFactoryTest, ResourcesAreSplitAtEveryLineFeed) {
    resources.AddText("female", "Ann\r\nBea\r\n");
    resources.AddText("male", "Carl\nDan");
    PersonFactory::InitializeWithResources("female", "male");
    // Splitting at the line feed alone leaves the carriage return on each name, and the feed at
    // the end yields an empty last entry.
    EXPECT_EQ(PersonFactory::FemaleNames(), (std::vector<std::string>{"Ann\r", "Bea\r", ""}));
    EXPECT_EQ(PersonFactory::MaleNames(), (std::vector<std::string>{"Carl", "Dan"}));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PersonFactoryTest, FilesAreReadByLinesOfEitherEnding) {
    ScratchFolder temp;
    temp.Write("female.txt", "Ann\r\nBea\r\n");
    temp.Write("male.txt", "Carl\nDan\n\nEd");
    PersonFactory::Initialize((temp / "female.txt").string(), (temp / "male.txt").string());
    // Read as a file, the same text loses its carriage returns and gets no entry after the last
    // line ending.
    EXPECT_EQ(PersonFactory::FemaleNames(), (std::vector<std::string>{"Ann", "Bea"}));
    // An empty line between names is kept as an empty name.
    EXPECT_EQ(PersonFactory::MaleNames(), (std::vector<std::string>{"Carl", "Dan", "", "Ed"}));
}

TEST_F(PersonFactoryTest, MissingSourcesAreReportedMaleFirstAndTheFactoryStillCountsAsReady) {
    ScratchFolder temp;
    // Neither file is written, so both paths lead to nothing.
    std::string female = (temp / "female.txt").string(), male = (temp / "male.txt").string();
    PersonFactory::Initialize(female, male);
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{male + " is Empty. Male name Initialization Failed.",
                                        female + " is Empty. Female name Initialization Failed."}));
    // Clears the errors, so that the checks below see just what the two requests log.
    log.Clear();
    EXPECT_FALSE(PersonFactory::GetNameByGender(Gender::Female).has_value());
    EXPECT_FALSE(PersonFactory::GetRandomPerson(0, 2).has_value());
    // The lists are empty and nothing can be drawn, but the message about missing initialisation
    // does not come, since an attempt was made.
    EXPECT_TRUE(log.Infos().empty());

    PersonFactory::InitializeWithResources("names/none", "names/nobody");
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{"names/nobody is Empty. Male name Initialization Failed.",
                                        "names/none is Empty. Female name Initialization Failed."}));
}

TEST_F(PersonFactoryTest, AFolderInThePlaceOfANameFileIsReportedLikeAMissingOne) {
    ScratchFolder temp;
    temp.Write("female.txt", "Ann");
    // The path exists, so testing for existence alone would not reveal that there is nothing to
    // read.
    std::filesystem::create_directory(temp / "male");
    PersonFactory::Initialize((temp / "female.txt").string(), (temp / "male").string());
    EXPECT_TRUE(log.HasError((temp / "male").string() + " is Empty. Male name Initialization Failed."));
    // The failure of one list leaves the other one loaded.
    EXPECT_EQ(PersonFactory::FemaleNames(), std::vector<std::string>{"Ann"});
}

TEST_F(PersonFactoryTest, ANewInitialisationReplacesTheLists) {
    resources.AddText("a", "Ann");
    resources.AddText("b", "Bob");
    PersonFactory::InitializeWithResources("a", "b");
    // The male source is missing this time, and the list must end up empty rather than keep Bob
    // from the first call.
    PersonFactory::InitializeWithResources("a", "missing");
    EXPECT_TRUE(PersonFactory::MaleNames().empty());
    EXPECT_EQ(PersonFactory::FemaleNames(), std::vector<std::string>{"Ann"});
}

class DrawTest : public PersonFactoryTest {
protected:
    // The base fixture is complete by now, so its resource store can be filled here.
    DrawTest() {
        resources.AddText("female", "Ann\nBea\nCleo");
        resources.AddText("male", "Carl\nDan");
        PersonFactory::InitializeWithResources("female", "male");
    }
    // Draws people with the given bounds and returns how many are female. A missing person fails
    // the test but does not stop the loop, hence the second check before the person is read.
    int FemalesIn(int draws, int min, int max) {
        int females = 0;
        for (int i = 0; i < draws; ++i) {
            std::optional<Person> person = PersonFactory::GetRandomPerson(min, max);
            EXPECT_TRUE(person.has_value());
            if (person && person->Gender() == Gender::Female) ++females;
        }
        return females;
    }
};

TEST_F(DrawTest, GenderIsTheParityOfADrawFromTheBoundsCountedFromZero) {
    struct Case {
        int min, max;
        int femalesOf100;  // -1: somewhere between a third and two thirds
    };
    // An odd draw means female, and the upper bound is not drawn: 0, 1 gives just 0 and 1, 2 just
    // 1. Negative bounds count as zero, so -5, 1 acts as 0, 1, and -7, 4 as 0, 4 with two odd
    // numbers out of four. The bounds 3, 1 must still yield odd draws and 2, 2 even ones.
    for (Case c : {Case{0, 1, 0}, Case{1, 2, 100}, Case{-5, 1, 0}, Case{-3, -1, 0}, Case{3, 1, 100},
                   Case{2, 2, 0}, Case{0, 2, -1}, Case{-7, 4, -1}}) {
        int females = FemalesIn(100, c.min, c.max);
        if (c.femalesOf100 < 0) {
            // At even odds, 100 draws average 50 with a standard deviation of 5, so these limits
            // lie more than three deviations away.
            EXPECT_GT(females, 33) << c.min << ", " << c.max;
            EXPECT_LT(females, 67) << c.min << ", " << c.max;
        } else {
            EXPECT_EQ(females, c.femalesOf100) << c.min << ", " << c.max;
        }
    }
}

TEST_F(DrawTest, NamesComeFromTheListOfTheGender) {
    // Sets drop the repeats, so after 200 draws they show which names can occur. Equality with the
    // full list proves both that no name is left out and that none comes from the other gender.
    std::set<std::string> females, males;
    for (int i = 0; i < 200; ++i) {
        females.insert(*PersonFactory::GetNameByGender(Gender::Female));
        males.insert(PersonFactory::GetPersonByGender(Gender::Male)->Name());
    }
    EXPECT_EQ(females, (std::set<std::string>{"Ann", "Bea", "Cleo"}));
    EXPECT_EQ(males, (std::set<std::string>{"Carl", "Dan"}));
    // The bounds 1, 2 allow just the odd draw 1, so the name must be a female one.
    EXPECT_TRUE(females.contains(*PersonFactory::GetRandomName(1, 2)));
}

TEST_F(PersonFactoryTest, TextFormOfAPerson) {
    EXPECT_EQ(Person("Ann", Gender::Female).ToString(), "Name: Ann, Gender: Female");
    EXPECT_EQ(Person("Carl", Gender::Male).ToString(), "Name: Carl, Gender: Male");
}

TEST(PersonFactoryLifetime, TheListsEndWithTheWorld) {
    {
        // Ends with the block, and the factory's lists with it. The fixture is not used here
        // because its world would last for the whole test.
        engine::World world;
        world.AddSystem<engine::ResourceStore>().AddText("names", "Ann");
        PersonFactory::InitializeWithResources("names", "names");
    }
    // Starts after the first world is gone, so the message found below comes from the request in
    // the second one.
    engine::LogCapture log;
    engine::World world;
    EXPECT_TRUE(PersonFactory::FemaleNames().empty());
    EXPECT_FALSE(PersonFactory::GetRandomName(0, 2).has_value());
    EXPECT_TRUE(log.HasInfo(kNotInitialized));
}

TEST_F(PersonFactoryTest, StockListsHoldPlainDistinctNames) {
    // Points the store at the content folder, so the names below are read from the real lists and
    // not from text added by a test.
    resources.SetTextFolder(PACKYARD_CONTENT_DIR);
    PersonFactory::InitializeWithResources("names/female", "names/male");
    EXPECT_TRUE(log.Errors().empty());
    for (const auto* names : {&PersonFactory::FemaleNames(), &PersonFactory::MaleNames()}) {
        EXPECT_GE(names->size(), 40u);
        // A set holds each name once, so equal sizes mean that no name is repeated.
        EXPECT_EQ(std::set<std::string>(names->begin(), names->end()).size(), names->size());
        for (const std::string& name : *names) {
            // Checked separately, because all_of is true for an empty string.
            EXPECT_FALSE(name.empty());
            // The cast is needed because isalpha is undefined for negative char values. A carriage
            // return is no letter, so a list saved with Windows line endings would fail here.
            auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
            EXPECT_TRUE(std::all_of(name.begin(), name.end(), letter)) << '"' << name << '"';
        }
    }
}

}  // namespace
