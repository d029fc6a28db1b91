#pragma once
// What the editor's tests share: content folders in a temporary folder (the stock content copied,
// or files written from JSON) and a session opened on one of their files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/editor/EditSession.h"
#include "app/types/ContentTypes.h"
#include "tests/support/TempFolder.h"

inline std::filesystem::path StockContent() {
    return std::filesystem::path(PACKYARD_SOURCE_DIR) / "content";
}

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A copy of the stock content in `folder`/content.
inline std::filesystem::path CopyStockContent(const TempFolder& folder) {
    const std::filesystem::path content = folder.Path() / "content";
    std::filesystem::create_directories(folder.Path());
    std::filesystem::copy(StockContent(), content, std::filesystem::copy_options::recursive);
    return content;
}

inline std::unique_ptr<EditSession> OpenSession(const std::filesystem::path& content,
                                                const std::string& file) {
    RegisterContentTypes();
    std::string error;
    std::unique_ptr<EditSession> session = EditSession::Open(content, file, error);
    EXPECT_TRUE(session) << error;
    return session;
}

// The document's node with `id`, searched from the top.
inline const AuthoredNode* NodeWithId(const AuthoredNode& node, const std::string& id) {
    if (node.Id() == id) return &node;
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        if (const AuthoredNode* found = NodeWithId(node.Child(i), id)) return found;
    return nullptr;
}
