#pragma once
// How a save on the worker thread ended. Its failure stays on that thread's side and comes
// back here instead of ending the program.

#include <string>

struct SaveResult {
    bool succeeded = false;
    std::string error;  // the failure's message when it did not succeed
};
