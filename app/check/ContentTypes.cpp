/*
 * Hands content type registration straight on to RegisterFrameworkTypes.
 */
#include "app/check/ContentTypes.h"

#include "framework/FrameworkTypes.h"

void RegisterContentTypes() { RegisterFrameworkTypes(); }
