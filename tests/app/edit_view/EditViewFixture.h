#pragma once
// What the view's tests share: a copy of the stock content and a session on one of its files,
// and the zone edits they make as a designer would in the inspector.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/editor/AuthoredNode.h"
#include "app/editor/EditSession.h"
#include "app/types/ContentTypes.h"
#include "game/economy/zones/UnlockZone.h"
#include "platform/Scene.h"
#include "platform/SceneNode.h"
#include "platform/TypeRegistry.h"
#include "tests/support/TempFolder.h"

class EditView : public testing::Test {
protected:
    void Open(const std::string& file) {
        content = folder.Path() / "content";
        std::filesystem::create_directories(folder.Path());
        std::filesystem::copy(std::filesystem::path(PACKYARD_SOURCE_DIR) / "content", content,
                              std::filesystem::copy_options::recursive);
        RegisterContentTypes();
        std::string error;
        session = EditSession::Open(content, file, error);
        ASSERT_TRUE(session) << error;
    }

    NodeKey KeyOf(const std::string& id) const {
        const AuthoredNode* node = Find(session->Document().Top(), id);
        EXPECT_TRUE(node) << id;
        return node ? node->Key() : NodeKey{};
    }
    // Sets a field of the first component of `type` on the document's node `id`.
    void SetField(const std::string& id, const std::string& type, const std::string& field,
                  const nlohmann::json& value) {
        const NodeKey key = KeyOf(id);
        const SceneNode* built = session->Layout()->Built(key);
        ASSERT_TRUE(built);
        std::size_t index = 0;
        while (index < built->ComponentCount() && TypeRegistry::NameOf(built->ComponentAt(index)) != type)
            ++index;
        const EditResult made = session->SetField({{key, false, ""}, index}, field, value);
        ASSERT_TRUE(made.ok) << made.error;
    }
    // The running zone saved under `saveId`.
    static const UnlockZone* ZoneSavedAs(const std::string& saveId) {
        for (const UnlockZone* zone : Scene::FindAll<UnlockZone>())
            if (zone->saveId == saveId) return zone;
        return nullptr;
    }
    std::string ReadText(const std::filesystem::path& file) const {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    TempFolder folder;
    std::filesystem::path content;
    std::unique_ptr<EditSession> session;

private:
    static const AuthoredNode* Find(const AuthoredNode& node, const std::string& id) {
        if (node.Id() == id) return &node;
        for (std::size_t i = 0; i < node.ChildCount(); ++i)
            if (const AuthoredNode* found = Find(node.Child(i), id)) return found;
        return nullptr;
    }
};
