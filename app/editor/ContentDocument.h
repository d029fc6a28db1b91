#pragma once
// One content file open for editing, as its author wrote it (AuthoredNode): a settings record, a
// template, a level or the main scene. It is the file's own tree, not the blueprint the loader
// expands from it, and it writes itself back as text in the format of ContentWriter.
//
//   std::string error;
//   std::unique_ptr<ContentDocument> doc = ContentDocument::Parse("levels/Level1.json", text, error);
//   AuthoredNode& level = doc->Top().Child(0);
//   std::string saved = doc->Text();   // the same bytes as `text` when it was in the writer's layout
//
// Nodes are found by their keys, which stay the same through every edit. Edits change the tree
// through EditCommands (EditCommand.h), which keep what they need to undo themselves.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/editor/AuthoredNode.h"
#include "engine/content/ContentPaths.h"

class ContentDocument {
public:
    // `path` is the file's path in the content folder ("levels/Level1.json"). Null and `error`
    // when the text is not a content file's shape; a document is opened only on a file that the
    // content loader takes, so that is no more than a check.
    static std::unique_ptr<ContentDocument> Parse(std::string path, std::string_view text,
                                                  std::string& error);

    const std::string& Path() const { return _path; }
    std::string AssetPath() const { return engine::AssetPathOfFile(_path); }
    engine::ContentKind Kind() const { return _kind; }
    bool IsRecord() const { return _kind == engine::ContentKind::Settings; }

    // The file's top object: a record's "type" and "fields", or the holder of "nodes" (its
    // children are the file's nodes: one root for a template or a level, the scene's roots).
    AuthoredNode& Top() const { return *_top; }
    AuthoredNode* Find(NodeKey key) const;

    // A fresh key; never one this document gave before.
    NodeKey NewKey() { return NodeKey{++_lastKey}; }
    // A node tree made from the JSON of a node, every node with a fresh key.
    std::unique_ptr<AuthoredNode> MakeNode(const nlohmann::ordered_json& node);
    void Insert(AuthoredNode& parent, std::size_t index, std::unique_ptr<AuthoredNode> child);
    std::unique_ptr<AuthoredNode> Remove(AuthoredNode& node);

    nlohmann::ordered_json ToJson() const { return _top->ToJson(); }
    std::string Text() const;

private:
    ContentDocument(std::string path, engine::ContentKind kind);
    void Index(AuthoredNode& node, bool add);

    std::string _path;
    engine::ContentKind _kind;
    std::uint32_t _lastKey = 0;
    std::unique_ptr<AuthoredNode> _top;
    std::map<NodeKey, AuthoredNode*> _nodes;
};
