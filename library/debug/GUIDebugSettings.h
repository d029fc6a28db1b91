#pragma once
// Sizes and text style of the debug watch list, authored as "settings/GUIDebugSettings".

#include "library/debug/GUILayoutOptions.h"
#include "library/debug/GUIStyleSettings.h"
#include "platform/SettingsAsset.h"

class GUIDebugSettings : public SettingsAsset {
public:
    // Where the debugger looks for its settings in the resource store.
    static constexpr const char* ResourcePath = "settings/GUIDebugSettings";

    float guiItemHeight = 72;  // pixels
    float guiItemWidth = 144;  // pixels
    GUIStyleSettings guiStyle;

    GUILayoutOptions LayoutOptions() const { return {guiItemHeight, guiItemWidth}; }
    void Fields(FieldVisitor& visitor) override;
};
