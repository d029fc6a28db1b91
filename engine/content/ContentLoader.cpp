/*
 * Turns content files into settings records and templates in a resource store. Load works in
 * stages over one StagedContent: parse the files, make their empty assets, read record fields,
 * build templates, settle dependents, then move what succeeded into the store. The order matters,
 * because a field may refer to an asset of another file, so the assets have to exist before the
 * first field is read. Errors gather in the staged files and end up in one report.
 */
#include "engine/content/ContentLoader.h"

#include <memory>

#include "engine/content/JsonFieldReader.h"
#include "engine/content/JsonKeys.h"
#include "engine/content/JsonParse.h"
#include "engine/content/NameSuggestion.h"
#include "engine/content/StagedContent.h"
#include "engine/content/TemplateBuilder.h"
#include "platform/TypeRegistry.h"

namespace engine {
namespace {
using nlohmann::json;

// A settings record refers to other assets only; it has no nodes to point at.
class RecordScope final : public FieldScope {
public:
    // Both arguments are kept by reference and must outlive the scope, which lasts for a single
    // MakeAsset or ReadRecord call.
    RecordScope(StagedFile& file, const StagedContent& content) : _file(file), _content(content) {}

    void Error(const JsonPointer& at, std::string what) override {
        _file.Error(at.to_string(), std::move(what));
    }
    // A resolved path is also recorded as a dependency of this file, together with the place that
    // named it. An unresolved one becomes an error there and yields null.
    const Object* Asset(const std::string& path, FieldType type, const JsonPointer& at) override {
        std::string why;
        const Object* asset = _content.Resolve(path, type, why);
        if (!asset) {
            Error(at, why);
            return nullptr;
        }
        _file.dependencies.push_back({path, at.to_string()});
        return asset;
    }
    Object* Reference(const std::string&, FieldType type, const JsonPointer& at) override {
        Error(at, "a settings record cannot refer to a " + type.name() + " of a scene or template");
        return nullptr;
    }

private:
    StagedFile& _file;
    const StagedContent& _content;
};

// Parse problems become errors of the staged file, which is returned regardless, so a broken file
// can still be staged under its asset path and reported with the others.
std::unique_ptr<StagedFile> Parse(const ContentFile& source, ContentKind kind, const std::string& label) {
    auto file = std::make_unique<StagedFile>();
    file->kind = kind;
    file->assetPath = AssetPathOfFile(source.path);
    file->label = label + "/" + source.path;
    ParsedJson parsed = ParseJson(source.text);
    file->doc = std::move(parsed.value);
    for (JsonProblem& p : parsed.problems) file->Error(std::move(p.where), std::move(p.what));
    return file;
}

// Makes the empty asset of a file, so that every path can be resolved before any field is read.
void MakeAsset(StagedFile& file, const StagedContent& content) {
    // Every kind but settings is held as a Template, the scene and the levels included.
    if (file.kind != ContentKind::Settings) {
        file.blueprint = std::make_unique<Template>(file.assetPath);
        return;
    }
    RecordScope scope(file, content);
    if (!file.doc.is_object()) {
        scope.Error(JsonPointer(), "expected an object with \"type\" and \"fields\"");
        return;
    }
    CheckKeys(file.doc, {"type", "fields"}, JsonPointer(), "a settings record", scope);
    auto type = file.doc.find("type");
    if (type == file.doc.end() || !type->is_string()) {
        scope.Error(JsonPointer("/type"),
                    "expected the class name of a settings record, such as \"SMoneySettings\"");
        return;
    }
    const std::string& name = type->get_ref<const std::string&>();
    if (const TypeRegistry::SettingsType* registered = TypeRegistry::FindSettings(name)) {
        // Creates the object only; its fields keep their defaults until ReadRecord runs.
        file.record = registered->create();
        return;
    }
    // Gathered only once the lookup has failed, to suggest a near match. A component's name gets a
    // message of its own, as the name is right but the place is wrong.
    std::vector<std::string> known;
    for (const TypeRegistry::SettingsType& t : TypeRegistry::SettingsTypes()) known.push_back(t.name);
    scope.Error(
        JsonPointer("/type"),
        TypeRegistry::FindComponent(name)
            ? "\"" + name +
                  "\" is a component type; components belong to nodes of templates, levels or the scene"
            : "unknown settings record type \"" + name + "\"" + DidYouMean(name, known));
}

void ReadRecord(StagedFile& file, const StagedContent& content) {
    // Templates have no record, and neither has a settings file that could not be parsed or whose
    // type was refused; such a file already carries its error.
    if (!file.record) return;
    RecordScope scope(file, content);
    auto fields = file.doc.find("fields");
    if (fields == file.doc.end() || !fields->is_object()) {
        scope.Error(JsonPointer("/fields"), "expected an object of field values");
        return;
    }
    JsonFieldReader reader(*fields, JsonPointer("/fields"), scope);
    file.record->Fields(reader);
    // A record exists only if MakeAsset found "type" to be a string, so this conversion cannot
    // throw.
    reader.Finish(file.doc["type"].get<std::string>(), true);
}
}  // namespace

ContentLoader::ContentLoader(ResourceStore& store, std::string label)
    : _store(store), _label(std::move(label)) {}

// Errors in one file do not stop the load: files without any still reach the store, and
// loadedAssets counts just those. Files of no known kind are reported and never staged.
ContentReport ContentLoader::Load(const std::vector<ContentFile>& files) {
    ContentReport report;
    StagedContent content(_store);
    for (const ContentFile& source : files) {
        const std::string label = _label + "/" + source.path;
        std::optional<ContentKind> kind = KindOfContentFile(source.path);
        if (!kind) {
            report.errors.push_back(
                {label, "",
                 "not a content file: content is scene.json and the .json files below settings/, templates/ and levels/"});
            continue;
        }
        std::unique_ptr<StagedFile> file = Parse(source, *kind, _label);
        // The file has been moved into the call and can no longer carry the message, so a refusal
        // goes straight into the report under the label made above.
        if (std::string taken = content.Add(std::move(file)); !taken.empty())
            report.errors.push_back({label, "", taken});
    }

    // Files with errors are read on as far as they go, so one load reports as much as it can.
    for (StagedFile* file : content.Files())
        if (!file->doc.is_discarded()) MakeAsset(*file, content);
    // A separate pass over the files, so a record may name an asset whose file comes later in the
    // list.
    for (StagedFile* file : content.Files()) ReadRecord(*file, content);
    TemplateBuilder builder(content);
    for (StagedFile* file : content.Files()) builder.Build(*file);
    // Has to follow the last Build, when the files' own errors are known, and precede the loop
    // below, which decides by Failed() what is stored.
    content.FailDependents();

    for (StagedFile* file : content.Files()) {
        report.errors.insert(report.errors.end(), file->errors.begin(), file->errors.end());
        // A failed file contributes its errors only; its unfinished asset is destroyed along with
        // the staging.
        if (file->Failed()) continue;
        // Ownership passes to the store. Moving the unique_ptr leaves the object at its address,
        // so pointers that other assets gained while reading their fields are not disturbed by the
        // move.
        if (file->record) _store.Add(std::move(file->record), file->assetPath);
        if (file->blueprint) _store.Add(std::move(file->blueprint), file->assetPath);
        ++report.loadedAssets;
    }
    return report;
}

}  // namespace engine
