#pragma once
// A record's entry in the save file written straight as text, {"fields":{...},"record":"<type>"},
// the bytes RecordWriter's JSON would dump to, without making that JSON: a purchase commits the
// upgraded records at once, and a commit must not go to the heap. Its lists are kept, so once
// they have grown to the records being written nothing allocates.
//
// It writes what it can spell as plainly as the library would; a record with a value JSON has no
// spelling for (a number that is not finite, a quaternion of no length, an ease past the named
// ones) or a field declared twice is left to RecordWriter, which names the problem.

#include <string>
#include <string_view>
#include <vector>

#include "engine/store/JsonText.h"
#include "platform/Fields.h"
#include "platform/SettingsAsset.h"

namespace engine {

class RecordText final : public FieldVisitor {
public:
    RecordText();

    // Appends the entry of `record`, stored as a `type` record, to `out`; false (and `out` as it
    // was) when the record needs RecordWriter.
    bool Write(SettingsAsset& record, std::string_view type, JsonText& out);

    void Value(std::string_view name, FieldValue value) override;
    void Asset(std::string_view name, const Object*& asset, FieldType type) override;
    void AssetList(std::string_view name, ListSlot<const Object*> list, FieldType type) override;
    void Reference(std::string_view, ObjectId&, FieldType) override {}
    void ReferenceList(std::string_view, ListSlot<ObjectId>, FieldType) override {}

private:
    // One field: its name in `_names` and its value in `_values`, each from where it begins to
    // where it ends. Names are copied: a visitor may not keep what Fields() hands it.
    struct Written {
        std::size_t nameBegin, nameEnd;
        std::size_t begin, end;
    };
    std::string_view NameOf(const Written& w) const {
        return std::string_view(_names).substr(w.nameBegin, w.nameEnd - w.nameBegin);
    }
    void Begin(std::string_view name);
    void End();

    JsonText _values;
    std::string _names;
    std::vector<Written> _written;
    bool _plain = true;
};

}  // namespace engine
