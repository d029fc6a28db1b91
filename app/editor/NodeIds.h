#pragma once
// The ids a document writes, and copies of its nodes with ids of their own: ids are unique in a
// file, so a duplicate gets new ones, and what the copy points at inside itself is pointed at
// the copy's own (a duplicated zone pays into its own target, not the original's).

#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/editor/ContentDocument.h"
#include "app/editor/DocumentLayout.h"

// Every id the document's nodes and components write.
std::set<std::string> IdsOf(const ContentDocument& doc);
// `base` when the document has no such id, else `base` with the first number that makes it free.
std::string FreeId(const ContentDocument& doc, std::string_view base);
// The JSON of `node`'s tree with every id it writes made free in the document, and every
// reference inside it to one of those ids (or to an id inside an instance of it) renamed with it.
// `layout` finds the class an override changes when it names a component by id.
nlohmann::ordered_json CopyWithFreshIds(const ContentDocument& doc, const AuthoredNode& node,
                                        const DocumentLayout* layout);
