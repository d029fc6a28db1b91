// Where the data folder is when the command line does not say.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/store/DataFolder.h"

namespace {

// Sets (or, with nothing, unsets) an environment variable and puts the old value back.
class ScopedVariable {
public:
    // Only the pointer to the name is kept, so the name must outlive this object; the callers pass
    // literals.
    ScopedVariable(const char* name, std::optional<std::string> value) : _name(name) {
        // The old value is copied because a later setenv may invalidate what getenv returned. A
        // variable that was not set leaves _old empty, and the destructor then unsets it again.
        if (const char* old = std::getenv(name)) _old = old;
        Set(value);
    }
    ~ScopedVariable() { Set(_old); }
    // A copy would put the old value back a second time, at the wrong moment.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void Set(const std::optional<std::string>& value) {
        if (value)
            ::setenv(_name, value->c_str(), 1);
        else
            ::unsetenv(_name);
    }
    const char* _name;
    std::optional<std::string> _old;
};

TEST(DataFolder, DefaultFollowsTheXdgDataHomeThenTheHomeFolder) {
    struct Case {
        std::optional<std::string> xdgDataHome;
        std::optional<std::string> home;
        const char* expected;
    };
    // An absolute XDG_DATA_HOME wins, and an unset or relative one is passed over in favour of
    // HOME. With neither, the result is a relative folder.
    const Case cases[] = {
        {"/xdg/data", "/home/player", "/xdg/data/packyard"},
        {std::nullopt, "/home/player", "/home/player/.local/share/packyard"},
        {"", "/home/player", "/home/player/.local/share/packyard"},
        {"relative/data", "/home/player", "/home/player/.local/share/packyard"},
        {std::nullopt, std::nullopt, "packyard-data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Both variables last for one case and are restored before the next.
        ScopedVariable xdg("XDG_DATA_HOME", c.xdgDataHome);
        ScopedVariable home("HOME", c.home);
        EXPECT_EQ(engine::DataFolder::Default().Path(), std::filesystem::path(c.expected));
    }
}

}  // namespace
