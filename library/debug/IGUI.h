#pragma once
// A row of the debug watch list; the debugger asks each row to draw itself while it draws.

class IGUI {
public:
    virtual ~IGUI() = default;
    virtual void OnGUI() = 0;
};
