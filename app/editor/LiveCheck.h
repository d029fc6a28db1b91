#pragma once
// The content check run on the content as built with the document being edited, without writing
// a file: the check's own rules over the load the edit made anyway (EditSession builds the
// content after every edit to refuse what the loader would refuse), each finding placed in the
// document where it can be.

#include <vector>

#include "app/editor/ContentDocument.h"
#include "app/editor/ContentLibrary.h"
#include "app/editor/DocumentLayout.h"
#include "app/editor/LiveFinding.h"

// `layout` is null for a settings record.
std::vector<LiveFinding> RunLiveCheck(const ContentDocument& doc, const BuiltContent& built,
                                      const DocumentLayout* layout, const std::string& label);
