#pragma once
// The feedback components, by their class names in content.

void RegisterFeedbackTypes();
